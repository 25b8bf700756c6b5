#pragma once

#include "trends/roundtrend.h"

#include <QString>

#include <memory>
#include <span>

class QChart;

namespace scorewell {

// The charts of the Trends window, one point (or bar) per round of the
// range, oldest first at x = 1, 2, ..., the x axis naming the dates played;
// a moving average starts at the first round with its whole window of
// rounds before it. Series carry object names so that
// the window and its tests find them: "SCORE", "OVERPAR", "AVG5", "AVG20";
// "PUTTS", "GREENS", "FAIRWAYS"; the bar sets "EAGLES" ... "WORSE".

// Score and the two moving averages on the left axis, strokes over par on
// the right.
std::unique_ptr<QChart> makeScoreChart(std::span<const RoundTrendPoint> points);
// Putts, greens in regulation and fairways hit.
std::unique_ptr<QChart> makeStatsChart(std::span<const RoundTrendPoint> points);

// The bars of the hole results chart: one per round, or, beyond
// MaxResultBars rounds, one per run of consecutive rounds with the mean
// counts of a round in that run.
inline constexpr int MaxResultBars = 60;
struct ResultBars {
    int roundsPerBar = 1;
    int bars = 0;
    // The rounds (indexes into the points) of bar `bar`: [first, last].
    std::pair<int, int> roundsOf(int bar, int rounds) const;
};
ResultBars resultBarsFor(int rounds);
// Eagles, birdies, pars, bogeys and worse stacked per bar.
std::unique_ptr<QChart> makeResultsChart(std::span<const RoundTrendPoint> points);

// "05/03/24  Pine Valley (Blue)  Score 72": the round a point stands for.
QString roundText(const RoundTrendPoint& point);

} // namespace scorewell
