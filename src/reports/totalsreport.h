#pragma once

#include "reports/reportspec.h"

namespace scorewell {

class ProgramSession;

// TOTALSREPORT: the overall statistics as the last TOTALS left them, on
// one page, whatever the course file holds.
ReportSpec makeTotalsReport(ProgramSession& session);

} // namespace scorewell
