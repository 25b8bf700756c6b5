/*
 * Checks which records a report selects, in what order it prints them and how many pages they
 * take. Each test writes its own course and round files, runs reports on them and looks at the
 * page count and the texts of the pages. Page counts double as match counts where a report prints
 * one page a record, as score cards do for tees and round reports for rounds. Some tests load the
 * session first and others run on the files as written, which matters for deleted records and for
 * the current round.
 */
#include "reportfixture.h"

namespace scorewell::test {
namespace {

class SelectionTest : public ReportTest {};

// Page count of a report, 0 when it printed nothing.
int pagesOf(const ReportOutcome& outcome) {
    // An outcome that did not complete counts as 0 whatever its pages hold; the cast lets callers
    // compare with plain int counts.
    return outcome.completed() ? static_cast<int>(outcome.pages.size()) : 0;
}

// The cases sit on both sides of a page break: 22 rounds fill one page and the 23rd starts
// another, as does the 15th course after 14.
TEST_F(SelectionTest, RealReportsPageAsTheirBandsFit) {
    const struct {
        const char* what;
        ReportKind kind;
        int count; // rounds of one course, or tees of one course
        int pages;
    } cases[] = {
        {"22 rounds", ReportKind::ByScore, 22, 1},       {"23 rounds", ReportKind::ByDate, 23, 2},
        {"14 courses", ReportKind::CourseList, 14, 1},   {"15 courses", ReportKind::CourseList, 15, 2},
        {"2 tees a page", ReportKind::CourseOnly, 2, 1}, {"3 tees, 2 pages", ReportKind::CourseOnly, 3, 2},
        {"one card a tee", ReportKind::ScoreCard, 3, 3}, {"one page a round", ReportKind::Round, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CourseRecord> tees;
        for (int i = 0; i < c.count; ++i)
            tees.push_back(
                courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Tee %1").arg(i), i + 1));
        // Each case replaces both files, so records of earlier cases do not add to its count.
        writeCourses(tees);
        // The count serves for tees and rounds alike. All rounds are on the first tee with 4
        // strokes a hole, so each scores 72 and matches the key passed to run.
        std::vector<ScorewellRecord> rounds;
        for (int i = 0; i < c.count; ++i)
            rounds.push_back(roundOn(tees.front(), 4, 80000 + i));
        writeRounds(rounds);
        load();
        const ReportOutcome outcome =
            run(c.kind, {QStringLiteral("Pine Valley - 72"), QStringLiteral("Pine Valley"), {}, {}});
        EXPECT_EQ(pagesOf(outcome), c.pages);
        // Loops over the pages that were printed, not those expected, because the check above lets
        // the test go on after a mismatch.
        for (int p = 0; p < pagesOf(outcome); ++p)
            EXPECT_TRUE(texts(outcome.pages[static_cast<std::size_t>(p)])
                            .contains(QStringLiteral("Page %1").arg(p + 1)));
    }
}

TEST_F(SelectionTest, FiltersCompareWholeNamesIgnoringTheCaseOfEveryLetter) {
    // If '%' and '_' were wildcards, this name would also match the variants ending in "100%X" and
    // "1000%_", giving 4 matches instead of 2.
    const QString tricky = QStringLiteral("O'Brien's \"Links\" 100%_");
    const QStringList names = {tricky,
                               QStringLiteral("o'brien's \"LINKS\" 100%_"),
                               QStringLiteral("O'Brien's \"Links\" 100%X"),
                               QStringLiteral("O'Brien's \"Links\" 1000%_"),
                               QStringLiteral("Château Vert"),
                               QStringLiteral("CHÂTEAU VERT"),
                               QStringLiteral("Chateau Vert"),
                               QStringLiteral("Øster Å")};
    std::vector<CourseRecord> courses;
    std::vector<ScorewellRecord> rounds;
    // One tee and one round for each name, so the pages of either report equal the number of names
    // matched.
    for (int i = 0; i < names.size(); ++i) {
        courses.push_back(courseRecord(names[i], QStringLiteral("White"), i + 1));
        rounds.push_back(roundOn(courses.back(), 4));
    }
    writeCourses(courses);
    writeRounds(rounds);
    load();
    const struct {
        QString name;
        int matches;
    } cases[] = {
        {tricky, 2},                         // quotes, '%' and '_' are plain characters
        {QStringLiteral("château vert"), 2}, // accented letters of either case
        {QStringLiteral("chateau vert"), 1}, // an accent is a different letter
        {QStringLiteral("øSTER å"), 1},
        {QStringLiteral("O'Brien's"), 0}, // the whole name, not a part of it
        {QStringLiteral("%"), 0},
        {QString(), 0}, // a blank name matches nothing, not the header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(pagesOf(run(ReportKind::ScoreCard, {{}, c.name, {}, {}})), c.matches);
        // A blank name keeps the whole key blank; adding the score would test " - 72" instead.
        const QString key = c.name.isEmpty() ? QString() : c.name + QStringLiteral(" - 72");
        EXPECT_EQ(pagesOf(run(ReportKind::Round, {key, {}, {}, {}})), c.matches);
    }
    // The runs that matched nothing must not have shown a message either.
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The two live tees spell the course name in different case and still count as one course.
TEST_F(SelectionTest, OneCourseReportsPrintLiveTeesOnly) {
    CourseRecord red = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Red"), 3);
    red.DELETED = 1;
    writeCourses({courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1), red,
                  courseRecord(QStringLiteral("pine valley"), QStringLiteral("White"), 2)});
    writeRounds({});
    // Loading would purge the deleted tee: the report meets it as it stands in the file.
    const ReportOutcome card = run(ReportKind::ScoreCard, {{}, QStringLiteral("Pine Valley"), {}, {}});
    // One card a tee: a third page would mean the deleted Red tee was printed.
    ASSERT_EQ(pagesOf(card), 2);
    EXPECT_TRUE(texts(card.pages[0]).contains(QStringLiteral("Blue")));
    EXPECT_TRUE(texts(card.pages[1]).contains(QStringLiteral("White")));
    const ReportOutcome course = run(ReportKind::CourseOnly, {{}, QStringLiteral("PINE VALLEY"), {}, {}});
    // Two tees share a page, so the live ones need just one.
    ASSERT_EQ(pagesOf(course), 1);
    EXPECT_FALSE(texts(course.pages[0]).contains(QStringLiteral("Red")));
}

TEST_F(SelectionTest, TheSelectedCourseReportLooksTheRoundsCourseUpAfresh) {
    const CourseRecord oak = courseRecord(QStringLiteral("Oak Hills"), QStringLiteral("White"), 1);
    const CourseRecord pine = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 2);
    writeCourses({oak, pine});
    writeRounds({roundOn(oak, 4)});
    load();
    // Loading made the Oak Hills round current; the rest of the test depends on it.
    ASSERT_EQ(s.GLF.COURSE.str(), QStringLiteral("Oak Hills"));
    // A course report read Pine Valley into the course buffer last.
    ASSERT_TRUE(run(ReportKind::ScoreCard, {{}, QStringLiteral("Pine Valley"), {}, {}}).completed());
    // Confirms the buffer now holds the wrong course, without which the final checks would prove
    // nothing.
    ASSERT_EQ(s.COU.COURSENAME.str(), QStringLiteral("Pine Valley"));
    // Built from the session with no course name given, so the course has to come from the current
    // round.
    const ReportOutcome outcome = runReport(session, makeReport(ReportKind::CourseOnly, session));
    ASSERT_EQ(pagesOf(outcome), 1);
    EXPECT_TRUE(texts(outcome.pages[0]).contains(QStringLiteral("Oak Hills")));
    EXPECT_FALSE(texts(outcome.pages[0]).contains(QStringLiteral("Pine Valley")));
}

TEST_F(SelectionTest, EveryRoundListPrintsEveryLiveRoundOnce) {
    const CourseRecord oak = courseRecord(QStringLiteral("Oak Hills"), QStringLiteral("White"), 1);
    ScorewellRecord superseded = roundOn(oak, 5, 80001);
    superseded.DELETED = 1;
    writeCourses({oak});
    // Scores in file order are 72, 90 (superseded), 90 and 108, which is neither of the orders
    // checked below.
    writeRounds({roundOn(oak, 4, 0), superseded, roundOn(oak, 5, 80002), roundOn(oak, 6, 80000)});
    for (const ReportKind kind : {ReportKind::ByCourse, ReportKind::ByScore, ReportKind::ByDate}) {
        const ReportOutcome outcome = run(kind);
        ASSERT_EQ(pagesOf(outcome), 1);
        // Counts texts equal to the whole name, one for each live round; the superseded one would
        // make it 4.
        EXPECT_EQ(texts(outcome.pages[0]).count(QStringLiteral("Oak Hills")), 3);
    }
    // Scores in text order, the undated round first by date.
    const QStringList byScore = texts(run(ReportKind::ByScore).pages[0]);
    // As text "108" sorts before "72", because '1' comes before '7'; sorting by number would
    // reverse them.
    EXPECT_LT(byScore.indexOf(QStringLiteral("108")), byScore.indexOf(QStringLiteral("72")));
    const QStringList byDate = texts(run(ReportKind::ByDate).pages[0]);
    // Day 0 comes first, then 80000 and 80002, so the scores run 72, 108, 90.
    EXPECT_LT(byDate.indexOf(QStringLiteral("72")), byDate.indexOf(QStringLiteral("108")));
    EXPECT_LT(byDate.indexOf(QStringLiteral("108")), byDate.indexOf(QStringLiteral("90")));
}

} // namespace
} // namespace scorewell::test
