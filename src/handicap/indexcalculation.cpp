#include "handicap/indexcalculation.h"

#include "handicap/roundhalfup.h"

#include <algorithm>
#include <vector>

namespace scorewell {

namespace {

const Decimal MaximumIndex = Decimal::fromMantissa(540, 1);
const Decimal SoftCapFrom = Decimal::fromMantissa(30, 1);
const Decimal HardCapAt = Decimal::fromMantissa(50, 1);

} // namespace

LowestScores lowestScoresFor(int scores) {
    const Decimal none;
    if (scores <= 3) return {1, Decimal(-2)};
    if (scores == 4) return {1, Decimal(-1)};
    if (scores == 5) return {1, none};
    if (scores == 6) return {2, Decimal(-1)};
    if (scores <= 8) return {2, none};
    if (scores <= 11) return {3, none};
    if (scores <= 14) return {4, none};
    if (scores <= 16) return {5, none};
    if (scores <= 18) return {6, none};
    if (scores == 19) return {7, none};
    return {8, none};
}

IndexCalculation calculateIndex(std::span<const Decimal> recent, int scores,
                                const std::optional<Decimal>& low) {
    IndexCalculation c;
    c.scores = scores;
    c.considered = static_cast<int>(recent.size());
    const LowestScores lowest = lowestScoresFor(scores);
    c.lowest = std::min(lowest.count, c.considered);
    c.adjustment = lowest.adjustment;

    std::vector<Decimal> sorted(recent.begin(), recent.end());
    std::partial_sort(sorted.begin(), sorted.begin() + c.lowest, sorted.end());
    Decimal sum;
    for (int i = 0; i < c.lowest; ++i)
        sum += sorted[i];
    c.average = c.lowest > 0 ? sum / Decimal(c.lowest) : Decimal();
    c.calculated = roundHalfUp(c.average + c.adjustment, 1);
    if (c.calculated > MaximumIndex) {
        c.atMaximum = true;
        c.calculated = MaximumIndex;
    }
    c.index = c.calculated;
    if (scores < RecentScores || !low) return c;

    c.low = low;
    const Decimal softFrom = *low + SoftCapFrom;
    const Decimal hardAt = *low + HardCapAt;
    if (c.calculated <= softFrom) return c;
    const Decimal soft = roundHalfUp(softFrom + (c.calculated - softFrom) / Decimal(2), 1);
    c.cap = soft > hardAt ? IndexCap::Hard : IndexCap::Soft;
    c.index = std::min(soft, hardAt);
    return c;
}

} // namespace scorewell
