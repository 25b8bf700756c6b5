/*
 * Runs the reports over one fixed set of courses and rounds and checks them in two ways. SetUp
 * writes and loads the records anew for each test, so each starts from the same data. The golden
 * tests pass a report kind and its inputs to expectGolden, which runs the report, dumps its pages
 * and compares the dump with a stored file. The other tests read the pages directly: figures must
 * belong to the right round, item boxes must fit the paper, and rendered ink must fall in the same
 * place at two resolutions.
 */
#include "goldenfile.h"
#include "reportfixture.h"

#include "reports/pagerender.h"

namespace scorewell::test {
namespace {

// Courses and rounds that show what each report selects and how it orders:
// two live tees and a deleted one of one course, names with quotes, '%',
// '_' and accents, a superseded round, an undated round and a round whose
// course is gone.
class GoldenTest : public ReportTest {
protected:
    void SetUp() override {
        CourseRecord red = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Red"), 3, 300);
        red.DELETED = 1;
        writeCourses({courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1),
                      courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("White"), 2, 320), red,
                      courseRecord(QStringLiteral("O'Brien's \"Links\" 100%_"), QStringLiteral("White"), 4),
                      courseRecord(QStringLiteral("Château Vert"), QStringLiteral("Blue"), 5)});
        const CourseRecord blue = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1);
        // The second argument is the strokes on each hole: 4 over 18 holes gives the 72 used in
        // the round keys below. The third is a day number: 80000 prints as 01/09/20.
        ScorewellRecord first = roundOn(blue, 4, 80000);
        ScorewellRecord superseded = first;
        // Differs from the live round only in this mark and the fee, so a report that picked it up
        // would show 99.
        superseded.DELETED = 1;
        superseded.MONEY = 99;
        // Same course and score as the first round, so one key selects both. Date, putts (18
        // against 36) and fee (60 against 45) tell them apart.
        ScorewellRecord second = roundOn(blue, 4, 80020);
        second.STROKES[0] = 3;
        second.STROKES[1] = 5; // the same score, birdie and bogey
        second.HOLEPUTTS.fill(1);
        second.MONEY = 60;
        ScorewellRecord gone =
            roundOn(courseRecord(QStringLiteral("Gone Links"), QStringLiteral("White"), 9), 4, 80030);
        // The file order is not date order: the undated round and day 79990 follow day 80020, so a
        // list that merely kept the file order would not be sorted by date.
        writeRounds(
            {superseded, first, roundOn(blue, 5, 80010), second,
             roundOn(courseRecord(QStringLiteral("O'Brien's \"Links\" 100%_"), QStringLiteral("White"), 4), 5,
                     0),
             roundOn(courseRecord(QStringLiteral("Château Vert"), QStringLiteral("Blue"), 5), 6, 79990),
             gone});
        load();
    }

    // Compares the report's dump with its golden file.
    void expectGolden(const QString& name, ReportKind kind, ReportInputs inputs = {}) {
        // The inputs are this helper's own copy, so callers can leave out the player file name.
        inputs.playerFileName = QStringLiteral("Player.GLF");
        const ReportOutcome outcome = run(kind, inputs);
        // A failed ASSERT returns from this helper only, so later expectGolden calls in the same
        // test still run.
        ASSERT_TRUE(outcome.completed()) << name.toStdString();
        expectGoldenDump(name, dumpPages(outcome.pages));
    }
};

TEST_F(GoldenTest, RoundLists) {
    expectGolden(QStringLiteral("by-course"), ReportKind::ByCourse);
    expectGolden(QStringLiteral("by-score"), ReportKind::ByScore);
    expectGolden(QStringLiteral("by-date"), ReportKind::ByDate);
}

// A round key is the course name, " - " and the score. The lower-case key must still find both
// 72s, while the 90 on the same course stays out.
TEST_F(GoldenTest, RoundDetail) {
    // The two live rounds of "Pine Valley - 72", each against its own figures.
    expectGolden(QStringLiteral("round"), ReportKind::Round,
                 {QStringLiteral("pine valley - 72"), {}, {}, {}});
    // A round whose course is gone: pars and lengths 0.
    expectGolden(QStringLiteral("round-gone-course"), ReportKind::Round,
                 {QStringLiteral("Gone Links - 72"), {}, {}, {}});
}

TEST_F(GoldenTest, EachRoundPageShowsItsOwnRoundAndNoSupersededVersion) {
    const ReportOutcome outcome = run(ReportKind::Round, {QStringLiteral("Pine Valley - 72"), {}, {}, {}});
    // Fatal, because the checks below index both pages.
    ASSERT_EQ(outcome.pages.size(), 2u);
    // The value printed after a label of the totals block.
    const auto after = [](const ReportPage& page, const QString& label) {
        const QStringList t = texts(page);
        const qsizetype at = t.indexOf(label);
        // A missing label, or one with nothing after it, gives an empty string, which fails the
        // comparisons below instead of reading out of range.
        return at < 0 ? QString() : t.value(at + 1);
    };
    EXPECT_EQ(after(outcome.pages[0], QStringLiteral("Putts:")), QStringLiteral("36"));
    EXPECT_EQ(after(outcome.pages[1], QStringLiteral("Putts:")), QStringLiteral("18"));
    EXPECT_EQ(after(outcome.pages[0], QStringLiteral("Green Fees:")), QStringLiteral("$45"));
    EXPECT_EQ(after(outcome.pages[1], QStringLiteral("Green Fees:")), QStringLiteral("$60"));
    // The first round is all fours; the second has a 3 on its first hole, so the birdie counts
    // must differ although the scores agree.
    EXPECT_NE(after(outcome.pages[0], QStringLiteral("Birdies:")),
              after(outcome.pages[1], QStringLiteral("Birdies:")));
    EXPECT_EQ(texts(outcome.pages[0]).at(1),
              QStringLiteral("01/09/20")); // each page's header: its round's date
    EXPECT_EQ(texts(outcome.pages[1]).at(1), QStringLiteral("01/29/20"));
}

TEST_F(GoldenTest, Totals) {
    expectGolden(QStringLiteral("totals"), ReportKind::Totals);
}

TEST_F(GoldenTest, Courses) {
    expectGolden(QStringLiteral("course-list"), ReportKind::CourseList);
    expectGolden(QStringLiteral("course"), ReportKind::CourseOnly,
                 {{}, QStringLiteral("PINE VALLEY"), {}, {}});
    expectGolden(QStringLiteral("score-card"), ReportKind::ScoreCard,
                 {{}, QStringLiteral("Pine Valley"), {}, {}});
}

TEST_F(GoldenTest, EveryReportFitsLetterAndA4Paper) {
    const struct {
        ReportKind kind;
        ReportInputs inputs;
    } reports[] = {
        {ReportKind::ByCourse, {}},
        {ReportKind::ByScore, {}},
        {ReportKind::ByDate, {}},
        {ReportKind::Round, {QStringLiteral("Pine Valley - 72"), {}, {}, {}}},
        {ReportKind::Totals, {}},
        {ReportKind::CourseList, {}},
        {ReportKind::CourseOnly, {{}, QStringLiteral("Pine Valley"), {}, {}}},
        {ReportKind::ScoreCard, {{}, QStringLiteral("Pine Valley"), {}, {}}},
    };
    // A4 is the narrower sheet and Letter the shorter, so an item has to fit within both limits.
    const QRect a4(QPoint(0, 0), A4Page);
    const QRect letter(QPoint(0, 0), LetterPage);
    for (const auto& r : reports) {
        const ReportOutcome outcome = run(r.kind, r.inputs);
        ASSERT_TRUE(outcome.completed()) << static_cast<int>(r.kind);
        for (const ReportPage& page : outcome.pages)
            for (const PageItem& item : page.items) {
                // Dumps a page holding just this item, so the message shows the one that sticks
                // out.
                EXPECT_TRUE(a4.contains(item.rect)) << dumpPage({page.size, {item}}).toStdString();
                EXPECT_TRUE(letter.contains(item.rect)) << dumpPage({page.size, {item}}).toStdString();
            }
    }
}

TEST_F(GoldenTest, AReportPageShowsItsTextsAtTheSamePlaceInInchesOnScreenAndInPrint) {
    const ReportOutcome outcome = run(ReportKind::ByCourse);
    ASSERT_TRUE(outcome.completed());
    const ReportPage& page = outcome.pages.front();
    const QImage screen = renderPageImage(page, 96);
    const QImage print = renderPageImage(page, 300);
    // Rendering the same page twice must give identical pixels, or the comparison below would mean
    // little.
    EXPECT_EQ(renderPageImage(page, 96), screen);
    // The ink inside each text's box, in thousandths of an inch.
    const auto inkIn = [](const QImage& image, qreal dpi, const QRect& box) {
        // Pixels per thousandth of an inch: at 96 dpi a box starting at 1000 starts at pixel 96,
        // at 300 dpi at pixel 300.
        const qreal k = dpi / 1000.0;
        // Rounds outwards to whole pixels, then clips to the image so that no pixel is read
        // outside it.
        const QRect pixels =
            QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k).toAlignedRect() &
            image.rect();
        // Starts null, and uniting a null rectangle with another gives the other, so the result
        // bounds just the dark pixels.
        QRectF ink;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100) ink |= QRectF(x / k, y / k, 1 / k, 1 / k);
        return ink;
    };
    int compared = 0;
    for (const PageItem& item : page.items) {
        if (item.kind != PageItem::Kind::Text || item.text.isEmpty()) continue;
        const QRectF low = inkIn(screen, 96, item.rect);
        const QRectF high = inkIn(print, 300, item.rect);
        // Two boxes without ink would agree at 0 and pass, so both must hold some.
        ASSERT_FALSE(low.isEmpty()) << item.text.toStdString();
        ASSERT_FALSE(high.isEmpty()) << item.text.toStdString();
        // One screen pixel is about 10.4 thousandths, so the tolerances are about 21 for the left
        // edge and the middle and 31 for the right edge.
        const qreal pixel = 1000.0 / 96;
        EXPECT_NEAR(low.left(), high.left(), 2 * pixel) << item.text.toStdString();
        EXPECT_NEAR(low.right(), high.right(), 3 * pixel) << item.text.toStdString();
        EXPECT_NEAR(low.center().y(), high.center().y(), 2 * pixel) << item.text.toStdString();
        ++compared;
    }
    // Keeps the test from passing because the loop skipped nearly everything.
    EXPECT_GT(compared, 20);
}

} // namespace
} // namespace scorewell::test
