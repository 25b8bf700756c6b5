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

class OlderFile : public CliTest {
protected:
    void SetUp() override {
        importCoursesAndARound();
        QString many = q("COURSENAME,TEES,RATING\n");
        for (int n = 0; n < 60; ++n)
            many += QStringLiteral("Course %1 with a longer name to fill the pages,White,72\n").arg(n);
        write(q("many.csv"), many);
        ok({q("import-courses"), q("many.csv")});
        write(q("more.csv"), roundsCsv({q("Oak Hills,White,2024-05-02,0,") + holes(QList<int>(18, 5)) +
                                        q(",") + holes(QList<int>(18, 2))}));
        makeFirstVersion<CourseRecord>(path(q("CourseFl")));
        makeFirstVersion<ScorewellRecord>(path(q("p.glf")));
    }
};

// A file of the first version lacks the fields later versions added, so it
// is brought up to date when it is opened, in a transaction of its own and
// only once its structure is found sound: a write command that fails on a
// damaged file or a full disk leaves it exactly as it was, and says why.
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
         "damaged"},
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
    };
    const QByteArray courses = state(q("CourseFl")).bytes;
    const QByteArray player = state(q("p.glf")).bytes;
    for (const auto& c : failing) {
        SCOPED_TRACE(c.what);
        writeBytes(q("CourseFl"), courses);
        writeBytes(q("p.glf"), player);
        c.spoil();
        const QByteArray before = state(q(c.file)).bytes;
        const CliResult r = c.command();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(q(c.told))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(q("not an error"))) << r.err.toStdString();
        run(args({"stats", "p.glf"})); // plays back what a failed write could not undo itself
        EXPECT_EQ(state(q(c.file)).bytes, before);
    }

    writeBytes(q("CourseFl"), courses);
    writeBytes(q("p.glf"), player);
    EXPECT_TRUE(ok(args({"stats", "p.glf"})).contains(q("TOT18ROUNDS=1")));
    EXPECT_EQ(state(q("p.glf")).bytes, player) << "a read migrates nothing";
    EXPECT_EQ(state(q("CourseFl")).bytes, courses);
    ok(args({"import-rounds", "p.glf", "more.csv"}));
    EXPECT_EQ(RawDatabase(path(q("p.glf"))).value(q("PRAGMA user_version")),
              QString::number(RecordFileSchemaVersion));
    EXPECT_TRUE(ok(args({"stats", "p.glf"})).contains(q("TOT18ROUNDS=2")));
}

} // namespace
} // namespace scorewell::test
