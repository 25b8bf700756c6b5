#pragma once

#include "handicap/teerating.h"

#include <optional>

namespace scorewell {

// The round's strokes with each hole held to net double bogey (par + 2 +
// strokes received at the course handicap for `indexBefore`), or to par + 5
// while the golfer has no index. `rating` is the tee measured for the holes
// played.
int adjustedGross(const HoleNumbers& strokes, const HandicapTee& tee, const TeeRating& rating,
                  const std::optional<Decimal>& indexBefore);

// The same over `holes` for the course handicap at the index before, none
// while the golfer has no index; `ranks` as strokeRanks gives them.
int adjustedGross(const HoleNumbers& strokes, const HoleNumbers& par, const HoleNumbers& ranks,
                  PlayedHoles holes, std::optional<int> courseHandicap);

} // namespace scorewell
