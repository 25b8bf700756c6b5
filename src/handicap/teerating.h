#pragma once

#include "handicap/handicapround.h"
#include "handicap/playedholes.h"
#include "handicap/tenths.h"

#include <optional>

namespace scorewell {

// The rating, slope and par a round is measured against: the tee's 18-hole
// values, or those of the nine played.
struct TeeRating {
    PlayedHoles holes = PlayedHoles::Eighteen;
    Decimal rating;
    int slope = 0;
    int par = 0;
};

// The same with the rating in tenths, as the rules compute with it.
struct TeeTenths {
    PlayedHoles holes = PlayedHoles::Eighteen;
    Tenths rating = 0;
    int slope = 0;
    int par = 0;

    friend bool operator==(const TeeTenths&, const TeeTenths&) = default;
};

// Nothing when the tee is not found or not rated, or the holes are neither
// 18 nor a nine. A nine's rating and slope, where the tee has none, are half
// the 18-hole rating (rounded half up to one place) and the 18-hole slope.
std::optional<TeeRating> teeRatingFor(const HandicapTee& tee, PlayedHoles holes);
std::optional<TeeTenths> teeTenthsFor(const HandicapTee& tee, PlayedHoles holes);

TeeTenths tenthsOf(const TeeRating& rating);

} // namespace scorewell
