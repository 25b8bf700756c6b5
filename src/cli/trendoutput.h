#pragma once

#include "trends/roundtrend.h"
#include "trends/trendsources.h"

#include <QString>

#include <vector>

namespace scorewell::cli {

enum class TrendFormat { Text, Csv, Json };

// The rounds of a trend: in text and CSV the columns DATE, COURSE, TEES,
// SCORE, OVERPAR, PUTTS, GREENS, FAIRWAYS, PENALTIES, AVG5, AVG20 (dates as
// yyyy-mm-dd, blank when the round has none); JSON has those and DRIVE,
// EAGLES, BIRDIES, PARS, BOGEYS, WORSE besides, in one array of objects.
QString roundTrendText(const std::vector<RoundTrendPoint>& points, TrendFormat format);

// The hole figures of one course and tee: HOLE, PAR, ROUNDS, AVGSTROKES,
// AVGOVERPAR, AVGPUTTS, GREENPCT, FAIRWAYPCT, PENALTIES. A hole without par
// has PAR and AVGOVERPAR blank (null in JSON). Text has a title line with
// the course, the tee and the number of rounds; JSON is one object with
// those and the array of holes.
QString holeFiguresText(const QString& course, const QString& tee, const CourseHoles& figures,
                        TrendFormat format);

} // namespace scorewell::cli
