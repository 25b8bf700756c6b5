/*
 * Writes a picture of a window as a PNG when an environment variable names a folder; failures are
 * recorded as non-fatal, so the calling test goes on.
 */
#include "screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace scorewell::test {

void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("SCOREWELL_SCREENSHOTS");
    if (folder.isEmpty()) return;
    // Pending layout and paint work runs first, so the grab shows it.
    QCoreApplication::processEvents();
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        ADD_FAILURE() << "cannot create " << folder.toStdString();
        return;
    }
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window.grab().save(path, "PNG")) << "cannot write " << path.toStdString();
}

} // namespace scorewell::test
