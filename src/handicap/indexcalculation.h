#pragma once

#include "common/decimal.h"
#include "handicap/tenths.h"

#include <optional>
#include <span>

namespace scorewell {

enum class IndexCap {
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
// The same in tenths, from those differentials lowest first.
IndexTenths calculateIndexOfSorted(std::span<const Tenths> sortedRecent, int scores,
                                   std::optional<Tenths> low);
IndexCalculation decimalsOf(const IndexTenths& calculation);

} // namespace scorewell
