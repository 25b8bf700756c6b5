#include "textdiff.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace scorewell::test {

namespace {

enum class Edit { Same, Removed, Added };

struct Step {
    Edit edit;
    qsizetype expectedLine; // index of the line in its text
    qsizetype actualLine;
};

// The shortest edit from one list of lines to the other, by their longest
// common subsequence. Report dumps run to some hundred lines, so the
// quadratic table costs nothing.
std::vector<Step> editScript(const QStringList& a, const QStringList& b) {
    const std::size_t n = static_cast<std::size_t>(a.size());
    const std::size_t m = static_cast<std::size_t>(b.size());
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = a[static_cast<qsizetype>(i)] == b[static_cast<qsizetype>(j)]
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<Step> steps;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        const auto ai = static_cast<qsizetype>(i);
        const auto bj = static_cast<qsizetype>(j);
        if (i < n && j < m && a[ai] == b[bj]) {
            steps.push_back({Edit::Same, ai, bj});
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({Edit::Removed, ai, bj});
            ++i;
        } else {
            steps.push_back({Edit::Added, ai, bj});
            ++j;
        }
    }
    return steps;
}

// "start,count" of a hunk's range, lines counted from 1 (a range of no
// lines names the line before it).
QString range(qsizetype first, qsizetype count) {
    return QStringLiteral("%1,%2").arg(count == 0 ? first : first + 1).arg(count);
}

} // namespace

std::string unifiedDiff(const QString& expected, const QString& actual, const QString& expectedName,
                        const QString& actualName, int context) {
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    const std::vector<Step> steps = editScript(a, b);
    QString out;
    std::size_t k = 0;
    while (k < steps.size()) {
        if (steps[k].edit == Edit::Same) {
            ++k;
            continue;
        }
        // A hunk: from `context` lines before this change to `context` lines
        // after the last change that is no more than 2 * context lines on.
        const std::size_t begin = k >= static_cast<std::size_t>(context) ? k - context : 0;
        std::size_t end = k;
        std::size_t same = 0;
        for (std::size_t s = k; s < steps.size() && same <= 2 * static_cast<std::size_t>(context); ++s) {
            if (steps[s].edit == Edit::Same) {
                ++same;
            } else {
                same = 0;
                end = s + 1;
            }
        }
        end = std::min(steps.size(), end + context);
        qsizetype removed = 0;
        qsizetype added = 0;
        QString body;
        for (std::size_t s = begin; s < end; ++s) {
            const Step& step = steps[s];
            if (step.edit == Edit::Same) {
                body += QLatin1Char(' ') + a[step.expectedLine];
                ++removed;
                ++added;
            } else if (step.edit == Edit::Removed) {
                body += QLatin1Char('-') + a[step.expectedLine];
                ++removed;
            } else {
                body += QLatin1Char('+') + b[step.actualLine];
                ++added;
            }
            body += QLatin1Char('\n');
        }
        if (out.isEmpty()) out = QStringLiteral("--- %1\n+++ %2\n").arg(expectedName, actualName);
        out += QStringLiteral("@@ -%1 +%2 @@\n")
                   .arg(range(steps[begin].expectedLine, removed), range(steps[begin].actualLine, added)) +
               body;
        k = end;
    }
    return out.toStdString();
}

} // namespace scorewell::test
