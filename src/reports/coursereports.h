#pragma once

#include "reports/reportspec.h"

#include <QString>

#include <memory>

namespace scorewell {

class ProgramSession;

// COURSELISTREPORT: every live course, two lines each.
ReportSpec makeCourseListReport(ProgramSession& session);
// COURSEONLYREPORT: par and length of every live tee of the course named
// `courseName` (letters compared ignoring case), two tees to a page.
ReportSpec makeCourseOnlyReport(ProgramSession& session, const QString& courseName);
// SCORECARDREPORT: a blank score card of every live tee of that course, one a page.
ReportSpec makeScoreCardReport(ProgramSession& session, const QString& courseName);

// The read of those reports: every live tee of the course named
// `courseName` (letters compared ignoring case), in name order.
std::unique_ptr<ReportReader> courseTeesReader(ProgramSession& session, const QString& courseName);

} // namespace scorewell
