#pragma once

// The reference of the PDF figure: a plain QPdfWriter program writing the
// same report rows, drawing what each page shows (texts, rules, frames,
// pictures) and nothing else, each font made once.

#include "reports/reportpage.h"

#include <QString>

#include <vector>

namespace scorewell::bench {

bool writePlainPdf(const std::vector<ReportPage>& pages, const QString& path);

} // namespace scorewell::bench
