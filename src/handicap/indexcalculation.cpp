#include "handicap/indexcalculation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace scorewell {

namespace {

constexpr Tenths MaximumIndex = 540;
constexpr Tenths SoftCapFrom = 30;
constexpr Tenths HardCapAt = 50;

struct LowestTenths {
    int count;
    Tenths adjustment;
};

LowestTenths lowestTenthsFor(int scores) {
    if (scores <= 3) return {1, -20};
    if (scores == 4) return {1, -10};
    if (scores == 5) return {1, 0};
    if (scores == 6) return {2, -10};
    if (scores <= 8) return {2, 0};
    if (scores <= 11) return {3, 0};
    if (scores <= 14) return {4, 0};
    if (scores <= 16) return {5, 0};
    if (scores <= 18) return {6, 0};
    if (scores == 19) return {7, 0};
    return {8, 0};
}

} // namespace

LowestScores lowestScoresFor(int scores) {
    const LowestTenths lowest = lowestTenthsFor(scores);
    return {lowest.count, decimalOf(lowest.adjustment)};
}

IndexTenths calculateIndexOfSorted(std::span<const Tenths> sortedRecent, int scores,
                                   std::optional<Tenths> low) {
    IndexTenths c;
    c.scores = scores;
    c.considered = static_cast<int>(sortedRecent.size());
    const LowestTenths lowest = lowestTenthsFor(scores);
    c.lowest = std::min(lowest.count, c.considered);
    c.adjustment = lowest.adjustment;
    c.sumOfLowest = std::accumulate(sortedRecent.begin(), sortedRecent.begin() + c.lowest, Tenths{0});
    // Round half up of sum / n + adjustment, as one quotient.
    c.calculated =
        c.lowest > 0 ? quotientHalfUp(c.sumOfLowest + c.adjustment * c.lowest, c.lowest) : c.adjustment;
    if (c.calculated > MaximumIndex) {
        c.atMaximum = true;
        c.calculated = MaximumIndex;
    }
    c.index = c.calculated;
    if (scores < RecentScores || !low) return c;

    c.low = low;
    const Tenths softFrom = *low + SoftCapFrom;
    const Tenths hardAt = *low + HardCapAt;
    if (c.calculated <= softFrom) return c;
    // softFrom + (calculated - softFrom) / 2, rounded half up.
    const Tenths soft = quotientHalfUp(softFrom + c.calculated, 2);
    c.cap = soft > hardAt ? IndexCap::Hard : IndexCap::Soft;
    c.index = std::min(soft, hardAt);
    return c;
}

IndexCalculation decimalsOf(const IndexTenths& t) {
    IndexCalculation c;
    c.scores = t.scores;
    c.considered = t.considered;
    c.lowest = t.lowest;
    c.adjustment = decimalOf(t.adjustment);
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
    std::sort(counted.begin(), counted.end());
    std::optional<Tenths> lowTenths;
    if (low) lowTenths = tenthsOf(*low);
    return decimalsOf(calculateIndexOfSorted(counted, scores, lowTenths));
}

} // namespace scorewell
