#pragma once

#include "lists/statistics.h"

#include <QString>

#include <utility>
#include <vector>

namespace scorewell::cli {

// The overall statistics as name and value text, in the order of the
// statistics table: decimals with exactly two places and a leading minus
// when negative, whole numbers in plain digits.
std::vector<std::pair<QString, QString>> statisticsValues(const OverallStatistics& t);

// One NAME=VALUE line per variable.
QString statisticsLines(const OverallStatistics& t);
// The same as one JSON object (the decimals as numbers with two places).
QString statisticsJson(const OverallStatistics& t);

} // namespace scorewell::cli
