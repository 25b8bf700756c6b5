#include "handicap/scoringrecord.h"
#include "handicapfixture.h"

#include <vector>

namespace scorewell::test {
namespace {

// Dates far apart sort on more than the lowest bits of the day number; a
// date shared by rounds keeps them in the order saved.
TEST(ScoringRecord, OrdersDatesFarApartAndKeepsTheSaveOrderOfADay) {
    const std::int32_t dates[] = {5000000, 1, 70000, 1, 4096, 2048, 70000, 4097};
    std::vector<HandicapRound> rounds;
    for (const std::int32_t date : dates)
        rounds.push_back(played(date, 0));
    rounds.push_back(played(std::nullopt, 0));
    const ScoringRecord r = buildScoringRecord(rounds);
    std::vector<std::size_t> order;
    for (const ScoringRow& row : r.rows)
        order.push_back(row.round);
    EXPECT_EQ(order, (std::vector<std::size_t>{1, 3, 5, 4, 7, 2, 6, 0, 8}));
}

// The record keeps the lowest of the last 20 scores in order as scores come
// and go and exceptional scores lower them; the index after each score is
// the one its 20 counted differentials give when worked out afresh.
TEST(ScoringRecord, EachIndexIsThatOfItsLast20CountedDifferentials) {
    const int overPar[] = {30, 28, 25, 27, 31, 22, 26, 24, 29, 23, 30, 21, 25, 27, 20, 26, 24, 28, 22,
                           25, 27, 10, 26, 24, 3,  29, 23, 25, 30, 21, 22, 26, 24, 28, 27, 25, 20, 23};
    std::vector<HandicapRound> rounds;
    for (std::size_t k = 0; k < std::size(overPar); ++k)
        rounds.push_back(played(Day + static_cast<std::int32_t>(k), overPar[k]));
    for (std::size_t k = 20; k <= rounds.size(); ++k) {
        SCOPED_TRACE(k);
        const ScoringRecord r = buildScoringRecord(std::span<const HandicapRound>(rounds).first(k));
        ASSERT_EQ(r.scores.size(), k);
        std::vector<Decimal> counted;
        for (std::size_t i = k - 20; i < k; ++i)
            counted.push_back(r.scores[i].counted());
        const IndexCalculation fresh = calculateIndex(counted, static_cast<int>(k), std::nullopt);
        EXPECT_EQ(str(r.calculation->calculated), str(fresh.calculated));
        EXPECT_EQ(r.calculation->lowest, fresh.lowest);
    }
    // The 10 over (12.6 below the index of 22.6) and the 3 over were
    // exceptional, so the windows above held reductions.
    const ScoringRecord all = buildScoringRecord(rounds);
    EXPECT_EQ(str(all.scores[21].exceptional()), "-2.0");
    EXPECT_EQ(str(all.scores[24].exceptional()), "-2.0");
}

} // namespace
} // namespace scorewell::test
