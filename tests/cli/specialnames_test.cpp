#include "clifixture.h"

#include <QFileInfo>

namespace scorewell::test {
namespace {

class SpecialNamesTest : public CliTest {};

// SQLite gives ":memory:" and names that start with "file:" a meaning of
// their own. A data file of such a name is that file in the working folder,
// whether it is created, opened again, copied for a read or a report.
TEST_F(SpecialNamesTest, AFileNamedAsSqliteWouldReadItIsThatFile) {
    for (const char* name : {":memory:", "file:x.GLF", "file::memory:", ":memory:?cache=shared"}) {
        SCOPED_TRACE(name);
        const QString courses = q(name) + q(".courses");
        QStringList withCourses{q("--course-file"), courses};
        write(q("courses.csv"), q("COURSENAME,TEES,RATING\nPine Valley,Blue,72\n"));
        ok(withCourses + args({"import-courses", "courses.csv"}));
        write(q("rounds.csv"), q("COURSE,TEES,DATE,STROKES1\nPine Valley,Blue,2024-05-01,4\n"));
        EXPECT_EQ(ok(withCourses + args({"import-rounds", name, "rounds.csv"})),
                  q("Added 1 rounds to ") + q(name) + q("\n"));
        EXPECT_EQ(ok(withCourses + args({"import-rounds", name, "rounds.csv"})),
                  q("Added 0 rounds to ") + q(name) +
                      q(", skipped 1 already in it (--allow-duplicates adds them)\n"));
        // (QTemporaryDir::filePath takes a name that starts with ':' for an absolute one.)
        EXPECT_TRUE(QFileInfo(m_dir.path() + q("/") + q(name)).isFile());
        EXPECT_TRUE(QFileInfo(m_dir.path() + q("/") + courses).isFile());
        EXPECT_TRUE(
            ok(withCourses + args({"export-rounds", name})).contains(q("Pine Valley,Blue,2024-05-01")));
        EXPECT_TRUE(ok(withCourses + args({"courses"})).contains(q("Pine Valley")));
        EXPECT_EQ(run(withCourses + args({"report", "by-date", "--pdf", "out.pdf", name})).exitCode, 0);
    }
}

TEST_F(SpecialNamesTest, AnEmptyNameIsNoFile) {
    importTwoCourses();
    write(q("rounds.csv"), q("COURSE,TEES,DATE,STROKES1\nPine Valley,Blue,2024-05-01,4\n"));
    const QStringList before = listing();
    for (const QStringList& arguments :
         {args({"import-rounds", "", "rounds.csv"}), args({"export-rounds", ""}), args({"stats", ""})}) {
        SCOPED_TRACE(arguments.join(q(" ")).toStdString());
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(listing(), before);
    }
}

} // namespace
} // namespace scorewell::test
