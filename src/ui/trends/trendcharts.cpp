#include "ui/trends/trendcharts.h"

#include "common/daynumber.h"
#include "common/picture.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

namespace scorewell {

namespace {

// Markers on every point while they can be told apart.
constexpr std::size_t MaxMarkedPoints = 120;
// Points a line draws at most (see drawnPoints).
constexpr std::size_t MaxDrawnPoints = 800;

std::unique_ptr<QChart> newChart(const QString& title) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

const QString DateAxisTitle = QStringLiteral("Date played, oldest first");

QString dateOf(const RoundTrendPoint& point) {
    return point.day > 0 ? Picture(QStringLiteral("d01")).format(DayNumber::toText(point.day))
                         : QStringLiteral("no date");
}

// The labels of an axis must differ, and two rounds may share a day: a label
// is made unique with zero-width spaces, which show as nothing.
QString uniqueLabel(const QString& text, int index) {
    return text + QString(index, QChar(0x200B));
}

// The rounds stand one beside the other, oldest first, at x = 1, 2, ...;
// the axis names the dates of about ten of them.
QCategoryAxis* roundAxis(QChart& chart, std::span<const RoundTrendPoint> points) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(DateAxisTitle);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto rounds = static_cast<int>(points.size());
    axis->setRange(0.5, rounds + 0.5);
    axis->setStartValue(0.5);
    const int every = std::max(1, (rounds + 9) / 10);
    for (int i = 0; i < rounds; i += every)
        axis->append(uniqueLabel(dateOf(points[static_cast<std::size_t>(i)]), i), i + 1);
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

// An axis over low..high with a little room, ticks on whole steps of 1, 2
// or 5 times a power of ten, at most about eight of them.
QValueAxis* valueAxis(QChart& chart, const QString& title, double low, double high, Qt::Alignment side) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%i"));
    // The extra unit at each end keeps the range at least 2 wide when all values are equal.
    low = std::floor(low) - 1;
    high = std::ceil(high) + 1;
    double step = 1;
    // The test is repeated for each factor, so the step stops at the first one that suffices.
    // Values from 70 to 112 give 69 to 113, a span of 44: steps 1, 2 and 5 leave more than 8
    // parts, 10 leaves 4.4 and is kept.
    for (double scale = 1; (high - low) / step > 8; scale *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if ((high - low) / step > 8) step = factor * scale;
    // Both ends move outward to multiples of the step, 60 and 120 in that example. The tick anchor
    // reads axis->min(), so it has to be set after the range for the ticks to fall on those
    // multiples.
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(axis->min());
    axis->setTickInterval(step);
    chart.addAxis(axis, side);
    return axis;
}

// The points of a line through the rounds. Beyond MaxDrawnPoints rounds,
// each run of rounds contributes its lowest and highest value only, in
// order: the line keeps every peak and dip and draws fast.
// Points before `from` are not drawn.
QList<QPointF> drawnPoints(std::span<const RoundTrendPoint> points,
                           const std::function<double(const RoundTrendPoint&)>& value, std::size_t from) {
    const std::size_t n = points.size();
    const std::size_t run = n > MaxDrawnPoints ? (n + MaxDrawnPoints / 2 - 1) / (MaxDrawnPoints / 2) : 1;
    QList<QPointF> xy;
    xy.reserve(static_cast<qsizetype>(std::min(n, MaxDrawnPoints + 2)));
    for (std::size_t first = from; first < n; first += run) {
        const std::size_t last = std::min(n, first + run);
        std::size_t low = first, high = first;
        for (std::size_t i = first; i < last; ++i) {
            if (value(points[i]) < value(points[low])) low = i;
            if (value(points[i]) > value(points[high])) high = i;
        }
        for (std::size_t i : {std::min(low, high), std::max(low, high)}) {
            xy.append(QPointF(static_cast<double>(i + 1), value(points[i])));
            if (low == high) break;
        }
    }
    return xy;
}

// A line through the rounds; markers only on the main lines of a chart.
QLineSeries* lineSeries(QChart& chart, const char* name, const QString& caption, QColor color,
                        std::span<const RoundTrendPoint> points,
                        const std::function<double(const RoundTrendPoint&)>& value,
                        Qt::PenStyle style = Qt::SolidLine, bool markers = true, std::size_t from = 0) {
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromLatin1(name));
    series->setName(caption);
    series->replace(drawnPoints(points, value, from));
    QPen pen(color);
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.6);
    // A dashed line through hundreds of points costs far more to draw than a solid one.
    pen.setStyle(points.size() > MaxMarkedPoints ? Qt::SolidLine : style);
    series->setPen(pen);
    series->setPointsVisible(markers && points.size() <= MaxMarkedPoints);
    series->setMarkerSize(5);
    chart.addSeries(series);
    return series;
}

void attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    series->attachAxis(x);
    series->attachAxis(y);
}

double decimal(const Decimal& d) {
    return d.toDouble();
}

// The first of the points whose moving average has its whole window of
// rounds; an average of fewer rounds is no trend of that window.
std::size_t firstFullWindow(std::span<const RoundTrendPoint> points, int window) {
    const auto full = std::find_if(points.begin(), points.end(),
                                   [window](const RoundTrendPoint& p) { return p.number >= window; });
    return static_cast<std::size_t>(full - points.begin());
}

} // namespace

QString roundText(const RoundTrendPoint& point) {
    return QStringLiteral("%1  %2 (%3)  Score %4")
        .arg(dateOf(point), point.course.str(), point.tees.str())
        .arg(point.score);
}

std::unique_ptr<QChart> makeScoreChart(std::span<const RoundTrendPoint> points) {
    auto chart = newChart(QStringLiteral("Score and strokes over par"));
    QCategoryAxis* x = roundAxis(*chart, points);
    const std::size_t from5 = firstFullWindow(points, 5);
    const std::size_t from20 = firstFullWindow(points, 20);
    double low = 1e9, high = -1e9, overLow = 1e9, overHigh = -1e9;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RoundTrendPoint& p = points[i];
        low = std::min(low, double(p.score));
        high = std::max(high, double(p.score));
        for (const auto& [drawn, average] :
             {std::pair{i >= from5, &p.average5}, std::pair{i >= from20, &p.average20}})
            if (drawn) {
                low = std::min(low, decimal(*average));
                high = std::max(high, decimal(*average));
            }
        overLow = std::min(overLow, decimal(p.overPar));
        overHigh = std::max(overHigh, decimal(p.overPar));
    }
    QValueAxis* strokes = valueAxis(*chart, QStringLiteral("Strokes"), low, high, Qt::AlignLeft);
    QValueAxis* over = valueAxis(*chart, QStringLiteral("Over par"), overLow, overHigh, Qt::AlignRight);

    // Drawn in this order: the averages stay visible above a busy score line.
    attach(lineSeries(
               *chart, "OVERPAR", QStringLiteral("Over par (right)"), QColor(0xe0, 0x7b, 0x00), points,
               [](const RoundTrendPoint& p) { return decimal(p.overPar); }, Qt::DotLine, false),
           x, over);
    attach(lineSeries(*chart, "SCORE", QStringLiteral("Score"), QColor(0x1a, 0x4f, 0x9c), points,
                      [](const RoundTrendPoint& p) { return double(p.score); }),
           x, strokes);
    attach(lineSeries(
               *chart, "AVG20", QStringLiteral("Average of 20"), QColor(0x7b, 0x3f, 0xa0), points,
               [](const RoundTrendPoint& p) { return decimal(p.average20); }, Qt::DashDotLine, false, from20),
           x, strokes);
    attach(lineSeries(
               *chart, "AVG5", QStringLiteral("Average of 5"), QColor(0x2e, 0x8b, 0x57), points,
               [](const RoundTrendPoint& p) { return decimal(p.average5); }, Qt::DashLine, false, from5),
           x, strokes);
    return chart;
}

std::unique_ptr<QChart> makeStatsChart(std::span<const RoundTrendPoint> points) {
    auto chart = newChart(QStringLiteral("Putts, greens in regulation and fairways hit"));
    QCategoryAxis* x = roundAxis(*chart, points);
    double high = 0;
    for (const RoundTrendPoint& p : points)
        high = std::max({high, double(p.putts), double(p.greens), double(p.fairways)});
    QValueAxis* y = valueAxis(*chart, QStringLiteral("Per round"), 1, high, Qt::AlignLeft);
    attach(lineSeries(*chart, "PUTTS", QStringLiteral("Putts"), QColor(0x1a, 0x4f, 0x9c), points,
                      [](const RoundTrendPoint& p) { return double(p.putts); }),
           x, y);
    attach(lineSeries(*chart, "GREENS", QStringLiteral("Greens in regulation"), QColor(0x2e, 0x8b, 0x57),
                      points, [](const RoundTrendPoint& p) { return double(p.greens); }),
           x, y);
    attach(lineSeries(*chart, "FAIRWAYS", QStringLiteral("Fairways hit"), QColor(0x8d, 0x6e, 0x3f), points,
                      [](const RoundTrendPoint& p) { return double(p.fairways); }),
           x, y);
    return chart;
}

// Both divisions round up. Up to MaxResultBars rounds each has its own bar; one more gives two
// rounds per bar and about half as many bars. Without rounds there are 0 bars, and the minimum of
// 1 round per bar prevents a division by zero.
ResultBars resultBarsFor(int rounds) {
    ResultBars bars;
    bars.roundsPerBar = std::max(1, (rounds + MaxResultBars - 1) / MaxResultBars);
    bars.bars = (rounds + bars.roundsPerBar - 1) / bars.roundsPerBar;
    return bars;
}

// Gives the first and last round of a bar, counted from 0 and both included. The last bar may be
// short: with 5 rounds, two per bar, bar 2 gives 4 and 4. The bar has to be below `bars`, or the
// last round would come before the first.
std::pair<int, int> ResultBars::roundsOf(int bar, int rounds) const {
    const int first = bar * roundsPerBar;
    return {first, std::min(rounds, first + roundsPerBar) - 1};
}

std::unique_ptr<QChart> makeResultsChart(std::span<const RoundTrendPoint> points) {
    const int rounds = static_cast<int>(points.size());
    const ResultBars layout = resultBarsFor(rounds);
    auto chart = newChart(layout.roundsPerBar == 1
                              ? QStringLiteral("Hole results per round")
                              : QStringLiteral("Hole results, mean of a round in each run of %1 rounds")
                                    .arg(layout.roundsPerBar));
    struct Kind {
        const char* name;
        const char* caption;
        QColor color;
        int RoundTrendPoint::*count;
    };
    const Kind kinds[] = {
        {"EAGLES", "Eagles", QColor(0xf2, 0xb7, 0x05), &RoundTrendPoint::eagles},
        {"BIRDIES", "Birdies", QColor(0xd9, 0x30, 0x25), &RoundTrendPoint::birdies},
        {"PARS", "Pars", QColor(0x2e, 0x8b, 0x57), &RoundTrendPoint::pars},
        {"BOGEYS", "Bogeys", QColor(0x64, 0x95, 0xed), &RoundTrendPoint::bogeys},
        {"WORSE", "Double bogeys or worse", QColor(0x5f, 0x63, 0x68), &RoundTrendPoint::worse},
    };
    auto* series = new QStackedBarSeries;
    series->setObjectName(QStringLiteral("RESULTS"));
    series->setBarWidth(0.8);
    for (const Kind& kind : kinds) {
        auto* set = new QBarSet(QString::fromLatin1(kind.caption));
        set->setObjectName(QString::fromLatin1(kind.name));
        set->setColor(kind.color);
        set->setBorderColor(kind.color);
        QList<qreal> values;
        for (int bar = 0; bar < layout.bars; ++bar) {
            const auto [first, last] = layout.roundsOf(bar, rounds);
            double sum = 0;
            for (int i = first; i <= last; ++i)
                sum += points[static_cast<std::size_t>(i)].*kind.count;
            values.append(sum / (last - first + 1));
        }
        set->append(values);
        series->append(set);
    }
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    QStringList labels;
    const int labelEvery = std::max(1, (layout.bars + 14) / 15);
    for (int bar = 0; bar < layout.bars; ++bar) {
        // Category labels must differ: the ones left out are blanks of different lengths.
        const int first = layout.roundsOf(bar, rounds).first;
        labels.append(bar % labelEvery == 0
                          ? uniqueLabel(dateOf(points[static_cast<std::size_t>(first)]), bar)
                          : QString(bar, QLatin1Char(' ')));
    }
    x->append(labels);
    x->setTruncateLabels(false); // a label may reach over the blank ones beside it
    x->setTitleText(DateAxisTitle);
    chart->addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    y->setRange(0, 18);
    y->setTickCount(7);
    y->setLabelFormat(QStringLiteral("%i"));
    y->setTitleText(QStringLiteral("Holes"));
    chart->addAxis(y, Qt::AlignLeft);
    attach(series, x, y);
    return chart;
}

} // namespace scorewell
