#pragma once

#include "trends/roundtrend.h"

#include <cstdint>
#include <span>
#include <vector>

namespace scorewell {

// Which rounds of a trend a chart shows.
enum class TrendRange { Last20Rounds, ThisYear, AllRounds };

// The points of `points` (in trend order) that `range` shows: the last 20,
// those dated in the year of the day number `today`, or all. The moving
// averages stay those of the whole trend.
std::span<const RoundTrendPoint> pointsInRange(const std::vector<RoundTrendPoint>& points, TrendRange range,
                                               std::int32_t today);

} // namespace scorewell
