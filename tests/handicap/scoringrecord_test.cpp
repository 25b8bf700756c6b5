/*
 * Runs buildScoringRecord over short lists of rounds and compares the record it returns one column
 * at a time. The record has a row for each round, in date order, whether it counts or not, and a
 * separate list of scores, where an eighteen is one score and two nines join into one. Every score
 * is measured against the index that the scores before it produced, so the order and the dates of
 * the rounds decide the results. The tests go from ordering and pairing to hole limits,
 * exceptional scores and the caps on the index.
 */
#include "handicap/scoringrecord.h"
#include "handicapfixture.h"

#include <vector>

namespace scorewell::test {
namespace {

std::string text(const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string("none");
}
std::string text(const std::optional<Decimal>& v) {
    return str(v);
}
std::string text(const QString& v) {
    return v.toStdString();
}
// A plain int passed to text would convert to bool and land here, giving "1" for a gross of 73.
// That is why callers wrap such a field in std::optional<int>.
std::string text(bool v) {
    return v ? "1" : "0";
}

// Calls field on each row in record order and turns the result into text through the overload for
// its type, so one comparison covers a whole column, empty values included.
template <class Field> std::vector<std::string> column(const ScoringRecord& record, Field field) {
    std::vector<std::string> out;
    for (const ScoringRow& row : record.rows)
        out.push_back(text(field(row)));
    return out;
}

using Strings = std::vector<std::string>;

// Undated rounds go last, and the three rounds of Day + 10 stay in the order saved. Round 6 is
// both not for handicap and without a tee, round 7 both undated and not for handicap; each shows
// one reason, with the missing date ahead of the player's choice and that ahead of the rating.
TEST(ScoringRecord, ListsRoundsByDateThenSaveOrderWithTheFirstReason) {
    std::vector<HandicapRound> rounds;
    rounds.push_back(played(Day + 10, 5)); // 0
    rounds.push_back(played(std::nullopt, 0));
    rounds.back().pcc = 2;
    rounds.push_back(played(Day + 5, 3));
    rounds.back().notForHandicap = true;
    rounds.push_back(played(Day + 10, 2));
    rounds.back().tee.found = false;
    rounds.push_back(played(Day + 1, 1)); // 4
    rounds.back().tee.rating = Decimal();
    rounds.push_back(played(Day + 3, 0));
    rounds.back().strokes[8] = 0;
    rounds.push_back(played(Day + 10, 0));
    rounds.back().notForHandicap = true;
    rounds.back().tee.found = false;
    rounds.push_back(played(std::nullopt, 0)); // 7
    rounds.back().notForHandicap = true;
    rounds.push_back(played(Day + 2, 0, PlayedHoles::FrontNine));
    // A tenth hole on a front nine makes it 10 holes, neither a nine nor an eighteen, so the round
    // does not count.
    rounds.back().strokes[9] = 5;

    const ScoringRecord r = buildScoringRecord(rounds);
    Strings order;
    for (const ScoringRow& row : r.rows)
        order.push_back(std::to_string(row.round));
    EXPECT_EQ(order, (Strings{"4", "8", "5", "2", "0", "3", "6", "1", "7"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return reasonText(row.reason); }),
              (Strings{"course not rated", "holes played", "holes played", "not for handicap", "",
                       "course not rated", "not for handicap", "no date", "no date"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.holesText(); }),
              (Strings{"18", "10", "17", "18", "18", "18", "18", "18", "18"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return std::optional<int>(row.gross); }),
              (Strings{"73", "41", "68", "75", "77", "74", "72", "72", "72"}));
    // The row of round 1: a round that does not count still shows its PCC.
    EXPECT_EQ(r.rows[7].pcc, 2);

    // Only the round that counts carries its measurements.
    const Strings onlyTheFifth{"none", "none", "none", "none", "5.0", "none", "none", "none", "none"};
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.differential; }), onlyTheFifth);
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.scoreDifferential; }), onlyTheFifth);
    const ScoringRow& counted = r.rows[4];
    EXPECT_EQ(counted.adjusted, 77);
    EXPECT_EQ(str(counted.courseRating), "72.0");
    EXPECT_EQ(counted.slope, 113);
    EXPECT_EQ(str(counted.reduction), "0.0");
    // The round marked not for handicap has a good tee and 18 holes, yet its derived values stay
    // empty.
    EXPECT_FALSE(r.rows[3].adjusted || r.rows[3].courseRating || r.rows[3].slope || r.rows[3].reduction);
    EXPECT_EQ(r.scores.size(), 1u);
    EXPECT_FALSE(r.index);
}

// The front nine of Day + 1 waits past an eighteen and joins the back nine of Day + 4: 5.0 + 3.0 =
// 8.0, credited to the later row. That makes three scores only on Day + 5, which is when the first
// index appears.
TEST(ScoringRecord, NinesPairAcrossAnEighteenAndALoneNineChangesNothing) {
    std::vector<HandicapRound> rounds;
    rounds.push_back(played(Day + 1, 5, PlayedHoles::FrontNine));
    rounds.push_back(played(Day + 2, 10));
    rounds.push_back(played(Day + 3, 2, PlayedHoles::FrontNine));
    rounds.back().notForHandicap = true; // pairs with nothing
    rounds.push_back(played(Day + 4, 3, PlayedHoles::BackNine));
    rounds.push_back(played(Day + 5, 12));
    rounds.push_back(played(Day + 6, 1, PlayedHoles::BackNine));

    const ScoringRecord r = buildScoringRecord(rounds);
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.differential; }),
              (Strings{"5.0", "10.0", "none", "3.0", "12.0", "1.0"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.scoreDifferential; }),
              (Strings{"none", "10.0", "none", "8.0", "12.0", "none"}));
    // The lowest of 10.0, 8.0 and 12.0, less 2.0; the last nine waits and changes nothing.
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.index; }),
              (Strings{"none", "none", "none", "none", "6.0", "6.0"}));
    // The mark sits on the row that completes the score; row 0, the first half of the same score,
    // stays unmarked.
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.used; }),
              (Strings{"0", "0", "0", "1", "0", "0"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.courseHandicap; }),
              (Strings{"none", "none", "none", "none", "none", "3"})); // half of 6.0 on a nine
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.holesText(); }),
              (Strings{"F9", "18", "F9", "B9", "18", "B9"}));
    EXPECT_EQ(r.rows[0].adjusted, 41);
    EXPECT_EQ(str(r.rows[0].courseRating), "36.0");
    ASSERT_EQ(r.scores.size(), 3u);
    // Score 1 is the joined pair: row is the nine that completed it and firstNineRow the one that
    // waited. Both count rows of the record, not rounds of the input.
    EXPECT_EQ(r.scores[1].firstNineRow, 0u);
    EXPECT_EQ(r.scores[1].row, 3u);
    EXPECT_EQ(r.waitingNine, 5u);
    EXPECT_EQ(str(r.index), "6.0");
}

// All four rounds adjust to 77 by different limits. In the first three the 12 on hole 1 is held to
// 9, so 80 becomes 77. In the fourth, at course handicap 3, hole 1 is held to 6 and hole 4, which
// receives a stroke, to 7: 88 - 6 - 5 = 77.
TEST(ScoringRecord, NetDoubleBogeyStartsWithTheFirstIndex) {
    std::vector<HandicapRound> rounds;
    for (int k = 1; k <= 4; ++k) {
        rounds.push_back(played(Day + k, 0));
        rounds.back().strokes[0] = 12; // stroke index 7
    }
    rounds.back().strokes[3] = 12; // stroke index 1
    const ScoringRecord r = buildScoringRecord(rounds);
    // Par + 5 until the index of 3.0 (5.0 less 2.0); then par + 2, + 1 on the three hardest holes.
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.adjusted; }),
              (Strings{"77", "77", "77", "77"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return std::optional<int>(row.gross); }),
              (Strings{"80", "80", "80", "88"}));
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.courseHandicap; }),
              (Strings{"none", "none", "none", "3"}));
}

TEST(ScoringRecord, ExceptionalScoresReduceFromSevenAndTenBelowTheIndex) {
    const struct {
        const char* rating; // of the fourth round's tee
        int overPar;
        const char* reduction;
        const char* index;
    } cases[] = {
        {"71.9", 11, "0.0", "10.1"}, // 11.1: 6.9 below 18.0
        {"72.0", 11, "-1.0", "9.0"}, // 11.0: 7.0 below
        {"71.9", 8, "-1.0", "6.1"},  // 8.1: 9.9 below
        {"72.0", 8, "-2.0", "5.0"},  // 8.0: 10.0 below
    };
    for (const auto& c : cases) {
        std::vector<HandicapRound> rounds;
        for (int k = 1; k <= 3; ++k)
            rounds.push_back(played(Day + k, 20)); // index 18.0
        rounds.push_back(played(Day + 4, c.overPar));
        rounds.back().tee.rating = dec(c.rating);
        const ScoringRecord r = buildScoringRecord(rounds);
        // The reduction falls on all four scores, the exceptional one included.
        EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.reduction; }), Strings(4, c.reduction))
            << c.rating << " " << c.overPar;
        EXPECT_EQ(str(r.scores[3].exceptional()), c.reduction);
        EXPECT_EQ(str(r.index), c.index);
    }

    // No index before the third score, so nothing is exceptional yet.
    const std::vector<HandicapRound> early{played(Day + 1, 30), played(Day + 2, 30), played(Day + 3, 5)};
    // The 5.0 is 25 below the scores before it, but two scores give no index to compare it with.
    const ScoringRecord r = buildScoringRecord(early);
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.reduction; }), Strings(3, "0.0"));
}

// After the 21st score the window holds one 8.0 and nineteen 18.0s, and the lowest eight average
// 16.75, rounded up to 16.8. The 22nd, 9.0, is compared with that 16.8 and not with the earlier
// 20.0, so it takes 1.0 and not 2.0.
TEST(ScoringRecord, ReductionsAddUpOnTheNineteenScoresBefore) {
    std::vector<HandicapRound> rounds;
    for (int k = 1; k <= 20; ++k)
        rounds.push_back(played(Day + k, 20)); // index 20.0
    rounds.push_back(played(Day + 21, 10));    // 10.0 below: -2.0 on scores 2 to 21, index 16.8
    rounds.push_back(played(Day + 22, 9));     // 7.8 below: -1.0 on scores 3 to 22
    const ScoringRecord r = buildScoringRecord(rounds);

    // Score 1 was outside both windows, score 2 only in the first, scores 3 to 21 in both, and
    // score 22 only in its own.
    Strings reductions{"0.0", "-2.0"};
    reductions.insert(reductions.end(), 19, "-3.0");
    reductions.push_back("-1.0");
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.reduction; }), reductions);
    EXPECT_EQ(str(r.rows[20].index), "16.8");
    // Scores 3 to 22 less their reductions: 7.0, 8.0 and the oldest six of the 17.0s.
    EXPECT_EQ(str(r.index), "14.6");
    Strings used(22, "0");
    // Among equal differentials the older ones are taken, hence rows 2 to 7 beside the two
    // exceptional scores.
    for (int row : {2, 3, 4, 5, 6, 7, 20, 21})
        used[row] = std::string("1"); // a move: GCC 12 warns wrongly on assigning the literal
    EXPECT_EQ(column(r, [](const ScoringRow& row) { return row.used; }), used);
    EXPECT_FALSE(r.scores[1].recent);
    EXPECT_TRUE(r.scores[2].recent);
    // The low index is none before the 20th score, then 18.0 (after the third) until
    // the 21st brings the index down to 16.8.
    EXPECT_EQ(str(r.rows[18].lowIndex), "none");
    EXPECT_EQ(str(r.rows[19].lowIndex), "18.0");
    EXPECT_EQ(str(r.rows[20].lowIndex), "18.0");
    EXPECT_EQ(str(r.lowIndex), "16.8");
}

// Three scores of 2.0 (the third gives an index of 0.0), sixteen of 30.0
// (indexes 1.0 to 18.0), then a 20th of 30.0 on day `Last` that calculates
// to 19.5.
constexpr std::int32_t Last = Day + 1000;

// The record is sorted by date, so laterScoresFrom + 4 must come after thirdScoreDate and
// laterScoresFrom + 19 before Last; otherwise the indexes listed above would not come about.
std::vector<HandicapRound> capRounds(std::int32_t thirdScoreDate, std::int32_t laterScoresFrom) {
    std::vector<HandicapRound> rounds;
    rounds.push_back(played(thirdScoreDate - 2, 2));
    rounds.push_back(played(thirdScoreDate - 1, 2));
    rounds.push_back(played(thirdScoreDate, 2));
    for (int k = 4; k <= 19; ++k)
        rounds.push_back(played(laterScoresFrom + k, 30));
    rounds.push_back(played(Last, 30));
    return rounds;
}

// The year includes the day of the round itself: an index from Last - 364 still counts and one
// from Last - 365 does not. In the second case the lowest left is the 1.0 after the fourth score,
// so 19.5 is held to 1.0 + 5.0 = 6.0. Without an index in the year there is nothing to cap
// against.
TEST(ScoringRecord, CapsMeasureAgainstTheLowIndexOfTheLast365Days) {
    const struct {
        const char* what;
        std::int32_t thirdScoreDate;
        std::int32_t laterScoresFrom;
        const char* low;
        IndexCap cap;
        const char* index;
    } cases[] = {
        {"0.0 on the 365th day", Last - 364, Last - 300, "0.0", IndexCap::Hard, "5.0"},
        {"0.0 a day too early, 1.0 after the 4th", Last - 365, Last - 300, "1.0", IndexCap::Hard, "6.0"},
        {"no index in the year", Last - 1000, Last - 900, "none", IndexCap::None, "19.5"},
    };
    for (const auto& c : cases) {
        const ScoringRecord r = buildScoringRecord(capRounds(c.thirdScoreDate, c.laterScoresFrom));
        ASSERT_EQ(r.rows.size(), 20u);
        EXPECT_EQ(str(r.rows[18].index), "18.0") << c.what;
        // The 19th score gives 18.0, far above the earlier 0.0, and is still not capped: there is
        // no low index before the 20th score.
        EXPECT_EQ(r.rows[18].cap, IndexCap::None) << c.what;
        EXPECT_EQ(str(r.rows[19].lowIndex), c.low) << c.what;
        EXPECT_EQ(r.rows[19].cap, c.cap) << c.what;
        EXPECT_EQ(str(r.index), c.index) << c.what;
        // The cap changes the index and leaves the calculated value alone: (3 x 2.0 + 5 x 30.0) /
        // 8 = 19.5.
        EXPECT_EQ(str(r.calculation->calculated), "19.5") << c.what;
    }
}

} // namespace
} // namespace scorewell::test
