#include "handicap/adjustedgross.h"

#include "handicap/coursehandicap.h"
#include "handicap/strokesreceived.h"

#include <algorithm>
#include <cstdlib>

namespace scorewell {

int adjustedGross(const HoleNumbers& strokes, const HoleNumbers& par, const HoleNumbers& ranks,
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

int adjustedGross(const HoleNumbers& strokes, const HandicapTee& tee, const TeeRating& rating,
                  const std::optional<Decimal>& indexBefore) {
    std::optional<int> handicap;
    if (indexBefore) handicap = courseHandicap(rating, *indexBefore);
    return adjustedGross(strokes, tee.par, strokeRanks(tee, rating.holes), rating.holes, handicap);
}

} // namespace scorewell
