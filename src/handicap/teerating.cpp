#include "handicap/teerating.h"

#include "handicap/roundhalfup.h"

namespace scorewell {

std::optional<TeeRating> teeRatingFor(const HandicapTee& tee, PlayedHoles holes) {
    if (!tee.found || tee.rating <= Decimal(0) || holes == PlayedHoles::Other) return std::nullopt;
    TeeRating r;
    r.holes = holes;
    const int first = firstHoleIndex(holes);
    for (int i = first; i < first + holeCountOf(holes); ++i)
        r.par += tee.par[i];
    if (!isNine(holes)) {
        r.rating = tee.rating;
        r.slope = tee.slope;
        return r;
    }
    const bool front = holes == PlayedHoles::FrontNine;
    const Decimal nineRating = front ? tee.frontRating : tee.backRating;
    const int nineSlope = front ? tee.frontSlope : tee.backSlope;
    r.rating = nineRating.isZero() ? roundHalfUp(tee.rating / Decimal(2), 1) : nineRating;
    r.slope = nineSlope == 0 ? tee.slope : nineSlope;
    return r;
}

} // namespace scorewell
