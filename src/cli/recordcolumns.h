#pragma once

#include "cli/csvcolumn.h"
#include "data/records.h"

#include <vector>

namespace scorewell::cli {

// The columns of a round file, in the order export writes them: COURSE,
// TEES, DATE (ISO), MONEY, then STROKES, PUTTS, DRIVE, FAIRWAY, GREEN,
// SAND, WATER, OOB and LOST for holes 1 to 18, then GRAPHICFILE1..3, PCC
// and NOTFORHANDICAP. Values are held to what the round window accepts:
// strokes and putts 0 to 99 a hole, drives 0 to 999, the boxes 0 or 1, a
// fee of whole units, PCC -1 to 3, NOTFORHANDICAP 0 or 1.
const std::vector<CsvColumn<ScorewellRecord>>& roundColumns();

// The columns of a course file: COURSENAME, TEES, RATING (the par), LENGTH,
// LENGTH1..18, HAND1..18 (the hole pars), PAR, SLOPE, CUSTOM, COURSERATING,
// FRONTRATING, FRONTSLOPE, BACKRATING, BACKSLOPE, SI1..18. Slopes are 55 to
// 155 or 0 (none; a nine's is then derived), ratings 0 (not rated) to 99.9
// with one place, a stroke index 1 to 18 on one hole only.
const std::vector<CsvColumn<CourseRecord>>& courseColumns();

} // namespace scorewell::cli
