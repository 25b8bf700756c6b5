/*
 * Converts ratings and indexes to whole tenths and leaves the arithmetic to the inline overload,
 * so both entry points round the same way.
 */
#include "handicap/coursehandicap.h"

namespace scorewell {

int courseHandicap(const TeeRating& tee, const Decimal& index) {
    return courseHandicap(tenthsOf(tee), tenthsOf(index));
}

std::optional<int> courseHandicap(const HandicapTee& tee, PlayedHoles holes, const Decimal& index) {
    const std::optional<TeeTenths> rating = teeTenthsFor(tee, holes);
    if (!rating) return std::nullopt;
    return courseHandicap(*rating, tenthsOf(index));
}

} // namespace scorewell
