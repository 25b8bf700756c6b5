/*
 * Turns the scoring record into dated index points and draws them as one line over time.
 * indexPoints picks the rows, makeIndexChart plots them, and indexPointTime gives both the points
 * and the ends of the date axis their place, so the two always agree.
 */
#include "ui/trends/indexchart.h"

#include "common/daynumber.h"
#include "common/picture.h"
#include "handicap/indextext.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace scorewell {

// Milliseconds since the epoch at local noon, well away from either midnight, so the point falls
// clearly within its own day.
qreal indexPointTime(const IndexPoint& point) {
    return static_cast<qreal>(QDateTime(DayNumber::toDate(point.day), QTime(12, 0)).toMSecsSinceEpoch());
}

// Skips rows with no date, a day number of 0 or less, or no index; the rest keep the record's
// order.
std::vector<IndexPoint> indexPoints(const ScoringRecord& record) {
    std::vector<IndexPoint> points;
    for (const ScoringRow& row : record.rows)
        if (row.date && *row.date > 0 && row.index) points.push_back({*row.date, *row.index});
    return points;
}

// The date range runs from the first point to the last, so the points must come oldest first. The
// chart owns the series and axes once they are added, and an axis can be attached to the series
// only after both are in the chart.
std::unique_ptr<QChart> makeIndexChart(std::span<const IndexPoint> points) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(QStringLiteral("Handicap Index"));
    chart->legend()->hide();
    auto* series = new QLineSeries;
    series->setObjectName(QStringLiteral("INDEX"));
    series->setName(QStringLiteral("Handicap Index"));
    series->setPointsVisible(points.size() <= 200);
    double low = 0, high = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double value = points[i].index.toDouble();
        series->append(indexPointTime(points[i]), value);
        // The first point sets both ends, so the starting 0 does not stretch the range.
        low = i == 0 ? value : std::min(low, value);
        high = i == 0 ? value : std::max(high, value);
    }
    chart->addSeries(series);

    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("MM/dd/yy"));
    dates->setTitleText(QStringLiteral("Date"));
    // One point still gets 2 ticks, 5 points get 5, and 30 get 8.
    dates->setTickCount(std::clamp(static_cast<int>(points.size()), 2, 8));
    if (!points.empty()) {
        // A single day still gets a span to draw over.
        const qreal first = indexPointTime(points.front()), last = indexPointTime(points.back());
        const qreal day = 24.0 * 3600 * 1000;
        dates->setRange(
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first - (first == last ? day : 0))),
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last + (first == last ? day : 0))));
    }
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);

    auto* index = new QValueAxis;
    index->setTitleText(QStringLiteral("Index (a plus index below 0)"));
    index->setLabelFormat(QStringLiteral("%.1f"));
    // Whole numbers with at least one to spare: 8.4 to 12.1 gives 7 to 14, and no points gives -1
    // to 1.
    index->setRange(std::floor(low) - 1, std::ceil(high) + 1);
    chart->addAxis(index, Qt::AlignLeft);
    series->attachAxis(index);
    return chart;
}

QString indexPointText(const IndexPoint& point) {
    return QStringLiteral("%1  Handicap Index %2")
        .arg(Picture(QStringLiteral("d01")).format(DayNumber::toText(point.day)),
             indexDisplayText(point.index));
}

} // namespace scorewell
