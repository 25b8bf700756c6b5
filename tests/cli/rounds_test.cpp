/*
 * Checks how the rounds command sorts, lays out and filters its list. Four rounds on two courses
 * are imported in a sequence that matches none of the three sort orders, so a list left unsorted
 * fails in each of them. The same data is then read as CSV, as aligned text and through a course
 * tab.
 */
#include "clifixture.h"

namespace scorewell::test {
namespace {

class RoundsTest : public CliTest {
protected:
    // The scores are sums over 18 holes: 13 x 5 + 5 x 4 = 85, 16 x 6 + 2 x 2 = 100 and 18 x 5 =
    // 90. The 85 occurs once on each course to force a tie in the score order. Putts are zero
    // throughout, as they play no part here.
    void SetUp() override {
        importTwoCourses();
        const QString none = q(",") + holes(QList<int>(18, 0));
        write(q("rounds.csv"),
              roundsCsv({q("Pine Valley,Blue,2024-05-03,0,") +
                             holes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4}) + none,
                         q("Pine Valley,Blue,2024-05-01,0,") +
                             holes({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2, 2}) + none,
                         q("Oak Hills,White,2024-05-02,0,") + holes(QList<int>(18, 5)) + none,
                         q("Oak Hills,White,2024-04-30,0,") +
                             holes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4}) + none}));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
};

// Within a course the score comes before the date: Pine Valley lists 85 of 3 May ahead of 100 of 1
// May. The two rounds of 85 come out with Oak Hills first when sorting by score.
TEST_F(RoundsTest, EachOrderListsByItsSortFields) {
    struct Case {
        const char* order;
        const char* csv;
    };
    // The score compares as a number: 85 before 100 although "100" < "85" as text.
    const Case cases[] = {
        {"course", "COURSE,SCORE,DATE\r\nOak Hills,85,2024-04-30\r\nOak Hills,90,2024-05-02\r\n"
                   "Pine Valley,85,2024-05-03\r\nPine Valley,100,2024-05-01\r\n"},
        {"score", "COURSE,SCORE,DATE\r\nOak Hills,85,2024-04-30\r\nPine Valley,85,2024-05-03\r\n"
                  "Oak Hills,90,2024-05-02\r\nPine Valley,100,2024-05-01\r\n"},
        {"date", "COURSE,SCORE,DATE\r\nOak Hills,85,2024-04-30\r\nPine Valley,100,2024-05-01\r\n"
                 "Oak Hills,90,2024-05-02\r\nPine Valley,85,2024-05-03\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ok({q("rounds"), q("--format"), q("csv"), q("--order"), q(c.order), q("p.glf")}), q(c.csv))
            << c.order;
    // With no --order the list is sorted by course.
    EXPECT_EQ(ok(args({"rounds", "--format", "csv", "p.glf"})), q(cases[0].csv));
}

// The sort field moves to the first column. Columns are as wide as their longest cell plus two
// blanks, so "Pine Valley" with 11 letters and blank puts Score at offset 13, and the last column
// has no padding. Dates are mm/dd/yy here but ISO in the CSV.
TEST_F(RoundsTest, TextListHasTheColumnsOfTheMainWindowForTheOrder) {
    EXPECT_EQ(ok(args({"rounds", "p.glf"})), q("Course       Score  Date\n"
                                               "Oak Hills    85     04/30/24\n"
                                               "Oak Hills    90     05/02/24\n"
                                               "Pine Valley  85     05/03/24\n"
                                               "Pine Valley  100    05/01/24\n"));
    EXPECT_TRUE(ok(args({"rounds", "--order", "score", "p.glf"}))
                    .startsWith(q("Score  Course       Date\n85     Oak Hills")));
    EXPECT_TRUE(ok(args({"rounds", "--order", "date", "p.glf"}))
                    .startsWith(q("Date      Score  Course\n04/30/24  85     Oak Hills")));
}

TEST_F(RoundsTest, CourseTabListsOnlyItsRounds) {
    EXPECT_EQ(ok(args({"rounds", "--tab", "Pine Valley", "--order", "score", "--format", "csv", "p.glf"})),
              q("COURSE,SCORE,DATE\r\nPine Valley,85,2024-05-03\r\nPine Valley,100,2024-05-01\r\n"));
    // A tab that does not exist is a failure with exit code 1, not an empty list.
    const CliResult none = run(args({"rounds", "--tab", "Cedar Ridge", "p.glf"}));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, q("scorewell-cli: p.glf: no course tab \"Cedar Ridge\"\n"));
}

} // namespace
} // namespace scorewell::test
