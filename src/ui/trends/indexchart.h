#pragma once

#include "common/decimal.h"
#include "handicap/scoringrecord.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QChart;

namespace scorewell {

// The Handicap Index after a dated row of the scoring record.
struct IndexPoint {
    std::int32_t day = 0;
    Decimal index;
};

// Where a point lies on the chart's time axis (midday of its date).
qreal indexPointTime(const IndexPoint& point);

// The index after each dated row that has one, in scoring order.
std::vector<IndexPoint> indexPoints(const ScoringRecord& record);

// The index over time against the dates (series "INDEX"); a plus index
// lies below 0.
std::unique_ptr<QChart> makeIndexChart(std::span<const IndexPoint> points);

// "05/03/24  Handicap Index +1.2": a point as the golfer reads it.
QString indexPointText(const IndexPoint& point);

} // namespace scorewell
