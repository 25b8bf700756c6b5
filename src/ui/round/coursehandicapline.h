#pragma once

#include "common/decimal.h"
#include "data/records.h"
#include "handicap/handicapround.h"

#include <QString>

#include <optional>

namespace scorewell {

// What the round window says of the golfer's course handicap on a tee.
struct CourseHandicapLine {
    QString text;          // "Course handicap 14", "No Handicap Index yet"; blank on a tee not rated
    QString detail;        // the text with the holes: "Course handicap 14: a stroke on holes 1, 3, ..."
    HoleNumbers strokes{}; // received on each hole; a plus handicap gives strokes back (< 0)
};

// For the index `index` on the tee of `course`, over the nine a round of
// `roundStrokes` was played on, or else over 18 holes (a round still being
// entered).
CourseHandicapLine courseHandicapLine(const CourseRecord& course, const PerHole<std::int16_t>& roundStrokes,
                                      const std::optional<Decimal>& index);

} // namespace scorewell
