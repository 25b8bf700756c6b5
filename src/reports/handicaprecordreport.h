#pragma once

#include "reports/reportspec.h"

namespace scorewell {

class ProgramSession;

// HANDICAPRECORDREPORT: the scoring record of the player file as the
// session holds it, the last 20 scores first with the ones that make up
// the index marked, then the older and not-counting rounds with their
// reasons.
ReportSpec makeHandicapRecordReport(ProgramSession& session, const QString& playerFile);

} // namespace scorewell
