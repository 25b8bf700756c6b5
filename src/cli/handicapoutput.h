#pragma once

#include "handicap/scoringrecord.h"

#include <QString>

namespace scorewell::cli {

enum class HandicapFormat { Text, Csv, Json };

// The scoring record, one row per live round in scoring order, with the
// columns DATE (yyyy-mm-dd), COURSE, TEES, HOLES, GROSS, ADJUSTED,
// COURSERATING, SLOPE, PCC, DIFFERENTIAL, SCOREDIFF, ESR, INDEX, LOWINDEX,
// USED and REASON. A figure a row does not have is blank (null in JSON).
// CSV and JSON write a plus index as a negative number; text writes it as
// the golfer reads it ("+2.3") and ends with the index. JSON is one object:
// {"index", "lowIndex", "rows"}.
QString handicapText(const ScoringRecord& record, HandicapFormat format);

} // namespace scorewell::cli
