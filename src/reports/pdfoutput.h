#pragma once

#include "reports/reportpage.h"

#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// Writes `pages` to a PDF file at `path`, one PDF page each, at their
// natural size: the whole paper at 1:1, no margins moving the origin. The
// file appears only once it is complete. Returns why it failed, or nothing.
std::optional<QString> writePdf(const std::vector<ReportPage>& pages, const QString& path,
                                const QString& title = QString());

} // namespace scorewell
