/*
 * Prepares the par, stroke ranks and course handicap for the inline overload; without an index the
 * handicap stays empty, which selects its par + 5 limit.
 */
#include "handicap/adjustedgross.h"

#include "handicap/coursehandicap.h"
#include "handicap/strokesreceived.h"

#include <algorithm>
#include <cstdlib>

namespace scorewell {

int adjustedGross(const HoleNumbers& strokes, const HandicapTee& tee, const TeeRating& rating,
                  const std::optional<Decimal>& indexBefore) {
    std::optional<int> handicap;
    if (indexBefore) handicap = courseHandicap(rating, *indexBefore);
    return adjustedGross(strokes, tee.par, strokeRanks(tee, rating.holes), rating.holes, handicap);
}

} // namespace scorewell
