/*
 * Deals the columns out into numbered calls by index, then turns each call into SQL text and a map
 * from column to argument. The calls nest into one expression, so a later one is evaluated only
 * when the one before it answers true.
 */
#include "data/rowcalls.h"

namespace scorewell {

std::optional<RowCalls> planRowCalls(const std::vector<QByteArray>& columns, const std::vector<int>& first,
                                     int mostArguments, const char* function) {
    const int perCall = mostArguments - 1; // after the call's number
    const auto count = static_cast<int>(columns.size());
    if (perCall < 1 || static_cast<int>(first.size()) > perCall) return std::nullopt;
    for (const int column : first)
        if (column < 0 || column >= count) return std::nullopt;

    // The first call: the columns asked for, then the others in order as room allows.
    std::vector<std::vector<int>> calls(1, first);
    std::vector<bool> placed(columns.size(), false);
    for (const int column : first)
        placed[static_cast<std::size_t>(column)] = true;
    // With five columns, `first` {2} and room for two per call, the calls hold {2, 0}, {1, 3} and
    // {4}.
    for (int column = 0; column < count; ++column) {
        if (placed[static_cast<std::size_t>(column)]) continue;
        if (static_cast<int>(calls.back().size()) == perCall) calls.emplace_back();
        calls.back().push_back(column);
    }

    RowCalls plan;
    for (std::size_t call = 0; call < calls.size(); ++call) {
        std::vector<int> argumentOf(columns.size(), -1);
        QByteArray list = QByteArray(function) + "(" + QByteArray::number(static_cast<int>(call));
        for (std::size_t at = 0; at < calls[call].size(); ++at) {
            const int column = calls[call][at];
            // Argument 0 is the call's number, so the column at place 0 is argument 1.
            argumentOf[static_cast<std::size_t>(column)] = static_cast<int>(at) + 1;
            list += ", " + columns[static_cast<std::size_t>(column)];
        }
        plan.results += call + 1 < calls.size() ? "CASE WHEN " + list + ") THEN " : list + ")";
        plan.argumentOf.push_back(std::move(argumentOf));
    }
    // Each call but the last opened a CASE, so three calls need two ENDs.
    for (std::size_t call = 1; call < calls.size(); ++call)
        plan.results += " END";
    return plan;
}

} // namespace scorewell
