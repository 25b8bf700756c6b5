#include "trends/roundtrend.h"
#include "trendsfixture.h"

namespace scorewell::test {
namespace {

// Oak Hills: hole 1 a par 3, hole 2 a par 5, hole 3 without par, the rest par 4.
const CourseSpec Oak{QStringLiteral("Oak Hills"),
                     QStringLiteral("White"),
                     1,
                     71,
                     {3, 5, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}};
const CourseSpec Pine{QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 2, 72};
// Not in the course list.
const CourseSpec Gone{QStringLiteral("Gone Links"), QStringLiteral("Red"), 9, 70};

// The rounds in physical order, positions 2 to 8, each with its score
// worked out by hand (see the table below).
std::vector<RoundFacts> fixtureRounds() {
    std::vector<ScorewellRecord> records;

    ScorewellRecord pine91 = makeRound(Pine, 5, 70010); // 17 bogeys and a 6: score 91
    setStrokes(pine91, 1, 6);
    records.push_back(pine91);

    ScorewellRecord oak72 = makeRound(Oak, 4, 70005);
    setStrokes(oak72, 1, 2); // birdie on the par 3
    setStrokes(oak72, 2, 3); // eagle on the par 5
    setStrokes(oak72, 4, 6); // double bogey
    setStrokes(oak72, 5, 5); // bogey; hole 3 (no par) is a 4 and counts in nothing
    oak72.HOLEPUTTS.fill(2);
    for (int h : {0, 4, 5, 6, 7})
        oak72.GREEN[h] = 1;
    for (int h : {3, 4, 5, 6, 7, 8, 9})
        oak72.FAIRWAY[h] = 1;
    oak72.DRIVE[3] = 250;
    oak72.DRIVE[4] = 251;
    oak72.WATER[3] = 1;
    oak72.OOB[3] = 1;
    oak72.LOST[6] = 1;
    records.push_back(oak72);

    records.push_back(makeRound(Pine, 4, 70010)); // same day as pine91, saved after it: 72

    ScorewellRecord nine = makeRound(Pine, 4, 70000); // 9 holes: left out
    nine.HOLES = 9;
    records.push_back(nine);

    records.push_back(makeRound(Gone, 5, 70001)); // unknown course: 90, no pars

    ScorewellRecord undated71 = makeRound(Pine, 4, 0);
    undated71.DATE = QString();
    setStrokes(undated71, 1, 3);
    records.push_back(undated71);

    ScorewellRecord undated80 = makeRound(Pine, 4, 0);
    undated80.DATE = QString();
    for (int h = 1; h <= 8; ++h)
        setStrokes(undated80, h, 5);
    records.push_back(undated80);

    std::vector<RoundFacts> facts;
    RecordPosition position = 2;
    for (const ScorewellRecord& r : records)
        facts.push_back(RoundFacts::of(r, position++));
    return facts;
}

struct Expected {
    RecordPosition position;
    int day;
    int score;
    const char* overPar;
    int eagles, birdies, pars, bogeys, worse;
    const char* average5;
    const char* average20;
};

void expectTrend(const std::vector<RoundTrendPoint>& points, const std::vector<Expected>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RoundTrendPoint& p = points[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(testing::Message() << "point " << i << " (position " << e.position << ")");
        EXPECT_EQ(p.position, e.position);
        EXPECT_EQ(p.day, e.day);
        EXPECT_EQ(p.score, e.score);
        EXPECT_EQ(p.overPar.toString(2), QString::fromLatin1(e.overPar));
        EXPECT_EQ((std::array{p.eagles, p.birdies, p.pars, p.bogeys, p.worse}),
                  (std::array{e.eagles, e.birdies, e.pars, e.bogeys, e.worse}));
        EXPECT_EQ(p.average5.toString(2), QString::fromLatin1(e.average5));
        EXPECT_EQ(p.average20.toString(2), QString::fromLatin1(e.average20));
    }
}

TEST(RoundTrend, AllTabInDateOrderWithTiesAndUndatedRoundsByPosition) {
    const CourseTable courses({Oak, Pine});
    CoursePars pars = courses.coursePars();
    const std::vector<RoundFacts> rounds = fixtureRounds();
    const auto points = roundTrend(rounds, courses.list, pars, QStringLiteral("ALL"));
    // Scores in order 90 72 91 72 71 80:
    // last 5: 90, 162/2, 253/3 = 84.33, 325/4, 396/5, (72+91+72+71+80)/5;
    // last 20 differ only at the sixth: 476/6 = 79.33.
    expectTrend(points, {
                            {6, 70001, 90, "20.00", 0, 0, 0, 0, 0, "90.00", "90.00"},
                            {3, 70005, 72, "1.00", 1, 1, 13, 1, 1, "81.00", "81.00"},
                            {2, 70010, 91, "19.00", 0, 0, 0, 17, 1, "84.33", "84.33"},
                            {4, 70010, 72, "0.00", 0, 0, 18, 0, 0, "81.25", "81.25"},
                            {7, 0, 71, "-1.00", 0, 1, 17, 0, 0, "79.20", "79.20"},
                            {8, 0, 80, "8.00", 0, 0, 10, 8, 0, "77.20", "79.33"},
                        });

    const RoundTrendPoint& oak = points[1];
    EXPECT_EQ(oak.course, QStringLiteral("Oak Hills"));
    EXPECT_EQ(oak.tees, QStringLiteral("White"));
    EXPECT_EQ(oak.putts, 36);
    EXPECT_EQ(oak.greens, 5);
    EXPECT_EQ(oak.fairways, 7);
    EXPECT_EQ(oak.drive, 250);
    EXPECT_EQ(oak.penalties, 3);
}

TEST(RoundTrend, CourseTabHasOnlyItsRoundsAndItsOwnAverages) {
    const CourseTable courses({Oak, Pine});
    CoursePars pars = courses.coursePars();
    const std::vector<RoundFacts> rounds = fixtureRounds();
    // Trailing blanks in the tab's text do not matter.
    const auto points = roundTrend(rounds, courses.list, pars, QStringLiteral("Pine Valley  "));
    expectTrend(points, {
                            {2, 70010, 91, "19.00", 0, 0, 0, 17, 1, "91.00", "91.00"},
                            {4, 70010, 72, "0.00", 0, 0, 18, 0, 0, "81.50", "81.50"},
                            {7, 0, 71, "-1.00", 0, 1, 17, 0, 0, "78.00", "78.00"},
                            {8, 0, 80, "8.00", 0, 0, 10, 8, 0, "78.50", "78.50"},
                        });
    EXPECT_TRUE(roundTrend(rounds, courses.list, pars, QStringLiteral("Nowhere")).empty());
}

TEST(RoundTrend, AveragesOverFiveAndTwentyRoundHalfAwayFromZero) {
    // 21 rounds scoring 72 72 ... with one 73 first: the 20-round mean of
    // rounds 1..8 is 577/8 = 72.125 -> 72.13; the first leaves the 20-round
    // window at round 21 and the 5-round window at round 6.
    std::vector<RoundFacts> rounds;
    for (int i = 0; i < 21; ++i) {
        ScorewellRecord r = makeRound(Pine, 4, 70000 + i);
        if (i == 0) setStrokes(r, 1, 5);
        rounds.push_back(RoundFacts::of(r, 2 + i));
    }
    const CourseTable courses({Pine});
    CoursePars pars = courses.coursePars();
    const auto points = roundTrend(rounds, courses.list, pars, QStringLiteral("ALL"));
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[4].average5.toString(2), QStringLiteral("72.20"));
    EXPECT_EQ(points[5].average5.toString(2), QStringLiteral("72.00"));
    EXPECT_EQ(points[7].average20.toString(2), QStringLiteral("72.13"));
    EXPECT_EQ(points[19].average20.toString(2), QStringLiteral("72.05"));
    EXPECT_EQ(points[20].average20.toString(2), QStringLiteral("72.00"));
    // Each round knows how many are averaged with it, the charts draw an average from its full window.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i].number, static_cast<int>(i) + 1);
}

TEST(RoundTrend, ReadsEachCoursesParsOnce) {
    const CourseTable courses({Oak, Pine});
    int reads = 0;
    CoursePars pars([&](int index) {
        ++reads;
        return courses.pars.at(static_cast<std::size_t>(index));
    });
    const std::vector<RoundFacts> rounds = fixtureRounds();
    roundTrend(rounds, courses.list, pars, QStringLiteral("ALL"));
    EXPECT_EQ(reads, 2); // Gone Links is not listed and reads nothing
}

} // namespace
} // namespace scorewell::test
