/*
 * Checks the arithmetic of a single round, one step at a time: rounding, the rating of the holes
 * played, the course handicap, the strokes each hole receives, the adjusted gross and the score
 * differential. The steps build on each other, as adjustedGross takes the TeeRating that
 * teeRatingFor returns and limits each hole by the strokes received there. Most expected values
 * sit on or next to a rounding tie or a limit, so a change of direction or of order shows.
 */
#include "handicap/adjustedgross.h"
#include "handicap/coursehandicap.h"
#include "handicap/roundhalfup.h"
#include "handicap/scoredifferential.h"
#include "handicap/strokesreceived.h"
#include "handicapfixture.h"

#include <vector>

namespace scorewell::test {
namespace {

// A tie goes up, so -1.55 gives -1.5, while -1.56 lies past the tie and gives -1.6. Comparing text
// also pins the form: -0.05 must come out as "0", without a minus sign or a padded decimal.
TEST(RoundHalfUp, RoundsAHalfTowardPlusInfinity) {
    const struct {
        const char* in;
        int places;
        const char* out;
    } cases[] = {{"1.55", 1, "1.6"},  {"-1.55", 1, "-1.5"}, {"-1.56", 1, "-1.6"}, {"-1.54", 1, "-1.5"},
                 {"2.5", 0, "3"},     {"-2.5", 0, "-2"},    {"-0.05", 1, "0"},    {"-0.06", 1, "-0.1"},
                 {"12.3", 1, "12.3"}, {"7", 1, "7"},        {"0.04999", 1, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfUp(dec(c.in), c.places).toString().toStdString(), c.out) << c.in;
}

// The front nine has no values of its own here, so it takes half of 72.5 and the slope of the
// eighteen; the back nine has both and uses them. Par is summed over the holes played: 37 and 36
// make 73.
TEST(TeeRating, NinesUseTheirOwnValuesOrHalfTheEighteen) {
    HandicapTee tee = plainTee();
    tee.rating = dec("72.5");
    tee.slope = 125;
    tee.par[0] = 5; // front par 37
    tee.backRating = dec("35.8");
    tee.backSlope = 118;
    const struct {
        PlayedHoles holes;
        const char* rating;
        int slope;
        int par;
    } cases[] = {{PlayedHoles::Eighteen, "72.5", 125, 73},
                 {PlayedHoles::FrontNine, "36.3", 125, 37}, // 36.25 rounded half up
                 {PlayedHoles::BackNine, "35.8", 118, 36}};
    for (const auto& c : cases) {
        const auto r = teeRatingFor(tee, c.holes);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->rating, dec(c.rating));
        EXPECT_EQ(r->slope, c.slope);
        EXPECT_EQ(r->par, c.par);
    }
    // Three ways to have no rating: holes that form neither an eighteen nor a nine, a rating of
    // zero, and a tee that was not found even though its values are good.
    EXPECT_FALSE(teeRatingFor(tee, PlayedHoles::Other));
    tee.rating = Decimal();
    EXPECT_FALSE(teeRatingFor(tee, PlayedHoles::Eighteen));
    tee = plainTee();
    tee.found = false;
    EXPECT_FALSE(teeRatingFor(tee, PlayedHoles::FrontNine));
}

// The unrounded sum is index x slope / 113 plus rating less par, and it is rounded once at the
// end. Rounding the parts first could shift the result by a stroke. A nine uses half the index.
TEST(CourseHandicap, RoundsHalfUpFromIndexSlopeRatingAndPar) {
    const struct {
        PlayedHoles holes;
        const char* rating;
        int slope;
        const char* index;
        int expected;
    } cases[] = {
        {PlayedHoles::Eighteen, "73.4", 130, "10.0", 13}, // 11.504 + 1.4
        {PlayedHoles::Eighteen, "72.5", 113, "5.0", 6},   // 5.5 up
        {PlayedHoles::Eighteen, "71.5", 113, "-1.0", -1}, // -1.5 up, not -2
        {PlayedHoles::Eighteen, "70.0", 113, "-2.4", -4}, // -4.4
        {PlayedHoles::Eighteen, "72.0", 113, "54.0", 54},
        {PlayedHoles::FrontNine, "73.4", 130, "10.0", 6}, // 5 x 130 / 113 + (36.7 - 36) = 6.45
        {PlayedHoles::BackNine, "72.0", 113, "-3.0", -1}, // -1.5 up
    };
    for (const auto& c : cases) {
        HandicapTee tee = plainTee();
        tee.rating = dec(c.rating);
        tee.slope = c.slope;
        EXPECT_EQ(courseHandicap(tee, c.holes, dec(c.index)), c.expected) << c.rating << " " << c.index;
    }
    HandicapTee unrated = plainTee();
    unrated.rating = Decimal();
    EXPECT_FALSE(courseHandicap(unrated, PlayedHoles::Eighteen, Decimal(10)));
}

// Scans all 18 holes, not just those played, so a stroke wrongly given outside the nine appears in
// the list and fails the comparison. Returns hole numbers counted from 1.
std::vector<int> holesWith(const HoleNumbers& received, int strokes) {
    std::vector<int> holes;
    for (int i = 0; i < HandicapHoles; ++i)
        if (received[i] == strokes) holes.push_back(i + 1);
    return holes;
}

// Every played hole gets the whole share and the remainder goes by stroke index: 20 over 18 holes
// is 1 each and a second on the two hardest, 4 and 13. A plus handicap gives strokes back from the
// easiest, 15 and 6. On a nine the ranking is among its own holes, so 12 is 1 each and 3 more.
// Without stroke indexes the hole order stands in for them.
TEST(StrokesReceived, GoesToTheHardestHolesAndBackFromTheEasiest) {
    HandicapTee noIndex = plainTee();
    noIndex.strokeIndex.reset();
    HandicapTee partIndex = plainTee();
    (*partIndex.strokeIndex)[3] = 0; // hole 4, otherwise the hardest
    const struct {
        const char* what;
        HandicapTee tee;
        PlayedHoles holes;
        int courseHandicap;
        int everyHole;
        int extra; // on the holes listed
        std::vector<int> extraHoles;
    } cases[] = {
        {"20 over 18", plainTee(), PlayedHoles::Eighteen, 20, 1, 2, {4, 13}},
        {"plus 2 over 18", plainTee(), PlayedHoles::Eighteen, -2, 0, -1, {6, 15}},
        {"plus 20 over 18", plainTee(), PlayedHoles::Eighteen, -20, -1, -2, {6, 15}},
        {"3 on the front", plainTee(), PlayedHoles::FrontNine, 3, 0, 1, {2, 4, 7}},
        {"plus 1 on the back", plainTee(), PlayedHoles::BackNine, -1, 0, -1, {15}},
        {"12 on the back", plainTee(), PlayedHoles::BackNine, 12, 1, 2, {11, 13, 16}},
        {"5, no stroke index", noIndex, PlayedHoles::Eighteen, 5, 0, 1, {1, 2, 3, 4, 5}},
        {"plus 2 back nine, no index", noIndex, PlayedHoles::BackNine, -2, 0, -1, {17, 18}},
        {"3, hole 4 without an index", partIndex, PlayedHoles::Eighteen, 3, 0, 1, {2, 11, 13}},
        {"plus 1, hole 4 without an index", partIndex, PlayedHoles::Eighteen, -1, 0, -1, {4}},
    };
    for (const auto& c : cases) {
        const HoleNumbers received = strokesReceived(c.tee, c.holes, c.courseHandicap);
        EXPECT_EQ(holesWith(received, c.extra), c.extraHoles) << c.what;
        const int first = firstHoleIndex(c.holes);
        for (int i = 0; i < HandicapHoles; ++i) {
            // Holes not listed must hold the even share if they were played and 0 if they were
            // not.
            const bool played = i >= first && i < first + holeCountOf(c.holes);
            if (received[i] != c.extra) {
                EXPECT_EQ(received[i], played ? c.everyHole : 0) << c.what << " hole " << i + 1;
            }
        }
    }
}

// Without an index a par 4 is held to 9. With one the limit is par + 2 + strokes received, so at
// course handicap 20 hole 1 stops at 7 and hole 4, with two strokes, at 8. At plus 2 hole 6 gives
// a stroke back, and its 6 is cut to 5.
TEST(AdjustedGross, HoldsHolesToParPlusFiveThenToNetDoubleBogey) {
    const HandicapTee tee = plainTee();
    const TeeRating rating = *teeRatingFor(tee, PlayedHoles::Eighteen);
    HoleNumbers strokes{};
    strokes.fill(4);
    strokes[0] = 12;
    strokes[3] = 12; // stroke index 1
    strokes[5] = 6;  // stroke index 17
    const struct {
        const char* what;
        std::optional<Decimal> index;
        int expected;
    } cases[] = {
        {"no index: 9 and 9", std::nullopt, 4 * 15 + 9 + 9 + 6},
        {"course handicap 3: 6, 7 and 6", Decimal(3), 4 * 15 + 6 + 7 + 6},
        {"course handicap 20: 7, 8 and 6", Decimal(20), 4 * 15 + 7 + 8 + 6},
        {"plus 2: 6, 6 and 5", Decimal(-2), 4 * 15 + 6 + 6 + 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adjustedGross(strokes, tee, rating, c.index), c.expected) << c.what;

    // A nine counts its own holes, with half the index: course handicap 2 on holes 4 and 2.
    HoleNumbers back = strokes;
    for (int i = 0; i < 9; ++i)
        back[i] = 0;
    // Holes 13 and 11 each receive one stroke, so both 9s are held to 4 + 2 + 1 = 7; the other
    // seven holes stay at 4.
    back[12] = 9; // stroke index 2
    back[10] = 9; // stroke index 4
    const TeeRating nine = *teeRatingFor(tee, PlayedHoles::BackNine);
    EXPECT_EQ(adjustedGross(back, tee, nine, Decimal(4)), 4 * 7 + 7 + 7);
}

// The differential is (adjusted - rating - PCC) x 113 / slope, rounded once. For the second case
// 85 - 71.3 - 1 = 12.7, and 12.7 x 113 / 128 = 11.21. On the front nine 45 - 36 - 0.5 = 8.5.
TEST(ScoreDifferential, RoundsHalfUpAndHalvesThePccOnANine) {
    const struct {
        PlayedHoles holes;
        const char* rating;
        int slope;
        int adjusted;
        int pcc;
        const char* expected;
    } cases[] = {
        {PlayedHoles::Eighteen, "72.0", 113, 85, 0, "13.0"},
        {PlayedHoles::Eighteen, "71.3", 128, 85, 1, "11.2"}, // 11.2117...
        {PlayedHoles::Eighteen, "72.5", 150, 80, 0, "5.7"},  // 5.65
        {PlayedHoles::Eighteen, "72.5", 150, 65, 0, "-5.6"}, // -5.65
        {PlayedHoles::Eighteen, "72.0", 113, 70, -1, "-1.0"},
        {PlayedHoles::FrontNine, "36.0", 113, 45, 1, "8.5"}, // PCC counts half
        {PlayedHoles::BackNine, "35.0", 150, 28, 1, "-5.6"}, // -7.5 x 113 / 150
    };
    for (const auto& c : cases) {
        TeeRating r;
        r.holes = c.holes;
        r.rating = dec(c.rating);
        r.slope = c.slope;
        EXPECT_EQ(scoreDifferential(c.adjusted, r, c.pcc).toString(1).toStdString(), c.expected)
            << c.rating << " " << c.adjusted;
    }
}

} // namespace
} // namespace scorewell::test
