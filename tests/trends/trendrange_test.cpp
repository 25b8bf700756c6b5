/*
 * Tests which points of a round trend each range keeps. The points get record positions counted
 * from 2, so a test can name the ones kept by position alone. Today's date is passed in, which
 * makes the results independent of the clock.
 */
#include "common/daynumber.h"
#include "trends/trendrange.h"
#include "trendsfixture.h"

namespace scorewell::test {
namespace {

std::int32_t day(int y, int m, int d) {
    // The date must exist, as the optional result is dereferenced.
    return *DayNumber::fromYmd(y, m, d);
}

std::vector<RoundTrendPoint> pointsOn(const std::vector<std::int32_t>& days) {
    std::vector<RoundTrendPoint> points;
    RecordPosition position = 2;
    for (std::int32_t d : days) {
        RoundTrendPoint p;
        p.position = position++;
        p.day = d;
        points.push_back(p);
    }
    return points;
}

std::vector<RecordPosition> positions(std::span<const RoundTrendPoint> points) {
    std::vector<RecordPosition> out;
    for (const RoundTrendPoint& p : points)
        out.push_back(p.position);
    return out;
}

TEST(TrendRange, ThisYearIsTheRoundsDatedInTodaysYear) {
    // positions 2..7: two last year, three this year, one the next, then an undated one
    const auto points = pointsOn({day(2025, 6, 1), day(2025, 12, 31), day(2026, 1, 1), day(2026, 3, 4),
                                  day(2026, 12, 31), day(2027, 1, 1), 0});
    // Today is in March, yet 31 December 2026 is kept: the year decides, not whether the day has
    // passed.
    const std::int32_t today = day(2026, 3, 10);
    EXPECT_EQ(positions(pointsInRange(points, TrendRange::ThisYear, today)),
              (std::vector<RecordPosition>{4, 5, 6}));
    EXPECT_EQ(positions(pointsInRange(points, TrendRange::ThisYear, day(2024, 1, 1))),
              (std::vector<RecordPosition>{}));
    EXPECT_EQ(pointsInRange(points, TrendRange::AllRounds, today).size(), points.size());
    // Seven points are fewer than 20, so none drops out, not even the undated one.
    EXPECT_EQ(pointsInRange(points, TrendRange::Last20Rounds, today).size(), points.size());
}

TEST(TrendRange, LastTwentyAreTheNewest) {
    std::vector<std::int32_t> days;
    for (int i = 0; i < 25; ++i)
        days.push_back(day(2026, 1, 1) + i);
    const auto points = pointsOn(days);
    const auto last = pointsInRange(points, TrendRange::Last20Rounds, day(2026, 2, 1));
    ASSERT_EQ(last.size(), 20u);
    // The positions run from 2 to 26, and dropping the oldest five leaves 7 to 26.
    EXPECT_EQ(last.front().position, 7);
    EXPECT_EQ(last.back().position, 26);
}

} // namespace
} // namespace scorewell::test
