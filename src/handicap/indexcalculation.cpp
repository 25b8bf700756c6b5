/*
 * Wraps the integer calculation in tenths for callers that work with Decimal: values are converted
 * on the way in, and the finished result on the way out.
 */
#include "handicap/indexcalculation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace scorewell {

LowestScores lowestScoresFor(int scores) {
    const detail::LowestTenths lowest = detail::lowestTenthsFor(scores);
    return {lowest.count, decimalOf(lowest.adjustment)};
}

IndexCalculation decimalsOf(const IndexTenths& t) {
    IndexCalculation c;
    c.scores = t.scores;
    c.considered = t.considered;
    c.lowest = t.lowest;
    c.adjustment = decimalOf(t.adjustment);
    // Divided from the sum, not taken from the rounded index: 1003 tenths over 8 scores average
    // 12.5375, while `calculated` is 12.5.
    c.average = t.lowest > 0 ? decimalOf(t.sumOfLowest) / Decimal(t.lowest) : Decimal();
    c.atMaximum = t.atMaximum;
    c.calculated = decimalOf(t.calculated);
    if (t.low) c.low = decimalOf(*t.low);
    c.cap = t.cap;
    c.index = decimalOf(t.index);
    return c;
}

IndexCalculation calculateIndex(std::span<const Decimal> recent, int scores,
                                const std::optional<Decimal>& low) {
    std::vector<Tenths> counted(recent.size());
    std::transform(recent.begin(), recent.end(), counted.begin(),
                   [](const Decimal& d) { return tenthsOf(d); });
    // calculateIndexOfSorted() sums the first few entries as the lowest, so the order matters;
    // sorting the copy leaves the caller's oldest-first list alone.
    std::sort(counted.begin(), counted.end());
    std::optional<Tenths> lowTenths;
    if (low) lowTenths = tenthsOf(*low);
    return decimalsOf(calculateIndexOfSorted(counted, scores, lowTenths));
}

} // namespace scorewell
