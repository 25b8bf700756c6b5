/*
 * Picks the part of a trend that a chart shows, as a view without copying, so the points must
 * outlive the result.
 */
#include "trends/trendrange.h"

#include "common/daynumber.h"

#include <algorithm>

namespace scorewell {

std::span<const RoundTrendPoint> pointsInRange(const std::vector<RoundTrendPoint>& points, TrendRange range,
                                               std::int32_t today) {
    const std::span<const RoundTrendPoint> all(points);
    switch (range) {
    case TrendRange::AllRounds:
        return all;
    case TrendRange::Last20Rounds:
        // last() must not be asked for more than there is; 7 points give all 7.
        return all.last(std::min<std::size_t>(all.size(), 20));
    case TrendRange::ThisYear:
        break;
    }
    // Dated points come first, in date order, so one year is one run of them.
    const int year = DayNumber::toDate(today).year();
    const std::int32_t first = DayNumber::fromYmd(year, 1, 1).value_or(0);
    const std::int32_t last = DayNumber::fromYmd(year, 12, 31).value_or(0);
    // Stopping at the first undated point as well keeps a year without rounds empty: both searches
    // then end at the same place.
    const auto begin = std::find_if(all.begin(), all.end(),
                                    [&](const RoundTrendPoint& p) { return p.day == 0 || p.day >= first; });
    const auto end =
        std::find_if(begin, all.end(), [&](const RoundTrendPoint& p) { return p.day == 0 || p.day > last; });
    return all.subspan(static_cast<std::size_t>(begin - all.begin()), static_cast<std::size_t>(end - begin));
}

} // namespace scorewell
