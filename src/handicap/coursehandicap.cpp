#include "handicap/coursehandicap.h"

namespace scorewell {

int courseHandicap(const TeeTenths& tee, Tenths index) {
    // Over the common denominator 10 x 113 (twice that for a nine's half index).
    const std::int64_t halves = isNine(tee.holes) ? 2 : 1;
    const std::int64_t numerator =
        index * tee.slope + (tee.rating - 10 * std::int64_t{tee.par}) * 113 * halves;
    return static_cast<int>(quotientHalfUp(numerator, 10 * 113 * halves));
}

int courseHandicap(const TeeRating& tee, const Decimal& index) {
    return courseHandicap(tenthsOf(tee), tenthsOf(index));
}

std::optional<int> courseHandicap(const HandicapTee& tee, PlayedHoles holes, const Decimal& index) {
    const std::optional<TeeTenths> rating = teeTenthsFor(tee, holes);
    if (!rating) return std::nullopt;
    return courseHandicap(*rating, tenthsOf(index));
}

} // namespace scorewell
