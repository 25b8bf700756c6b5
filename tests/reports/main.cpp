#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The report tests paint and measure text, which needs a QGuiApplication;
// the offscreen platform does without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
