/*
 * Checks a report's text dump against the stored text of the same name and, where they differ,
 * fails the test with a unified diff of the two.
 */
#pragma once

#include "support/textdiff.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace scorewell::test {

// Compares a report's dump with its expected file in golden/; with
// SCOREWELL_UPDATE_GOLDEN set, writes the file instead.
inline void expectGoldenFile(const QString& name, const QString& dump) {
    QFile file(QDir(QStringLiteral(SCOREWELL_GOLDEN_DIR)).filePath(name + QStringLiteral(".txt")));
    // Only whether the variable is set counts, so an empty value also rewrites the file; nothing
    // is compared then.
    if (qEnvironmentVariableIsSet("SCOREWELL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(dump.toUtf8());
        return;
    }
    // A missing golden file fails here, and the return leaves only this function, not the calling
    // test.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString expected = QString::fromUtf8(file.readAll());
    if (dump != expected)
        ADD_FAILURE() << "The " << name.toStdString() << " report is not its golden file "
                      << "(SCOREWELL_UPDATE_GOLDEN=1 rewrites the files on purpose):\n"
                      << unifiedDiff(expected, dump, QStringLiteral("golden/%1.txt").arg(name),
                                     QStringLiteral("this run"));
}

} // namespace scorewell::test
