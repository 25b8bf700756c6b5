/*
 * Builds a player file and a course file of sixty records each through the command line, then
 * damages one of them and runs a read command over it. Each case begins from the sound bytes of
 * both files, taken once before the loop. The command must fail with an error line that opens with
 * the damaged file's name, and must leave the damaged bytes as they stand.
 */
#include "clifixture.h"

#include "data/hostilefiles.h"

namespace scorewell::test {
namespace {

// Sixty rounds on sixty courses: each file's table spans several leaves.
class DamagedTree : public CliTest {
protected:
    void SetUp() override {
        QString pars;
        for (int h = 1; h <= 18; ++h)
            pars += QStringLiteral(",HAND%1").arg(h);
        QString courses = QStringLiteral("COURSENAME,TEES,RATING,LENGTH") + pars + QLatin1Char('\n');
        QStringList rounds;
        for (int n = 1; n <= 60; ++n) {
            courses += QStringLiteral("Course %1,Blue,72,6500,").arg(n) + holes(QList<int>(18, 4)) +
                       QLatin1Char('\n');
            // The day wraps after 28, so n = 28 gives 2024-05-28 and n = 29 gives 2024-05-01
            // again.
            rounds << QStringLiteral("Course %1,Blue,2024-05-%2,0,")
                              .arg(n)
                              .arg((n - 1) % 28 + 1, 2, 10, QLatin1Char('0')) +
                          holes(QList<int>(18, 4)) + QLatin1Char(',') + holes(QList<int>(18, 2));
        }
        write(q("courses.csv"), courses);
        // The courses go in before the rounds, as import-rounds refuses a round whose course it
        // cannot find.
        ok(args({"import-courses", "courses.csv"}));
        write(q("rounds.csv"), roundsCsv(rounds));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
};

// A flipped bit in a tree page passes over a leaf of records without an
// error from any read; the structure check makes every read command fail
// with the damage, and neither file is changed.
TEST_F(DamagedTree, EveryReadCommandFailsWithTheDamageAndChangesNothing) {
    const struct {
        const char* file;
        const char* table;
        QStringList command;
    } cases[] = {
        {"p.glf", "SCOREWELL", args({"stats", "p.glf"})},
        {"p.glf", "SCOREWELL", args({"rounds", "p.glf"})},
        {"p.glf", "SCOREWELL", args({"export-rounds", "p.glf"})},
        {"p.glf", "SCOREWELL", args({"trends", "p.glf"})},
        {"CourseFl", "COURSE", args({"courses"})},
        {"CourseFl", "COURSE", args({"stats", "p.glf"})},
    };
    const QByteArray soundPlayer = fileBytes(path(q("p.glf")));
    const QByteArray soundCourses = fileBytes(path(q("CourseFl")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.join(QLatin1Char(' ')).toStdString() + " on a damaged " + c.file);
        // Both files are restored, not just the one about to be damaged: the last case runs stats
        // on p.glf and would otherwise meet the damage left there by the trends case.
        writeBytes(q("p.glf"), soundPlayer);
        writeBytes(q("CourseFl"), soundCourses);
        flipChildPointer(path(q(c.file)), q(c.table), 1);
        const QByteArray damaged = fileBytes(path(q(c.file)));
        const CliResult r = run(c.command);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("scorewell-cli: %1: ").arg(q(c.file))))
            << r.err.toStdString();
        EXPECT_TRUE(
            r.err.contains(q("the file is damaged and nothing in it was changed; a backup can be restored "
                             "from File > \"Restore from Backup...\"")))
            << r.err.toStdString();
        EXPECT_EQ(fileBytes(path(q(c.file))), damaged);
    }
}

} // namespace
} // namespace scorewell::test
