#include "storefixture.h"

#include <QFileInfo>

#include <functional>

namespace scorewell::test {
namespace {

class StoreDamage : public ::testing::Test {
public:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Rounds.GLF"));

    void SetUp() override { makePlayerFile(path, 40); }

    void rawExec(const QString& sql) {
        RawDatabase raw(path);
        ASSERT_EQ(raw.exec(sql), SQLITE_OK) << sql.toStdString();
    }
    QString rawValue(const QString& sql) { return RawDatabase(path).value(sql); }
};

// A value that its field cannot hold is damage: the read refuses the record
// instead of wrapping, cutting or converting the value. So is a value of
// another type than its column's, which a tool can store once it lifted
// STRICT through writable_schema. A read by position, a pass and a pass in
// runs of some fields (a hole series read side by side) all name the record.
TEST_F(StoreDamage, AValueItsFieldCannotHoldIsReportedNotWrappedOrConverted) {
    const struct {
        const char* stored;
        const char* reported;
    } cases[] = {
        {"SCORE = 300", "SCORE holds 300"},
        {"STROKES5 = 40000", "STROKES5 holds 40000"},
        {"NUMBER = 4294967296", "NUMBER holds 4294967296"},
        {"HANDICAP = 123456", "HANDICAP holds 12345.6"},
        {"TEES = printf('%31s', 'x')", "TEES holds 31 characters"},
        {"SCORE = 'seventy'", "SCORE holds a text"},
        {"STROKES5 = 4.5", "STROKES5 holds a real number"},
        {"HANDICAP = x'01'", "HANDICAP holds a blob"},
        {"COURSE = x'41'", "COURSE holds a blob"},
    };
    using R = ScorewellRecord;
    const RecordFields<R> fields{&R::COURSE, &R::SCORE, &R::STROKES, &R::HANDICAP, &R::TEES, &R::NUMBER};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        makePlayerFile(path, 3);
        rawExec(QStringLiteral(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, ') STRICT', "
            "')') WHERE name = 'SCOREWELL'"));
        rawExec(QStringLiteral("UPDATE SCOREWELL SET %1 WHERE RECORDPOSITION = 3")
                    .arg(QString::fromUtf8(c.stored)));
        const QString expected = QStringLiteral("Record 3 is damaged: %1, which does not fit its field")
                                     .arg(QString::fromUtf8(c.reported));
        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open()) << error.text().toStdString();
        EXPECT_FALSE(file.get(3));
        EXPECT_EQ(error.number(), FileSystemError);
        EXPECT_EQ(error.text(), expected);
        file.setPhysicalOrder();
        EXPECT_TRUE(file.next() && file.next()) << "the records before it read";
        EXPECT_FALSE(file.next());
        EXPECT_EQ(error.number(), FileSystemError) << "the pass does not end as if the file ended";
        EXPECT_TRUE(file.get(4)) << "the records after it are sound";

        ASSERT_TRUE(file.beginTransaction());
        EXPECT_FALSE(
            file.readInRuns({fields, 1, 1, 0}, [](std::size_t, RecordPosition, R&) {}).runs.at(0).complete);
        EXPECT_EQ(error.text(), expected);
        file.rollback();
    }
}

// A value changed inside a record, which SQLite cannot see, no longer
// matches the record's checksum: a byte flipped in the file and a value
// changed by a tool that knows nothing of checksums are both damage named
// with the record, by a read by position, a pass and a pass in runs of
// fields that leave the changed one out, also when its screen passes over
// the record.
TEST_F(StoreDamage, AValueChangedInsideARecordIsReportedAsDamage) {
    const auto flipInFile = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf("O'Malley's Links 2");
        ASSERT_GE(at, 0);
        bytes[at + 2] = 'N'; // "O'Nalley's": still a text of its width
        f.seek(0);
        f.write(bytes);
    };
    const auto changeWithATool = [&] {
        RawDatabase(path).execUnsealed(
            QStringLiteral("UPDATE SCOREWELL SET MONEY = MONEY + 1 WHERE RECORDPOSITION = 3"));
    };
    using R = ScorewellRecord;
    const RecordFields<R> fields{&R::SCORE, &R::DELETED};
    for (const auto& change : {std::function<void()>(flipInFile), std::function<void()>(changeWithATool)}) {
        makePlayerFile(path, 3);
        change();
        const QString expected = QStringLiteral("Record 3 is damaged: its fields do not match its checksum");
        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open()) << error.text().toStdString();
        EXPECT_TRUE(file.get(2));
        EXPECT_FALSE(file.get(3));
        EXPECT_EQ(error.number(), FileSystemError);
        EXPECT_EQ(error.text(), expected);
        EXPECT_TRUE(file.get(4)) << "the records after it are sound";

        file.setPhysicalOrder();
        EXPECT_TRUE(file.next() && file.next()) << "the records before it read";
        EXPECT_FALSE(file.next());
        EXPECT_EQ(error.text(), expected);

        const RecordScreen<R> passEveryOneOver{RecordFields<R>(&R::DELETED), [](const R&) { return true; }};
        for (const RecordScreen<R>* screen :
             {static_cast<const RecordScreen<R>*>(nullptr), &passEveryOneOver}) {
            SCOPED_TRACE(screen ? "passed over" : "read");
            ASSERT_TRUE(file.beginTransaction());
            EXPECT_FALSE(file.readInRuns({fields, 1, 1, 0, screen}, [](std::size_t, RecordPosition, R&) {})
                             .runs.at(0)
                             .complete);
            EXPECT_EQ(error.text(), expected);
            file.rollback();
        }
    }
}

// A file cut short reads its missing pages as zeros, which may hide records
// without an error: it is refused at open.
TEST_F(StoreDamage, AFileCutShortIsRefusedAtOpen) {
    const qint64 size = QFileInfo(path).size();
    for (const qint64 cut : {size - 1, size - 4096, size / 2 + 100, size - 4095}) {
        SCOPED_TRACE(cut);
        makePlayerFile(path, 40);
        ASSERT_TRUE(QFile::resize(path, cut));
        ScorewellFile file(error, path);
        EXPECT_FALSE(file.open());
        EXPECT_EQ(error.number(), FileSystemError);
        // SQLite itself refuses a file shorter by whole pages; a cut inside a
        // page it would read on as zeros.
        EXPECT_TRUE(
            error.text().startsWith(QStringLiteral("the file is cut short: it holds %1 bytes").arg(cut)) ||
            error.text() == QStringLiteral("database disk image is malformed"))
            << error.text().toStdString();
    }
}

// Whatever breaks a read inside a transaction undoes the transaction, and
// nothing written after it commits on its own.
TEST_F(StoreDamage, AFailedReadFailsTheTransactionAndEveryWriteAfterIt) {
    const struct {
        const char* name;
        std::function<void(StoreDamage&)> damage;
    } cases[] = {
        {"a value beyond its field",
         [](StoreDamage& t) {
             t.rawExec(QStringLiteral("UPDATE SCOREWELL SET SCORE = 999 WHERE RECORDPOSITION = 20"));
         }},
        {"a smashed page of records",
         [](StoreDamage& t) { smashTableLeaf(t.path, QStringLiteral("SCOREWELL"), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makePlayerFile(path, 40);
        c.damage(*this);
        const QString rowsBefore = rawValue(QStringLiteral("SELECT max(RECORDPOSITION) FROM SCOREWELL"));

        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open()) << error.text().toStdString();
        ASSERT_TRUE(file.beginTransaction());
        file.buffer = sampleRound(90);
        ASSERT_TRUE(file.add()) << "written before the damage is met";
        file.setPhysicalOrder();
        while (file.next()) {
        }
        ASSERT_NE(error.number(), RecordNotAvailable);
        const QString reason = error.text();

        file.buffer = sampleRound(91);
        EXPECT_FALSE(file.add());
        EXPECT_EQ(error.text(), reason);
        EXPECT_FALSE(file.remove());
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(error.text(), reason) << "the commit names the failure, not a missing transaction";
        file.close();
        EXPECT_EQ(rawValue(QStringLiteral("SELECT max(RECORDPOSITION) FROM SCOREWELL")), rowsBefore)
            << "nothing of the transaction is in the file";

        // The next transaction starts afresh.
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        file.buffer = sampleRound(92);
        EXPECT_TRUE(file.add());
        EXPECT_TRUE(file.commit());
    }
}

// A file that lost its header (cut short while it was created by an older
// program, or made elsewhere) gets one in front on open: no record takes
// the header's place.
TEST_F(StoreDamage, AFileWithoutItsHeaderGetsOneInFrontOnOpen) {
    const struct {
        const char* name;
        const char* change;                    // made beside the store
        std::vector<RecordPosition> positions; // of the rounds after the repair
        RecordPosition header;
    } cases[] = {
        {"no record at all", "DELETE FROM SCOREWELL", {}, 42},
        {"a round at position 1",
         "DELETE FROM SCOREWELL WHERE RECORDPOSITION = 1 OR RECORDPOSITION > 4; "
         "UPDATE SCOREWELL SET RECORDPOSITION = 1 WHERE RECORDPOSITION = 2",
         {2, 4, 5},
         1},
        {"rounds from position 3 on",
         "DELETE FROM SCOREWELL WHERE RECORDPOSITION < 3 OR RECORDPOSITION > 5",
         {3, 4, 5},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makePlayerFile(path, 40);
        rawExec(QString::fromUtf8(c.change));
        const QStringList numbers = RawDatabase(path).column(QStringLiteral("SELECT NUMBER FROM SCOREWELL"));

        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open()) << error.text().toStdString();
        const auto all = readAll(file);
        ASSERT_EQ(all.size(), c.positions.size() + 1);
        EXPECT_EQ(all[0].first, c.header);
        EXPECT_EQ(all[0].second, ScorewellRecord{}) << "a cleared header";
        QStringList after;
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_EQ(all[i].first, c.positions[i - 1]);
            after << QString::number(all[i].second.NUMBER);
        }
        EXPECT_EQ(after, numbers) << "every round kept, in its order";
        file.buffer = sampleRound(1);
        ASSERT_TRUE(file.add());
        EXPECT_GT(file.position(), all.back().first) << "new positions come after every old one";
        file.close();
        ASSERT_TRUE(file.open());
        EXPECT_EQ(readAll(file).size(), all.size() + 1) << "a sound file is left as it is";
    }

    // A course file's header keeps the highest course number handed out.
    CourseFile courses(error, dir.filePath(QStringLiteral("CourseFl")));
    ASSERT_TRUE(courses.create());
    ASSERT_TRUE(courses.open());
    for (int n : {7, 3}) {
        courses.buffer = sampleCourse(n);
        ASSERT_TRUE(courses.add());
    }
    courses.close();
    {
        RawDatabase raw(courses.physicalName());
        ASSERT_EQ(raw.exec(QStringLiteral("DELETE FROM COURSE WHERE RECORDPOSITION = 1")), SQLITE_OK);
    }
    ASSERT_TRUE(courses.open());
    courses.setPhysicalOrder();
    ASSERT_TRUE(courses.next());
    EXPECT_TRUE(courses.buffer.COURSENAME.isBlank());
    EXPECT_EQ(courses.buffer.NUMBER, 7);
    EXPECT_EQ(courses.records(), 3);
}

} // namespace
} // namespace scorewell::test
