#pragma once

#include "handicap/teerating.h"

#include <optional>

namespace scorewell {

// Strokes a golfer with Handicap Index `index` receives on a tee: rounded
// half up to a whole number of index x slope / 113 + (rating - par); a nine
// takes half the index against the nine's rating, slope and par.
int courseHandicap(const TeeRating& tee, const Decimal& index);
int courseHandicap(const TeeTenths& tee, Tenths index);
// The same for a tee as found in the course file; nothing when it is not
// found or not rated.
std::optional<int> courseHandicap(const HandicapTee& tee, PlayedHoles holes, const Decimal& index);

} // namespace scorewell
