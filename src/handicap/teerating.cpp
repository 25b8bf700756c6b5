/*
 * Picks the rating, slope and par to measure a round against, working in integer tenths and
 * converting to decimals only for callers that want them. A nine takes its par from its own holes,
 * while its rating and slope may come from the 18-hole values.
 */
#include "handicap/teerating.h"

namespace scorewell {

std::optional<TeeTenths> teeTenthsFor(const HandicapTee& tee, PlayedHoles holes) {
    if (!tee.found || tee.rating <= Decimal(0) || holes == PlayedHoles::Other) return std::nullopt;
    TeeTenths r;
    r.holes = holes;
    const int first = firstHoleIndex(holes);
    for (int i = first; i < first + holeCountOf(holes); ++i)
        r.par += tee.par[i];
    const Tenths rating = tenthsOf(tee.rating);
    if (!isNine(holes)) {
        r.rating = rating;
        r.slope = tee.slope;
        return r;
    }
    const bool front = holes == PlayedHoles::FrontNine;
    const Decimal& nineRating = front ? tee.frontRating : tee.backRating;
    const int nineSlope = front ? tee.frontSlope : tee.backSlope;
    // Zero means absent, judged separately for rating and slope. A rating of 72.5 is 725 tenths
    // and halves to 363, or 36.3.
    r.rating = nineRating.isZero() ? quotientHalfUp(rating, 2) : tenthsOf(nineRating);
    r.slope = nineSlope == 0 ? tee.slope : nineSlope;
    return r;
}

std::optional<TeeRating> teeRatingFor(const HandicapTee& tee, PlayedHoles holes) {
    const std::optional<TeeTenths> t = teeTenthsFor(tee, holes);
    if (!t) return std::nullopt;
    return TeeRating{t->holes, decimalOf(t->rating), t->slope, t->par};
}

TeeTenths tenthsOf(const TeeRating& rating) {
    return {rating.holes, tenthsOf(rating.rating), rating.slope, rating.par};
}

} // namespace scorewell
