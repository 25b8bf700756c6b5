/*
 * Turns live rounds into the points of a trend. Both roundTrend overloads go through trendOf,
 * which keeps the 18-hole rounds of the tab, works out each round's figures with pointOf, sorts
 * the points and then has movingAverages number them. The sort must come first, because the
 * numbers and averages follow the order of the vector.
 */
#include "trends/roundtrend.h"

#include "common/daynumber.h"
#include "lists/alltab.h"
#include "lists/roundadd.h"

#include <algorithm>

namespace scorewell {

namespace {

// Holes played 2 or more over their par; as the statistics classify, only
// par 3, 4 and 5 holes count.
int holesWorseThanBogey(const PerHole<std::int16_t>& strokes, const CoursePars::Pars& pars) {
    int worse = 0;
    // Strokes of 0 mean the hole was not played. On a par 4, 6 strokes count and 5 do not. An
    // unknown par is 0 and fails the range test, so a round without pars gives 0.
    for (int h = 0; h < HoleCount; ++h)
        if (strokes[h] > 0 && pars[h] >= 3 && pars[h] <= 5 && strokes[h] >= pars[h] + 2) ++worse;
    return worse;
}

// Text that gives no day and day numbers below 1 both become 0, the mark for an undated round that
// the sort tests.
std::int32_t dayPlayed(const FixedText<20>& date) {
    const auto day = DayNumber::fromText(date);
    return day && *day > 0 ? *day : 0;
}

RoundTrendPoint pointOf(const RoundFacts& round, const CourseList& courses, CoursePars& pars) {
    const CoursePars::Pars& holePars = pars.of(courses.findCourse(round.entry.COURSE, round.TEES));
    // A copy, because classifyHoles writes its hole counts into it and the round is const.
    RoundStatistics r = round.holeSums;
    classifyHoles(r, round.STROKES, holePars);

    RoundTrendPoint p;
    p.position = round.entry.POINTER;
    p.day = dayPlayed(round.entry.DATE);
    p.course = round.entry.COURSE;
    p.tees = round.TEES;
    p.score = r.RSTROKES;
    // Subtracts as Decimal, so a fraction in COURSERATING is kept: 85 less 71.4 gives 13.60.
    p.overPar = (Decimal(r.RSTROKES) - round.COURSERATING).rounded(2);
    p.putts = r.RPUTTS;
    p.greens = r.RGREENS;
    p.fairways = r.RFAIR;
    p.drive = r.RDRIVE;
    p.penalties = r.RWATER + r.ROOB + r.RLB;
    p.eagles = r.REAGLES;
    p.birdies = r.RBIRDIES;
    p.pars = r.RPARS;
    p.bogeys = r.RBOGIES;
    p.worse = holesWorseThanBogey(round.STROKES, holePars);
    return p;
}

// The mean score of the `window` points up to and including each point.
void movingAverages(std::vector<RoundTrendPoint>& points) {
    long long sum5 = 0, sum20 = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum5 += points[i].score;
        sum20 += points[i].score;
        // Drops the score that has just left the window: at i = 5 the sum loses point 0 and covers
        // points 1 to 5. Before that the divisor is the number of points so far, so the third
        // point is divided by 3.
        if (i >= 5) sum5 -= points[i - 5].score;
        if (i >= 20) sum20 -= points[i - 20].score;
        const auto n = static_cast<long long>(i + 1);
        points[i].number = static_cast<int>(n);
        points[i].average5 = quotientTo2Places(sum5, std::min(n, 5LL));
        points[i].average20 = quotientTo2Places(sum20, std::min(n, 20LL));
    }
}

} // namespace

bool onTrendTab(const FixedText<40>& course, const QString& tab) {
    return isAllTab(tab) || course == tab;
}

namespace {

template <class Rounds>
std::vector<RoundTrendPoint> trendOf(const Rounds& rounds, const CourseList& courses, CoursePars& pars,
                                     const QString& tab) {
    std::vector<RoundTrendPoint> points;
    for (const RoundFacts& round : rounds)
        if (round.HOLES == 18 && onTrendTab(round.entry.COURSE, tab))
            points.push_back(pointOf(round, courses, pars));
    // Positions grow in the order the rounds were saved.
    std::sort(points.begin(), points.end(), [](const RoundTrendPoint& a, const RoundTrendPoint& b) {
        // Day 0 would sort as the oldest, so undated rounds are sent to the end before the days
        // are compared. The position settles ties, as std::sort does not keep equal elements in
        // order.
        if ((a.day == 0) != (b.day == 0)) return b.day == 0;
        if (a.day != b.day) return a.day < b.day;
        return a.position < b.position;
    });
    movingAverages(points);
    return points;
}

} // namespace

std::vector<RoundTrendPoint> roundTrend(std::span<const RoundFacts> rounds, const CourseList& courses,
                                        CoursePars& pars, const QString& tab) {
    return trendOf(rounds, courses, pars, tab);
}

std::vector<RoundTrendPoint> roundTrend(const RoundBlocks& rounds, const CourseList& courses,
                                        CoursePars& pars, const QString& tab) {
    return trendOf(rounds, courses, pars, tab);
}

} // namespace scorewell
