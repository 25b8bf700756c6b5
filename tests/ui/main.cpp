#include "modaldriver.h"

#include "ui/kit/deferrediconstyle.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QtMessageHandler& standardHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform reports, for every fixed-size or raised window,
// what it cannot do; that says nothing about the program.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler()) standardHandler()(type, context, message);
}

} // namespace

// Window tests need one QApplication for the whole run. They use the
// offscreen platform and Qt's own dialogs: a native dialog would hang.
int main(int argc, char** argv) {
    qunsetenv("QT_QPA_PLATFORMTHEME");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    standardHandler() = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    scorewell::DeferredIconStyle::installOnApplication(); // as the desktop program does
    ::testing::InitGoogleTest(&argc, argv);
    scorewell::test::guardModalWindows();
    return RUN_ALL_TESTS();
}
