#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace scorewell {

// How each row of a read reaches a row function rather than the
// statement's result. SQLite hands a function only so many arguments, so
// the columns are spread over calls made in turn for each row, each handed
// its number first; a call is made only when the one before it answered
// true, so the function can end a row early and SQLite then reads none of
// the columns of the calls after. The columns `first` names go in the first
// call, with as many others as it holds, so a record can be judged on them
// before the others are read.
struct RowCalls {
    // The result: CASE WHEN function(0, ...) THEN function(1, ...) END, and so on.
    QByteArray results;
    // Per call, per column of the read: the argument that holds it, or -1.
    std::vector<std::vector<int>> argumentOf;
};

// The calls for the columns `columns` (their names, in the read's order),
// each of at most `mostArguments` arguments; none when the columns of
// `first` (indexes into `columns`) do not fit in one call.
std::optional<RowCalls> planRowCalls(const std::vector<QByteArray>& columns, const std::vector<int>& first,
                                     int mostArguments, const char* function);

} // namespace scorewell
