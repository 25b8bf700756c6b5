#pragma once

#include "handicap/teerating.h"

#include <optional>

namespace scorewell {

// Strokes a golfer with Handicap Index `index` receives on a tee: rounded
// half up to a whole number of index x slope / 113 + (rating - par); a nine
// takes half the index against the nine's rating, slope and par.
int courseHandicap(const TeeRating& tee, const Decimal& index);
inline int courseHandicap(const TeeTenths& tee, Tenths index) {
    // Over the common denominator 10 x 113 (twice that for a nine's half index).
    const std::int64_t halves = isNine(tee.holes) ? 2 : 1;
    const std::int64_t numerator =
        index * tee.slope + (tee.rating - 10 * std::int64_t{tee.par}) * 113 * halves;
    return static_cast<int>(quotientHalfUp(numerator, 10 * 113 * halves));
}

// The same for a tee as found in the course file; nothing when it is not
// found or not rated.
std::optional<int> courseHandicap(const HandicapTee& tee, PlayedHoles holes, const Decimal& index);

} // namespace scorewell
