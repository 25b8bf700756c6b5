#include "earlierversion.h"
#include "storefixture.h"

namespace scorewell::test {
namespace {

class SchemaMigration : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString player = dir.filePath(QStringLiteral("Player.GLF"));
    QString courses = dir.filePath(QStringLiteral("CourseFl"));

    void SetUp() override {
        makePlayerFile(player, 3);
        CourseFile file(error, courses);
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
        for (int n = 1; n <= 2; ++n) {
            file.buffer = sampleCourse(n);
            ASSERT_TRUE(file.add());
        }
        file.close();
    }

    template <class Record> std::vector<std::pair<RecordPosition, Record>> records(const QString& path) {
        RecordFile<Record> file(error, path);
        EXPECT_TRUE(file.open()) << error.text().toStdString();
        auto all = readAll(file);
        file.close();
        return all;
    }
};

// The rounds and courses of a file the previous version wrote come through
// the migration unchanged, at their positions, with the new fields at their
// defaults: no PCC, counted for handicap, tee not rated, no stroke index.
TEST_F(SchemaMigration, AVersionTwoFileOpensWithEveryRecordAndTheNewFieldsAtTheirDefaults) {
    const auto rounds = records<ScorewellRecord>(player);
    const auto tees = records<CourseRecord>(courses);
    ASSERT_EQ(rounds.size(), 4u);
    ASSERT_EQ(tees.size(), 3u);
    ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(player, 2), SQLITE_OK);
    ASSERT_EQ(makeEarlierVersion<CourseRecord>(courses, 2), SQLITE_OK);
    ASSERT_EQ(RawDatabase(courses).value(QStringLiteral("SELECT count(*) FROM pragma_table_info('COURSE')")),
              QStringLiteral("46"));

    // The headers are not compared: the migration gives the course file an
    // identity of its own, and the player file records none until a load.
    const auto withoutHeader = [](auto all) {
        all.erase(all.begin());
        return all;
    };
    EXPECT_EQ(withoutHeader(records<ScorewellRecord>(player)), withoutHeader(rounds));
    EXPECT_EQ(withoutHeader(records<CourseRecord>(courses)), withoutHeader(tees));
    for (const QString& path : {player, courses})
        EXPECT_EQ(RawDatabase(path).value(QStringLiteral("PRAGMA user_version")),
                  QString::number(RecordFileSchemaVersion));
    EXPECT_EQ(RawDatabase(courses).value(QStringLiteral("SELECT group_concat(SLOPE) FROM COURSE")),
              QStringLiteral("0,113,113"))
        << "the courses keep their slope";
}

// The migration is one transaction: when it cannot commit (a reader holds
// the file), the file stays a whole version-2 file, and opens later.
TEST_F(SchemaMigration, AMigrationThatCannotFinishLeavesTheFileAsItWas) {
    ASSERT_EQ(makeEarlierVersion<CourseRecord>(courses, 2), SQLITE_OK);
    const auto columns = [&] {
        return RawDatabase(courses).value(QStringLiteral("SELECT count(*) FROM pragma_table_info('COURSE')"));
    };
    {
        RawDatabase reader(courses);
        ASSERT_EQ(reader.exec(QStringLiteral("BEGIN; SELECT count(*) FROM COURSE;")), SQLITE_OK);
        CourseFile file(error, courses);
        EXPECT_FALSE(file.open());
        EXPECT_NE(error.number(), NoError);
        reader.exec(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(columns(), QStringLiteral("46"));
    EXPECT_EQ(RawDatabase(courses).value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    EXPECT_EQ(records<CourseRecord>(courses).size(), 3u);
    EXPECT_EQ(columns(),
              QString::number(recordFileSchema<CourseRecord>().fields().size() + 2)); // position, checksum
}

// Rebuilding the keys of a version-2 file copies the fields it has and
// gives the new ones their defaults, as the migration would.
TEST_F(SchemaMigration, RebuildingTheKeysOfAVersionTwoFileBringsItToThisVersion) {
    const auto rounds = records<ScorewellRecord>(player);
    ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(player, 2), SQLITE_OK);
    ScorewellFile file(error, player);
    ASSERT_TRUE(file.build()) << error.text().toStdString();
    EXPECT_EQ(RawDatabase(player).value(QStringLiteral("PRAGMA user_version")),
              QString::number(RecordFileSchemaVersion));
    EXPECT_EQ(records<ScorewellRecord>(player), rounds);
}

// A later version may have changed anything: its file is refused with 47
// and says why, and stays byte for byte as it was.
TEST_F(SchemaMigration, AFileOfALaterVersionIsRefusedAsMadeByANewerVersion) {
    for (const QString& path : {player, courses}) {
        SCOPED_TRACE(path.toStdString());
        RawDatabase(path).exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordFileSchemaVersion + 1));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        const bool opened =
            path == player ? ScorewellFile(error, path).open() : CourseFile(error, path).open();
        EXPECT_FALSE(opened);
        EXPECT_EQ(error.number(), InvalidRecordDeclaration);
        EXPECT_EQ(error.text(),
                  QStringLiteral("Invalid Record Declaration: made by a newer version of Scorewell"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
}

TEST_F(SchemaMigration, TheHandicapFieldsAreKept) {
    {
        ScorewellFile file(error, player);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.get(2));
        file.buffer.PCC = -1;
        file.buffer.NOTFORHANDICAP = 1;
        ASSERT_TRUE(file.put());
        file.close();
        CourseFile tees(error, courses);
        ASSERT_TRUE(tees.open());
        ASSERT_TRUE(tees.get(2));
        tees.buffer.COURSERATING = *Decimal::parse(u"71.3");
        tees.buffer.FRONTRATING = *Decimal::parse(u"35.4");
        tees.buffer.FRONTSLOPE = 121;
        tees.buffer.BACKRATING = *Decimal::parse(u"35.9");
        tees.buffer.BACKSLOPE = 128;
        for (int h = 0; h < HoleCount; ++h)
            tees.buffer.SI[static_cast<std::size_t>(h)] = static_cast<std::uint8_t>(HoleCount - h);
        ASSERT_TRUE(tees.put());
        tees.close();
    }
    const auto round = records<ScorewellRecord>(player)[1].second;
    EXPECT_EQ(round.PCC, -1);
    EXPECT_EQ(round.NOTFORHANDICAP, 1);
    EXPECT_EQ(RawDatabase(courses).value(QStringLiteral(
                  "SELECT COURSERATING || ' ' || FRONTRATING || ' ' || FRONTSLOPE || ' ' || BACKRATING "
                  "|| ' ' || BACKSLOPE || ' ' || SI1 || ' ' || SI18 FROM COURSE WHERE RECORDPOSITION = 2")),
              QStringLiteral("713 354 121 359 128 18 1"));
    const auto tee = records<CourseRecord>(courses)[1].second;
    EXPECT_EQ(tee.COURSERATING, *Decimal::parse(u"71.3"));
    EXPECT_EQ(tee.SI[0], 18);
}

} // namespace
} // namespace scorewell::test
