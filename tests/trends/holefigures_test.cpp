/*
 * Tests the averages, shares and penalty counts of single holes against figures worked out by
 * hand. Rows of HoleShot become records and then RoundFacts in roundsOf(), and figuresOf() hands
 * pointers to these to holeFigures() along with the pars. The resulting table is indexed from 0,
 * while each figure carries its hole number from 1. Averages are compared as text with two
 * decimals, so rounding is tested too.
 */
#include "trends/holefigures.h"
#include "trendsfixture.h"

namespace scorewell::test {
namespace {

// The tests fill this by position, so the order of the fields matters: {3, 2, true} is 3 strokes,
// 2 putts and a green hit. A hole with 0 strokes counts as not played.
struct HoleShot {
    int strokes = 0, putts = 0;
    bool green = false, fairway = false, water = false, oob = false, lost = false;
};

// Rounds from their first holes; the other holes stay unplayed.
std::vector<RoundFacts> roundsOf(const std::vector<std::vector<HoleShot>>& rounds) {
    std::vector<RoundFacts> out;
    for (const auto& holes : rounds) {
        ScorewellRecord r;
        for (std::size_t h = 0; h < holes.size(); ++h) {
            const HoleShot& s = holes[h];
            r.STROKES[h] = static_cast<std::int16_t>(s.strokes);
            r.HOLEPUTTS[h] = static_cast<std::int16_t>(s.putts);
            r.GREEN[h] = s.green;
            r.FAIRWAY[h] = s.fairway;
            r.WATER[h] = s.water;
            r.OOB[h] = s.oob;
            r.LOST[h] = s.lost;
        }
        // Positions start at 2 and grow by one, as out.size() is read before the new round goes
        // in.
        out.push_back(RoundFacts::of(r, static_cast<RecordPosition>(out.size() + 2)));
    }
    return out;
}

HoleTable figuresOf(const std::vector<RoundFacts>& rounds, const PerHole<std::uint8_t>& pars) {
    // These point into `rounds`, which must not be resized or destroyed before holeFigures()
    // returns.
    std::vector<const RoundFacts*> pointers;
    for (const RoundFacts& r : rounds)
        pointers.push_back(&r);
    return holeFigures(pointers, pars);
}

TEST(HoleFigures, AveragesSharesAndPenaltiesPerHole) {
    // Holes 1 to 4 are par 3, par 5, without par, par 4.
    const PerHole<std::uint8_t> pars = {3, 5, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    // In the second round hole 2 has 2 putts but no strokes, which shows that the strokes decide
    // whether a hole counts.
    const auto rounds = roundsOf({
        {{3, 2, true}, {6, 3, false, false, false, true, true}, {5, 2, false, false, true}, {3, 1}},
        {{4, 1, false, true}, {0, 2}, {4, 0}, {4, 2}},
        {{2, 1, true}, {0}, {0}, {3, 1, true, true}},
    });
    const HoleTable table = figuresOf(rounds, pars);

    struct Row {
        int par, rounds;
        const char *strokes, *overPar, *putts, *greens, *fairways;
        int penalties;
    };
    const Row expected[] = {
        // 9/3; 4/3 putts; greens 2 of 3, fairways 1 of 3
        {3, 3, "3.00", "0.00", "1.33", "66.67", "33.33", 0},
        // played once: the unplayed holes' putts do not count
        {5, 1, "6.00", "1.00", "3.00", "0.00", "0.00", 2},
        // no par: no average over par
        {0, 2, "4.50", "", "1.00", "0.00", "0.00", 1},
        // 10/3 = 3.33, (10 - 12)/3 = -0.67
        {4, 3, "3.33", "-0.67", "1.33", "33.33", "33.33", 0},
        // nobody played it
        {4, 0, "0.00", "", "0.00", "0.00", "0.00", 0},
    };
    for (int h = 0; h < 5; ++h) {
        SCOPED_TRACE(testing::Message() << "hole " << h + 1);
        const HoleFigure& f = table[static_cast<std::size_t>(h)];
        const Row& e = expected[h];
        EXPECT_EQ(f.hole, h + 1);
        EXPECT_EQ(f.par, e.par);
        EXPECT_EQ(f.rounds, e.rounds);
        EXPECT_EQ(f.averageStrokes.toString(2), QString::fromLatin1(e.strokes));
        // A missing average becomes a null QString, which compares equal to the empty text in the
        // table.
        EXPECT_EQ(f.averageOverPar ? f.averageOverPar->toString(2) : QString(),
                  QString::fromLatin1(e.overPar));
        EXPECT_EQ(f.averagePutts.toString(2), QString::fromLatin1(e.putts));
        EXPECT_EQ(f.greenShare.toString(2), QString::fromLatin1(e.greens));
        EXPECT_EQ(f.fairwayShare.toString(2), QString::fromLatin1(e.fairways));
        EXPECT_EQ(f.penalties, e.penalties);
    }
}

TEST(HoleFigures, HalfHundredthsRoundAwayFromZero) {
    // Eight rounds on a par 4: seven 4s and a 3 give -1/8 = -0.125 over par
    // and 31/8 = 3.875 strokes; one green in eight is 12.5 %.
    std::vector<std::vector<HoleShot>> holes(8, {{4, 2}});
    // This round also makes the putts uneven: 7 * 2 + 1 = 15, and 15/8 = 1.875 becomes 1.88.
    holes[0][0] = {3, 1, true};
    PerHole<std::uint8_t> pars{};
    pars.fill(4);
    // The rounds and the table are temporaries that end with this statement, so f is a copy.
    const HoleFigure f = figuresOf(roundsOf(holes), pars)[0];
    EXPECT_EQ(f.averageOverPar->toString(2), QStringLiteral("-0.13"));
    EXPECT_EQ(f.averageStrokes.toString(2), QStringLiteral("3.88"));
    EXPECT_EQ(f.averagePutts.toString(2), QStringLiteral("1.88"));
    EXPECT_EQ(f.greenShare.toString(2), QStringLiteral("12.50"));
}

} // namespace
} // namespace scorewell::test
