#include "earlierversion.h"
#include "storefixture.h"

#include <array>
#include <atomic>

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

    std::vector<std::pair<RecordPosition, ScorewellRecord>> withoutHeader(const QString& path) {
        auto all = records<ScorewellRecord>(path);
        if (!all.empty()) all.erase(all.begin());
        return all;
    }

    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QString versionOf(const QString& path) {
        return RawDatabase(path).value(QStringLiteral("PRAGMA user_version"));
    }

    std::vector<RecordPosition> keyOrder(const QString& path) {
        ScorewellFile file(error, path);
        std::vector<RecordPosition> positions;
        if (!file.open() || !file.setKeyOrder(QStringLiteral("SCOREKEYKEY"))) return positions;
        while (file.next())
            positions.push_back(file.position());
        return positions;
    }

    // The first write of an open: a round rewritten as it was read.
    bool rewriteARound(ScorewellFile& file) { return file.get(2) && file.put(); }
};

// A file an earlier version wrote is read as it is, never migrated by a
// read: every read (by position, a pass, a pass in key order, a pass in
// runs, a reader in place) gives its rounds and courses with the fields it
// lacks at the defaults its migration gives them, and leaves the file byte
// for byte as it was. Its first write migrates it in the same transaction:
// another connection sees the old version until the commit, a write undone
// takes the migration with it, and the migrated file reads the same.
TEST_F(SchemaMigration, AnOlderFileIsReadAsItIsAndMigratedWithItsFirstWrite) {
    const QString pristine = dir.filePath(QStringLiteral("Pristine.GLF"));
    const QString migrated = dir.filePath(QStringLiteral("Migrated.GLF"));
    const QString pristineCourses = dir.filePath(QStringLiteral("PristineCourses"));
    ASSERT_TRUE(QFile::copy(player, pristine));
    ASSERT_TRUE(QFile::copy(courses, pristineCourses));
    using R = ScorewellRecord;
    const RecordFields<R> someFields{&R::SCORE, &R::PCC, &R::COURSEFILE, &R::DELETED};
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        for (const QString& path : {player, migrated, courses})
            QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, player));
        ASSERT_TRUE(QFile::copy(pristineCourses, courses));
        ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(player, version), SQLITE_OK);
        ASSERT_EQ(makeEarlierVersion<CourseRecord>(courses, version), SQLITE_OK);
        ASSERT_TRUE(QFile::copy(player, migrated));
        {
            ScorewellFile file(error, migrated);
            ASSERT_TRUE(file.open()) << error.text().toStdString();
            ASSERT_TRUE(rewriteARound(file)) << error.text().toStdString();
        }
        ASSERT_EQ(versionOf(migrated), QString::number(RecordFileSchemaVersion));
        const auto expected = withoutHeader(migrated);
        ASSERT_EQ(expected.size(), 3u);
        const QByteArray before = bytesOf(player);
        const QByteArray coursesBefore = bytesOf(courses);

        EXPECT_EQ(withoutHeader(player), expected);
        EXPECT_EQ(records<CourseRecord>(courses).size(), 3u);
        {
            ScorewellFile file(error, player);
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(file.get(3));
            EXPECT_EQ(file.buffer, expected[1].second);
            ASSERT_TRUE(file.setKeyOrder(QStringLiteral("SCOREKEYKEY")));
            std::vector<RecordPosition> inKeyOrder;
            while (file.next())
                inKeyOrder.push_back(file.position());
            EXPECT_EQ(error.number(), RecordNotAvailable) << error.text().toStdString();
            EXPECT_FALSE(inKeyOrder.empty());
            EXPECT_EQ(inKeyOrder, keyOrder(migrated));
            ASSERT_TRUE(file.beginTransaction());
            // Each run is visited on its reader's thread: a count of its own.
            std::array<std::atomic<int>, 2> scores{};
            std::atomic<bool> withoutPcc = true;
            const auto pass =
                file.readInRuns({someFields, 2, 1, 0}, [&](std::size_t run, RecordPosition, R& r) {
                    ++scores.at(run);
                    if (r.PCC != 0) withoutPcc = false;
                });
            EXPECT_TRUE(pass.runs.at(0).complete) << error.text().toStdString();
            EXPECT_EQ(scores[0] + scores[1], 3);
            EXPECT_TRUE(withoutPcc);
            file.commit();
        }
        {
            ScorewellFile reader(error, player);
            reader.useReadOnly();
            ASSERT_TRUE(reader.open())
                << "a reader in place reads it as it is: " << error.text().toStdString();
            ASSERT_TRUE(reader.get(2));
            EXPECT_EQ(reader.buffer, expected[0].second);
        }
        EXPECT_EQ(bytesOf(player), before) << "a read migrates nothing";
        EXPECT_EQ(bytesOf(courses), coursesBefore);

        {
            ScorewellFile file(error, player);
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(file.beginTransaction());
            ASSERT_TRUE(rewriteARound(file)) << error.text().toStdString();
            ASSERT_TRUE(file.get(3)) << error.text().toStdString();
            EXPECT_EQ(file.buffer, expected[1].second) << "read again as migrated";
            EXPECT_EQ(versionOf(player), QString::number(version)) << "nothing committed yet";
            file.rollback();
            EXPECT_EQ(bytesOf(player), before) << "the migration went with the write";
            ASSERT_TRUE(file.get(3)) << "read as the older file it is again: " << error.text().toStdString();
            EXPECT_EQ(file.buffer, expected[1].second);
            ASSERT_TRUE(file.beginTransaction());
            ASSERT_TRUE(rewriteARound(file));
            file.buffer.PCC = 2;
            ASSERT_TRUE(file.put());
            ASSERT_TRUE(file.commit()) << error.text().toStdString();
        }
        EXPECT_EQ(versionOf(player), QString::number(RecordFileSchemaVersion));
        auto written = withoutHeader(player);
        ASSERT_EQ(written.size(), 3u);
        EXPECT_EQ(written[0].second.PCC, 2);
        written[0].second.PCC = 0;
        EXPECT_EQ(written, expected);
        EXPECT_EQ(RawDatabase(player).value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
}

// A record of a version-3 file whose fields no longer match its checksum
// is damage, read as it is or migrated: the migration seals the sound
// records over their new fields and leaves the damaged one damaged.
TEST_F(SchemaMigration, ADamagedRecordOfAVersionThreeFileStaysDamagedThroughItsMigration) {
    ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(player, 3), SQLITE_OK);
    RawDatabase(player).execUnsealed(
        QStringLiteral("UPDATE SCOREWELL SET SCORE = SCORE + 1 WHERE RECORDPOSITION = 3"));
    const QString expected = QStringLiteral("Record 3 is damaged: its fields do not match its checksum");
    ScorewellFile file(error, player);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(file.get(2));
    EXPECT_FALSE(file.get(3));
    EXPECT_EQ(error.text(), expected);
    ASSERT_TRUE(rewriteARound(file)) << error.text().toStdString();
    file.close();
    ASSERT_EQ(versionOf(player), QString::number(RecordFileSchemaVersion));
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(file.get(2));
    EXPECT_TRUE(file.get(4));
    EXPECT_FALSE(file.get(3));
    EXPECT_EQ(error.text(), expected);
}

// A write that cannot commit (a reader holds the file) takes the migration
// with it: the file stays a whole older file, and the next write migrates it.
TEST_F(SchemaMigration, AMigrationThatCannotCommitLeavesTheFileAsItWas) {
    ASSERT_EQ(makeEarlierVersion<CourseRecord>(courses, 2), SQLITE_OK);
    const QByteArray before = bytesOf(courses);
    CourseFile file(error, courses);
    ASSERT_TRUE(file.open());
    {
        RawDatabase reader(courses);
        ASSERT_EQ(reader.exec(QStringLiteral("BEGIN; SELECT count(*) FROM COURSE;")), SQLITE_OK);
        ASSERT_TRUE(file.beginTransaction());
        ASSERT_TRUE(file.get(2) && file.put()) << error.text().toStdString();
        EXPECT_FALSE(file.commit());
        EXPECT_NE(error.number(), NoError);
        reader.exec(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(bytesOf(courses), before);
    EXPECT_EQ(versionOf(courses), QStringLiteral("2"));
    ASSERT_TRUE(file.get(2) && file.put()) << error.text().toStdString();
    file.close();
    EXPECT_EQ(versionOf(courses), QString::number(RecordFileSchemaVersion));
    EXPECT_EQ(RawDatabase(courses).value(QStringLiteral("SELECT count(*) FROM pragma_table_info('COURSE')")),
              QString::number(recordFileSchema<CourseRecord>().fields().size() + 2)); // position, checksum
    EXPECT_EQ(records<CourseRecord>(courses).size(), 3u);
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
