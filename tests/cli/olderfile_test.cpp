#include "clifixture.h"

#include "data/earlierversion.h"
#include "data/recordfileschema.h"
#include "data/storefixture.h"

namespace scorewell::test {
namespace {

// Makes the data file at `path` one of the first version: every declared
// key kept as an index, and none of the fields later versions added.
template <class Record> void makeFirstVersion(const QString& path) {
    const RecordFileSchema& schema = recordFileSchema<Record>();
    RawDatabase raw(path);
    for (int key = 0; key < static_cast<int>(schema.keys().size()); ++key)
        if (!schema.keys()[static_cast<std::size_t>(key)].indexed) {
            ASSERT_EQ(raw.exec(QString::fromUtf8(schema.createIndexSql(key))), SQLITE_OK);
        }
    ASSERT_EQ(makeEarlierVersion<Record>(path, 1), SQLITE_OK);
}

// The files of an earlier `version`: a first-version file keeps every
// declared key as an index; from version 3 on a file has its checksums.
template <class Record> void makeVersion(const QString& path, int version) {
    if (version == 1) {
        makeFirstVersion<Record>(path);
        return;
    }
    ASSERT_EQ(makeEarlierVersion<Record>(path, version), SQLITE_OK);
}

class OlderFile : public CliTest {
protected:
    void SetUp() override {
        importCoursesAndARound();
        QString many = q("COURSENAME,TEES,RATING\n");
        for (int n = 0; n < 60; ++n)
            many += QStringLiteral("Course %1 with a longer name to fill the pages,White,72\n").arg(n);
        write(q("many.csv"), many);
        ok({q("import-courses"), q("many.csv")});
        write(q("more.csv"), roundsCsv({round(q("2024-05-02"))}));
        write(q("badcourses.csv"),
              q("COURSENAME,TEES,RATING\nLate Course,White,72\nBroken Course,White,seventy\n"));
        write(q("badrounds.csv"),
              roundsCsv({round(q("2024-05-03")), round(q("2024-05-04")), round(q("2024-13-45"))}));
        write(q("notabackup.glf"), q("not a player file\n"));
        write(q("more-courses.csv"), q("COURSENAME,TEES,RATING\nExtra Course,White,71\n"));
        pristineCourses = state(q("CourseFl")).bytes;
        pristinePlayer = state(q("p.glf")).bytes;
    }

    static QString round(const QString& date) {
        return q("Oak Hills,White,") + date + q(",0,") + holes(QList<int>(18, 5)) + q(",") +
               holes(QList<int>(18, 2));
    }

    // Both files as `version` wrote them, from the same rounds and courses.
    void useVersion(int version) {
        writeBytes(q("CourseFl"), pristineCourses);
        writeBytes(q("p.glf"), pristinePlayer);
        makeVersion<CourseRecord>(path(q("CourseFl")), version);
        makeVersion<ScorewellRecord>(path(q("p.glf")), version);
    }

    QString version(const char* file) const {
        return RawDatabase(path(q(file))).value(q("PRAGMA user_version"));
    }

    QByteArray pristineCourses;
    QByteArray pristinePlayer;
};

// An older file is read as it is and migrated only inside the transaction
// of its first write: a write command that fails after the migration would
// have run (a bad line after good ones, damage, a full disk) leaves the file
// byte for byte as it was, schema version included, and says why; a read
// command never changes it; a write that succeeds migrates and writes in one go.
TEST_F(OlderFile, IsMigratedOnlyWithAWriteThatSucceeds) {
    const struct {
        const char* what;
        const char* file;
        std::function<void()> spoil;
        std::function<CliResult()> command;
        const char* told; // in the message of the failure
    } failing[] = {
        {"an import into a damaged course file", "CourseFl",
         [this] { smashTableLeaf(path(q("CourseFl")), q("COURSE"), 1); },
         [this] {
             return run({q("import-courses"), q("many.csv")});
         },
         "malformed"},
        {"an import of courses with a bad line after a good one", "CourseFl", [] {},
         [this] {
             return run({q("import-courses"), q("badcourses.csv")});
         },
         "badcourses.csv"},
        {"an import of rounds with a bad line after good ones", "p.glf", [] {},
         [this] {
             return run(args({"import-rounds", "p.glf", "badrounds.csv"}));
         },
         "badrounds.csv"},
        {"an import into a player file on a disk full at once", "p.glf", [] {},
         [this] {
             return runWithFileSizeLimit(4, {q("import-rounds"), q("p.glf"), q("more.csv")});
         },
         "disk"},
        {"an import into a player file on a disk full in the middle", "p.glf", [] {},
         [this] {
             const auto kib = static_cast<int>(QFileInfo(path(q("p.glf"))).size() / 2048);
             return runWithFileSizeLimit(kib, {q("import-rounds"), q("p.glf"), q("more.csv")});
         },
         "disk"},
        {"a restore from a file that is no backup", "p.glf", [] {},
         [this] {
             return run({q("restore"), path(q("notabackup.glf")), path(q("p.glf"))});
         },
         "notabackup.glf"},
    };
    for (const int older : {1, 2, 3}) {
        for (const auto& c : failing) {
            SCOPED_TRACE(
                QStringLiteral("version %1: %2").arg(older).arg(QLatin1String(c.what)).toStdString());
            useVersion(older);
            c.spoil();
            const QByteArray before = state(q(c.file)).bytes;
            const CliResult r = c.command();
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.contains(q(c.told))) << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(q("not an error"))) << r.err.toStdString();
            run(args({"stats", "p.glf"})); // plays back what a failed write could not undo itself
            EXPECT_EQ(state(q(c.file)).bytes, before);
        }

        useVersion(older);
        const QByteArray player = state(q("p.glf")).bytes;
        const QByteArray courses = state(q("CourseFl")).bytes;
        EXPECT_TRUE(ok(args({"stats", "p.glf"})).contains(q("TOT18ROUNDS=1")));
        ok(args({"export-rounds", "p.glf"}));
        ok({q("export-courses")});
        EXPECT_EQ(state(q("p.glf")).bytes, player) << "a read migrates nothing";
        EXPECT_EQ(state(q("CourseFl")).bytes, courses);
        ok(args({"import-rounds", "p.glf", "more.csv"}));
        EXPECT_EQ(version("p.glf"), QString::number(RecordFileSchemaVersion));
        EXPECT_EQ(state(q("CourseFl")).bytes, courses) << "the rounds' write leaves the course file alone";
        EXPECT_TRUE(ok(args({"stats", "p.glf"})).contains(q("TOT18ROUNDS=2")));
        ok({q("import-courses"), q("more-courses.csv")});
        EXPECT_EQ(version("CourseFl"), QString::number(RecordFileSchemaVersion));
        EXPECT_TRUE(ok({q("courses")}).contains(q("Extra Course")));
    }
}

} // namespace
} // namespace scorewell::test
