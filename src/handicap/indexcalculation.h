#pragma once

#include "common/decimal.h"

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

} // namespace scorewell
