#pragma once

#include <QString>

#include <string>

namespace scorewell::test {

// The lines that differ between two texts as a unified diff ("-" expected,
// "+" actual), each hunk with `context` unchanged lines around it; empty
// when the texts are the same.
std::string unifiedDiff(const QString& expected, const QString& actual, const QString& expectedName,
                        const QString& actualName, int context = 3);

} // namespace scorewell::test
