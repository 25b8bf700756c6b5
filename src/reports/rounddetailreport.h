#pragma once

#include "reports/reportspec.h"

#include <QString>

namespace scorewell {

class ProgramSession;

// ROUNDREPORT: one page for every live round whose course key equals
// `courseKey` (letters compared ignoring case). Each page shows that
// round's own figures against its own course, looked up as the round list
// does; a round whose course is gone shows 0 for pars and lengths.
ReportSpec makeRoundDetailReport(ProgramSession& session, const QString& courseKey);

} // namespace scorewell
