#pragma once

#include "reports/reportspec.h"

#include <QString>

namespace scorewell {

class ProgramSession;

enum class RoundListOrder { ByCourse, ByDate, ByScore };

// COURSEREPORT, DATEREPORT and SCOREREPORT: every live round on one line,
// in the order's key, with `playerFile` in the footer.
ReportSpec makeRoundListReport(RoundListOrder order, ProgramSession& session, const QString& playerFile);

} // namespace scorewell
