#include "clifixture.h"

#include "data/storefixture.h"

namespace scorewell::test {
namespace {

// A course's par reaches every round on it as a field of one decimal place
// in three digits. The course columns take no par beyond what the rounds
// can hold, and a course file that holds one anyway is reported as that
// file's damage, not the player file's.
TEST_F(CliTest, ACourseParBeyondWhatItsRoundsHoldIsRefusedAndBlamedOnTheCourseFile) {
    importCoursesAndARound();
    const QString header = q("COURSENAME,TEES,RATING,LENGTH\n");
    const struct {
        const char* par;
        const char* told; // empty: taken
    } entered[] = {
        {"99", ""},
        {"100", "scorewell-cli: big.csv: line 2: RATING: \"100\" is not a whole number from 0 to 99\n"},
        {"150", "scorewell-cli: big.csv: line 2: RATING: \"150\" is not a whole number from 0 to 99\n"},
    };
    for (const auto& c : entered) {
        SCOPED_TRACE(c.par);
        write(q("big.csv"), header + QStringLiteral("Big %1,Blue,%1,6500\n").arg(q(c.par)));
        const FileState before = state(q("CourseFl"));
        const CliResult r = run({q("import-courses"), q("big.csv")});
        EXPECT_EQ(r.exitCode, *c.told ? 1 : 0);
        EXPECT_EQ(r.err, q(c.told));
        if (*c.told) {
            EXPECT_EQ(state(q("CourseFl")), before);
        }
    }

    RawDatabase(path(q("CourseFl"))).exec(q("UPDATE COURSE SET RATING = 150 WHERE RECORDPOSITION = 2"));
    for (const char* command : {"stats", "export-rounds"}) {
        SCOPED_TRACE(command);
        const CliResult r = run({q(command), q("p.glf")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith(
            q("scorewell-cli: CourseFl: Can't Read Courses: Record 2 is damaged: RATING holds 150")))
            << r.err.toStdString();
    }
}

} // namespace
} // namespace scorewell::test
