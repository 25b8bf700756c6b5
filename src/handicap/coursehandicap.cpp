#include "handicap/coursehandicap.h"

#include "handicap/roundhalfup.h"

namespace scorewell {

int courseHandicap(const TeeRating& tee, const Decimal& index) {
    const Decimal playingIndex = isNine(tee.holes) ? index / Decimal(2) : index;
    const Decimal exact = playingIndex * Decimal(tee.slope) / Decimal(113) + (tee.rating - Decimal(tee.par));
    return static_cast<int>(roundHalfUp(exact, 0).truncated());
}

std::optional<int> courseHandicap(const HandicapTee& tee, PlayedHoles holes, const Decimal& index) {
    const std::optional<TeeRating> rating = teeRatingFor(tee, holes);
    if (!rating) return std::nullopt;
    return courseHandicap(*rating, index);
}

} // namespace scorewell
