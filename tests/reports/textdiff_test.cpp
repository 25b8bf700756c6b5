#include "support/textdiff.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace scorewell::test {
namespace {

// Lines "1" to "n", one a line, as a dump is.
QString numbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString::number(i);
    return lines.join(QLatin1Char('\n'));
}

// A failing golden shows only this diff, so its ranges must be those of
// diff -u and changes close to each other must share a hunk.
TEST(UnifiedDiff, GivesTheHunksOfDiffU) {
    const QString ten = numbered(10);
    const QString twenty = numbered(20);
    const struct {
        const char* what;
        QString expected;
        QString actual;
        const char* hunks;
    } cases[] = {
        {"the same text", ten, ten, ""},
        {"the first line changed", ten, QStringLiteral("one") + ten.mid(1),
         "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n"},
        {"a line added after the last", ten, ten + QStringLiteral("\n11"),
         "@@ -8,3 +8,4 @@\n 8\n 9\n 10\n+11\n"},
        {"every line gone", QStringLiteral("1\n2"), QString(), "@@ -1,2 +1,1 @@\n-1\n-2\n+\n"},
        {"two changes six lines apart", ten,
         QString(ten).remove(QStringLiteral("2\n")).remove(QStringLiteral("9\n")),
         "@@ -1,10 +1,8 @@\n 1\n-2\n 3\n 4\n 5\n 6\n 7\n 8\n-9\n 10\n"},
        {"two changes far apart", twenty,
         QString(twenty)
             .replace(QStringLiteral("\n2\n"), QStringLiteral("\n2\nnew\n"))
             .remove(QStringLiteral("\n18")),
         "@@ -1,5 +1,6 @@\n 1\n 2\n+new\n 3\n 4\n 5\n@@ -15,6 +16,5 @@\n 15\n 16\n 17\n-18\n 19\n 20\n"},
    };
    for (const auto& c : cases) {
        const std::string expected = *c.hunks ? std::string("--- old\n+++ new\n") + c.hunks : std::string();
        EXPECT_EQ(unifiedDiff(c.expected, c.actual, QStringLiteral("old"), QStringLiteral("new")), expected)
            << c.what;
    }
}

} // namespace
} // namespace scorewell::test
