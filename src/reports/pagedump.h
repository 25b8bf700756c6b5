#pragma once

#include "reports/reportpage.h"

#include <QString>

#include <vector>

namespace scorewell {

// A page as text, one line per item in drawing order: kind, rectangle,
// font, look and text. Tests compare it with expected files; it is also
// the quickest way to see what a report put where.
QString dumpPage(const ReportPage& page);
// Every page, each introduced by "page N WIDTHxHEIGHT".
QString dumpPages(const std::vector<ReportPage>& pages);

} // namespace scorewell
