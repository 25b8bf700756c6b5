#pragma once

#include "common/decimal.h"
#include "handicap/tenths.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

namespace scorewell {

enum class IndexCap : std::uint8_t {
    None,
    Soft, // above low + 3.0 only half the excess counts
    Hard, // held to low + 5.0
};

// How the index after a score came about.
struct IndexCalculation {
    int scores = 0;             // scores in the record so far, k
    int considered = 0;         // the most recent min(k, 20)
    int lowest = 0;             // how many of the lowest are averaged
    Decimal adjustment;         // added to the average
    Decimal average;            // of the lowest, exact
    bool atMaximum = false;     // the average came out above 54.0
    Decimal calculated;         // rounded half up, at most 54.0, before any cap
    std::optional<Decimal> low; // the low index the caps measured against
    IndexCap cap = IndexCap::None;
    Decimal index;
};

// The same in tenths, as the record works it out after every score; the
// average is kept as the sum it is taken of.
struct IndexTenths {
    int scores = 0;
    int considered = 0;
    int lowest = 0;
    Tenths adjustment = 0;
    Tenths sumOfLowest = 0;
    bool atMaximum = false;
    Tenths calculated = 0;
    std::optional<Tenths> low;
    IndexCap cap = IndexCap::None;
    Tenths index = 0;
};

inline constexpr int ScoresForIndex = 3;
inline constexpr int RecentScores = 20;

// How many of the lowest scores count, and the adjustment, for k >= 3 scores.
struct LowestScores {
    int count;
    Decimal adjustment;
};
LowestScores lowestScoresFor(int scores);

// The index from the counted differentials (reductions applied) of the most
// recent min(k, 20) scores, oldest first, for a record of `scores` = k >= 3
// scores. `low` is the low index from the 365 days before the score; the
// caps apply only from the 20th score on and only when there is one.
IndexCalculation calculateIndex(std::span<const Decimal> recent, int scores,
                                const std::optional<Decimal>& low);
namespace detail {

inline constexpr Tenths MaximumIndex = 540;
inline constexpr Tenths SoftCapFrom = 30;
inline constexpr Tenths HardCapAt = 50;

struct LowestTenths {
    int count;
    Tenths adjustment;
};

inline LowestTenths lowestTenthsFor(int scores) {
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

} // namespace detail

// The same in tenths, from those differentials lowest first. Inline, as the
// record works one out after every score.
inline IndexTenths calculateIndexOfSorted(std::span<const Tenths> sortedRecent, int scores,
                                          std::optional<Tenths> low) {
    IndexTenths c;
    c.scores = scores;
    c.considered = static_cast<int>(sortedRecent.size());
    const detail::LowestTenths lowest = detail::lowestTenthsFor(scores);
    c.lowest = std::min(lowest.count, c.considered);
    c.adjustment = lowest.adjustment;
    c.sumOfLowest = std::accumulate(sortedRecent.begin(), sortedRecent.begin() + c.lowest, Tenths{0});
    // Round half up of sum / n + adjustment, as one quotient.
    c.calculated =
        c.lowest > 0 ? quotientHalfUp(c.sumOfLowest + c.adjustment * c.lowest, c.lowest) : c.adjustment;
    if (c.calculated > detail::MaximumIndex) {
        c.atMaximum = true;
        c.calculated = detail::MaximumIndex;
    }
    c.index = c.calculated;
    if (scores < RecentScores || !low) return c;

    c.low = low;
    const Tenths softFrom = *low + detail::SoftCapFrom;
    const Tenths hardAt = *low + detail::HardCapAt;
    if (c.calculated <= softFrom) return c;
    // softFrom + (calculated - softFrom) / 2, rounded half up.
    const Tenths soft = quotientHalfUp(softFrom + c.calculated, 2);
    c.cap = soft > hardAt ? IndexCap::Hard : IndexCap::Soft;
    c.index = std::min(soft, hardAt);
    return c;
}

IndexCalculation decimalsOf(const IndexTenths& calculation);

} // namespace scorewell
