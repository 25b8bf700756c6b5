#include "ui/main/displayscorewell.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* DisplayHint =
    "Scorewell is a desktop program and needs a window system to show its windows.\n"
    "On a machine without one, run:  xvfb-run make run\n";

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt ends the program when no window system can be reached; say what to
// do instead of leaving only its own message and a core dump.
void reportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fputs(DisplayHint, stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fputs("No display found.\n", stderr);
        std::fputs(DisplayHint, stderr);
        return EXIT_FAILURE;
    }
    const QtMessageHandler standard = qInstallMessageHandler(reportFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(standard);
    QApplication::setApplicationName(QStringLiteral("Scorewell"));
    return scorewell::DISPLAYSCOREWELL();
}
