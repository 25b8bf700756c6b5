#pragma once

#include "reports/reportspec.h"

#include <QString>

namespace scorewell {

class ProgramSession;

// The Score Card with Stroke Index: one card per live tee of the course,
// its holes with par, length and stroke index and OUT, IN and TOT, the
// tee's rating and slope, the strokes the golfer receives at the current
// Handicap Index (when there is one), rows for four players to write in
// and the marker's and player's signature lines.
ReportSpec makeScoreCardSIReport(ProgramSession& session, const QString& courseName);

} // namespace scorewell
