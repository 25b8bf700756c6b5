#pragma once

#include "reports/reportpage.h"

#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// Writes `pages` to a PDF file at `path`, one PDF page each, at their
// natural size: the whole paper at 1:1, no margins moving the origin. The
// pages go to a temporary file beside `path`, renamed over it only once
// every write and the flush succeeded, so a failure leaves `path` as it was.
// A `path` that exists and is not a regular file (a named pipe, a device, a
// folder) is refused before it is opened. Returns why it failed, or nothing
// when the whole file was written.
std::optional<QString> writePdf(const std::vector<ReportPage>& pages, const QString& path,
                                const QString& title = QString());

} // namespace scorewell
