#pragma once

#include "handicap/teerating.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace scorewell {

// The round's strokes with each hole held to net double bogey (par + 2 +
// strokes received at the course handicap for `indexBefore`), or to par + 5
// while the golfer has no index. `rating` is the tee measured for the holes
// played.
int adjustedGross(const HoleNumbers& strokes, const HandicapTee& tee, const TeeRating& rating,
                  const std::optional<Decimal>& indexBefore);

// The same over `holes` for the course handicap at the index before, none
// while the golfer has no index; `ranks` as strokeRanks gives them.
inline int adjustedGross(const HoleNumbers& strokes, const HoleNumbers& par, const HoleNumbers& ranks,
                         PlayedHoles holes, std::optional<int> courseHandicap) {
    const int first = firstHoleIndex(holes);
    const int n = holeCountOf(holes);
    int total = 0;
    if (n == 0) return total;
    if (!courseHandicap) {
        for (int i = first; i < first + n; ++i)
            total += std::min(strokes[i], par[i] + 5);
        return total;
    }
    // Every hole receives C div n; the rest, C mod n, goes to the hardest
    // ranks (to the easiest, taken back, for a plus handicap).
    const int given = std::abs(*courseHandicap);
    const int sign = *courseHandicap >= 0 ? 1 : -1;
    const int each = sign * (given / n);
    const int rest = given % n;
    for (int i = first; i < first + n; ++i) {
        const bool extra = sign > 0 ? ranks[i] <= rest : ranks[i] > n - rest;
        total += std::min(strokes[i], par[i] + 2 + each + (extra ? sign : 0));
    }
    return total;
}

} // namespace scorewell
