#pragma once

#include "handicap/scoringrecord.h"

#include <QString>

namespace scorewell {

// One sentence on how the record's latest index came about, e.g. "Average of
// the lowest 8 of the last 20 score differentials, capped: 19.4 is more than
// 3.0 above the low index 14.0, so half the excess counts."
QString indexExplanation(const ScoringRecord& record);

} // namespace scorewell
