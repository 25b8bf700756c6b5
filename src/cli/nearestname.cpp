#include "cli/nearestname.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace scorewell::cli {

namespace {

qsizetype editDistance(const QString& a, const QString& b) {
    // One row of the table at a time: row[j] is the distance from the part
    // of `a` read so far to the first j letters of `b`.
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), qsizetype{0});
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto column = static_cast<std::size_t>(j);
            const qsizetype above = row[column];
            const qsizetype changed = diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            row[column] = std::min({above + 1, row[column - 1] + 1, changed});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

std::optional<QString> nearestName(const QString& typed, const QStringList& names, int reach) {
    std::optional<QString> nearest;
    qsizetype best = reach + 1;
    for (const QString& name : names) {
        if (const qsizetype distance = editDistance(typed, name); distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

} // namespace scorewell::cli
