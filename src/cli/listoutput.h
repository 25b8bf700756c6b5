#pragma once

#include "lists/courselist.h"
#include "lists/listentries.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace scorewell::cli {

enum class ListStyle { Text, Csv };

// Left-justified columns two blanks apart, each as wide as its widest cell,
// under a line of headers.
QString table(const QStringList& headers, const std::vector<QStringList>& rows);

// Round-list entries as the main window lists them for order LISTBYSCORE
// (its columns, headers and pictures), or as CSV: COURSE,SCORE,DATE with
// the date as yyyy-mm-dd.
QString roundListText(const std::vector<const RoundListEntry*>& entries, std::uint8_t LISTBYSCORE,
                      ListStyle style);

// The course list in its order: name, tee, par, length and course number.
QString courseListText(const CourseList& courses, ListStyle style);

} // namespace scorewell::cli
