#pragma once

#include "reports/reportdefinition.h"
#include "reports/reportreader.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace scorewell {

enum class ReportFileId { Scorewell, Course };

// Everything in which one report differs from another in the report frame:
// the files it opens, what it reads, its progress settings and its layout.
struct ReportSpec {
    QString name;                    // the procedure's name, "COURSEREPORT"
    QString title;                   // the printed title, for a PDF's properties
    std::vector<ReportFileId> files; // opened in this order, and released in it
    QString warningName;             // the file's name in warning 35: "Scorewell" or "Course"
    // Records that stand for 100 percent; 0: the records in the file read.
    std::int32_t RECORDSTOPROCESS = 500;
    std::int32_t RECORDSPERCYCLE = 25;
    // Prints its detail band once and is then complete (the totals page);
    // each record read counts as RECORDSTOPROCESS.
    bool oneDetail = false;
    ReportDefinition layout;
    std::unique_ptr<ReportReader> reader;
    // Runs for every record read, before its detail band prints.
    std::function<void()> beforeDetail;
};

} // namespace scorewell
