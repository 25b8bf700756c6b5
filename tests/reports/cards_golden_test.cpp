/*
 * Writes a small course list and round file, picks a round, runs the round card or the stroke
 * index score card, and checks the pages against golden files or text by text. SetUp writes the
 * two tees; each test then writes its rounds and calls load(), which fills the lists the cards are
 * made from. A round card is about the round in s.selection.CURRENTPOINTER, set from a search by
 * course and day. Rounds on days 79990 to 79992 lie before the card's round and give the player an
 * index.
 */
#include "goldenfile.h"
#include "reportfixture.h"

#include "common/daynumber.h"
#include "reports/roundcardreport.h"

namespace scorewell::test {
namespace {

// Each value from 1 to 18 stands once, odd on the front nine and even on the back. The easiest
// holes are the third (17) and the twelfth (18), where the plus handicap test expects its hollow
// dots.
constexpr PerHole<std::uint8_t> BlueStrokeIndex = {7, 11, 17, 1, 5, 13, 15, 3, 9,
                                                   8, 12, 18, 2, 6, 14, 16, 4, 10};

// One course with a rated tee (with stroke indexes) and a tee without
// ratings; each test writes the rounds it needs.
class CardTest : public ReportTest {
protected:
    // Both tees are built before SetUp runs, so they are ready to be written there. They share the
    // course name and differ in number, 1 and 2.
    CourseRecord blue = rated(courseRecord(QStringLiteral("Oak Hill"), QStringLiteral("Blue"), 1));
    CourseRecord white = courseRecord(QStringLiteral("Oak Hill"), QStringLiteral("White"), 2, 320);

    static CourseRecord rated(CourseRecord c) {
        c.COURSERATING = *Decimal::parse(u"71.2");
        c.SLOPE = Decimal(128);
        c.SI = BlueStrokeIndex;
        return c;
    }

    void SetUp() override { writeCourses({blue, white}); }

    // A round of par plus `overPar` on every hole.
    ScorewellRecord evenRound(const CourseRecord& course, int overPar, int date) const {
        ScorewellRecord r = roundOn(course, 4, date);
        int score = 0;
        for (std::size_t h = 0; h < HoleCount; ++h)
            score += r.STROKES[h] = static_cast<std::int16_t>(course.HAND[h] + overPar);
        // The total is cast to eight bits, so par 72 plus 18 times overPar must stay within 255;
        // an overPar of 2 gives 108.
        r.SCORE = static_cast<std::uint8_t>(score);
        // roundOn built the keys from its own strokes and total, so they are built again now that
        // both have changed.
        BUILDKEYS(r);
        return r;
    }

    // The round a card is about: an eagle, a birdie, a par 3 in par, a
    // bogey with sand, a double with water, a triple with a ball out of
    // bounds and lost, and bogeys home.
    ScorewellRecord markedRound(int date) const {
        // Starts as a bogey on every hole, 90 strokes. The first six holes then take 27 strokes
        // against a par of 24 and the other twelve keep 48 plus 12, which makes 87.
        ScorewellRecord r = evenRound(blue, 1, date);
        const std::int16_t firstSix[] = {2, 3, 3, 6, 6, 7};
        std::copy(std::begin(firstSix), std::end(firstSix), r.STROKES.begin());
        r.SAND[3] = 1;
        r.WATER[4] = 1;
        r.OOB[5] = 1;
        r.LOST[5] = 1;
        r.SAND[5] = 2;
        r.HOLEPUTTS[0] = 0;
        r.HOLEPUTTS[1] = 1;
        for (std::size_t h = 0; h < HoleCount; h += 2)
            r.FAIRWAY[h] = 1;
        r.GREEN[1] = 1;
        r.GREEN[2] = 1;
        r.PCC = 1;
        // Summed anew, because the total from evenRound still counts the six replaced holes as
        // bogeys.
        int score = 0;
        for (const auto s : r.STROKES)
            score += s;
        r.SCORE = static_cast<std::uint8_t>(score);
        BUILDKEYS(r);
        return r;
    }

    ScorewellRecord frontNine(int date) const {
        ScorewellRecord r = evenRound(blue, 0, date);
        // A hole not played holds zero strokes. The front nine is par 36, and one stroke less on
        // the fifth hole makes the 35 set below.
        std::fill(r.STROKES.begin() + 9, r.STROKES.end(), std::int16_t{0});
        r.STROKES[4] = 3;
        r.SCORE = 35;
        r.HOLES = 9;
        BUILDKEYS(r);
        return r;
    }

    ReportOutcome roundCard(int date) {
        // Capitals still find Oak Hill, as the search takes no account of case.
        const std::vector<RecordPosition> found =
            roundsMatching(s, QStringLiteral("OAK HILL"), DayNumber::toDate(date), std::nullopt);
        // A fatal ASSERT can only stand in a function that returns void, so this one lets the code
        // go on and the next line guards front() against an empty result.
        EXPECT_EQ(found.size(), 1u);
        s.selection.CURRENTPOINTER = found.empty() ? 0 : found.front();
        ReportInputs inputs;
        inputs.playerFileName = files.SCOREWELLFILE;
        return run(ReportKind::RoundCard, inputs);
    }

    void expectCard(const QString& name, int date) {
        const ReportOutcome outcome = roundCard(date);
        ASSERT_TRUE(outcome.completed()) << name.toStdString();
        expectGoldenDump(name, dumpPages(outcome.pages));
    }
};

// Covers a full round, a nine and a tee without ratings, then the score card found by course name
// alone. The index comes from (90 - 71.2) x 113 / 128 = 16.6, less the 2.0 taken off while there
// are only three scores.
TEST_F(CardTest, RoundCards) {
    // Three rounds of 90 give an index of 14.6 before the cards' rounds.
    writeRounds({evenRound(blue, 1, 79990), evenRound(blue, 1, 79991), evenRound(blue, 1, 79992),
                 markedRound(80000), frontNine(80001), evenRound(white, 0, 80002)});
    load();
    expectCard(QStringLiteral("round-card"), 80000);
    expectCard(QStringLiteral("round-card-front-nine"), 80001);
    expectCard(QStringLiteral("round-card-unrated"), 80002);
    const ReportOutcome cards = run(ReportKind::ScoreCardSI, [] {
        ReportInputs i;
        i.courseName = QStringLiteral("oak hill");
        return i;
    }());
    ASSERT_TRUE(cards.completed());
    expectGoldenDump(QStringLiteral("score-card-si"), dumpPages(cards.pages));
}

// Here (72 - 71.2) x 113 / 128 is 0.7, and less 2.0 that is -1.3, written +1.3. On this tee -1.3 x
// 128 / 113 + (71.2 - 72) is about -2.3, which rounds to -2 and is shown as +2.
TEST_F(CardTest, APlusHandicapGivesStrokesBackOnTheEasiestHoles) {
    // Three rounds of par give an index of +1.3 and a course handicap of +2.
    writeRounds({evenRound(blue, 0, 79990), evenRound(blue, 0, 79991), evenRound(blue, 0, 79992),
                 markedRound(80000)});
    load();
    const ReportOutcome outcome = roundCard(80000);
    ASSERT_TRUE(outcome.completed());
    expectGoldenDump(QStringLiteral("round-card-plus"), dumpPages(outcome.pages));
    const QStringList t = texts(outcome.pages.front());
    // The figure is the text drawn right after its label. Past the end of the list value() gives
    // an empty string, so a label drawn last fails the check without a crash.
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Course Handicap")) + 1), QStringLiteral("+2"));
    // Given back on the two easiest holes (stroke index 17 and 18): hollow dots.
    QStringList hollow;
    for (const PageItem& item : outcome.pages.front().items)
        if (item.kind == PageItem::Kind::Box && item.rect.size() == QSize(40, 40) && !item.fill)
            hollow << dumpPage({{}, {item}});
    EXPECT_EQ(hollow.size(), 2) << hollow.join(QString()).toStdString();
}

TEST_F(CardTest, TheCardIsMadeOutToThePlayerAndNamesWhatItCovers) {
    writeRounds({markedRound(80000)});
    load();
    const ReportOutcome outcome = roundCard(80000);
    ASSERT_EQ(outcome.pages.size(), 1u);
    const QStringList t = texts(outcome.pages.front());
    EXPECT_TRUE(t.contains(QStringLiteral("Player - Oak Hill - 2020-01-09")));
    EXPECT_TRUE(t.contains(QStringLiteral("Scorewell - Player")));
    EXPECT_FALSE(t.join(QLatin1Char('|')).contains(QStringLiteral(".GLF")));
    // Without an index: no course handicap, each hole held to par + 5.
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Course Handicap")) + 1), QStringLiteral("-"));
}

TEST_F(CardTest, ARoundWhoseCourseIsGoneShowsNoParsAndNoHandicapFigures) {
    ScorewellRecord gone = markedRound(80000);
    // No course has the number 99, but the course name is still Oak Hill, so roundCard finds the
    // round by name and day.
    gone.NUMBER = 99;
    writeRounds({gone});
    load();
    const ReportOutcome outcome = roundCard(80000);
    ASSERT_EQ(outcome.pages.size(), 1u);
    const QStringList t = texts(outcome.pages.front());
    const qsizetype par = t.indexOf(QStringLiteral("PAR"));
    ASSERT_GE(par, 0);
    EXPECT_EQ(t.mid(par + 1, 10), QStringList(10, QString())); // the nine holes and OUT
    EXPECT_TRUE(t.contains(QStringLiteral("The round's course is no longer in the course list.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Course Rating")));
}

TEST_F(CardTest, RoundsAreMatchedByCourseDayAndScore) {
    ScorewellRecord other = evenRound(blue, 2, 80000);
    // Day 80000 holds scores of 90 and 108, the next day one round from the white tees. The day
    // alone therefore finds two, with 90 one and with 91 none. A trailing space does no harm, but
    // a part of the name finds nothing.
    writeRounds({evenRound(blue, 1, 80000), other, evenRound(white, 1, 80001)});
    load();
    const QDate day = DayNumber::toDate(80000);
    const struct {
        const char* course;
        QDate date;
        std::optional<int> score;
        std::size_t found;
    } cases[] = {
        {"oak hill", day, std::nullopt, 2}, {"Oak Hill ", day, 90, 1},
        {"Oak Hill", day, 91, 0},           {"Oak Hill", day.addDays(1), std::nullopt, 1},
        {"Oak", day, std::nullopt, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundsMatching(s, QLatin1String(c.course), c.date, c.score).size(), c.found) << c.course;
}

TEST_F(CardTest, CardsFitLetterAndA4WithEqualMarginsLeftAndRight) {
    writeRounds({markedRound(80000)});
    load();
    for (const QSize paper : {LetterPage, A4Page}) {
        s.selection.CURRENTPOINTER =
            roundsMatching(s, QStringLiteral("Oak Hill"), DayNumber::toDate(80000), std::nullopt).at(0);
        for (const ReportKind kind : {ReportKind::RoundCard, ReportKind::ScoreCardSI}) {
            ReportInputs inputs;
            inputs.courseName = QStringLiteral("Oak Hill");
            inputs.paper = paper;
            // runReport is called directly, because the fixture's run() would set the paper back
            // to Letter.
            const ReportOutcome outcome = runReport(session, makeReport(kind, session, inputs));
            ASSERT_TRUE(outcome.completed());
            for (const ReportPage& page : outcome.pages) {
                int left = page.size.width();
                int right = 0;
                for (const PageItem& item : page.items) {
                    const QRect r = item.rect.normalized();
                    EXPECT_TRUE(QRect(QPoint(0, 0), paper).contains(r))
                        << dumpPage({page.size, {item}}).toStdString();
                    left = std::min(left, r.left());
                    // x plus width is the outer edge; QRect::right() would be one less and make
                    // the margins look unequal.
                    right = std::max(right, r.x() + r.width());
                }
                EXPECT_NEAR(left, paper.width() - right, 2) << paper.width();
            }
        }
    }
}

} // namespace
} // namespace scorewell::test
