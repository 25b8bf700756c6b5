#include "common/version.h"
#include "ui/kit/deferrediconstyle.h"
#include "ui/main/displayscorewell.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* DisplayHint =
    "Scorewell is a desktop program and needs a window system to show its windows.\n"
    "On a machine without one, run:  xvfb-run scorewell  (in the source tree: xvfb-run make run)\n";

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

const auto DataFolderOption = QStringLiteral("data-folder");

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Scorewell keeps every round of golf you play."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {DataFolderOption,
         QStringLiteral("Work in the data folder $XDG_DATA_HOME/Scorewell (created when missing). "
                        "Without this option the program works in the folder it is started in "
                        "when that holds the course file CourseFl, else in the data folder. "
                        "The desktop menu starts it with this option.")});
    parser.addPositionalArgument(QStringLiteral("PLAYERFILE"),
                                 QStringLiteral("A player file to open at start, as File, Open would."),
                                 QStringLiteral("[PLAYERFILE]"));
}

// --help and --version only print, so they need no window system.
bool onlyPrints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// Where the program keeps its files: the folder it is started in when the
// golfer keeps them there (it holds the course file), else the data folder
// the desktop menu uses, so that a start from another folder neither
// scatters new files there nor shows other courses than the menu's start.
bool worksInDataFolder(bool asked) {
    return asked || !QFileInfo::exists(QStringLiteral("CourseFl"));
}

// The data folder, where the course file and the player files are found
// again at every start.
bool enterDataFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Scorewell");
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "scorewell: cannot work in the data folder %s\n", qPrintable(folder));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Scorewell"));
    QCoreApplication::setApplicationVersion(scorewell::programVersion());
    if (onlyPrints(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app); // prints and ends the program
        return EXIT_SUCCESS;
    }
    if (!hasDisplay()) {
        std::fputs("No display found.\n", stderr);
        std::fputs(DisplayHint, stderr);
        return EXIT_FAILURE;
    }
    const QtMessageHandler standard = qInstallMessageHandler(reportFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(standard);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.scorewell.Scorewell"));
    scorewell::DeferredIconStyle::installOnApplication();

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app); // Qt's own options are gone by now
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("scorewell: give at most one player file\n", stderr);
        return 2;
    }
    scorewell::ProgramOptions options;
    // Made absolute before the program changes folder; the setting then
    // names the file from wherever the program is started next.
    if (!files.isEmpty()) options.playerFile = QFileInfo(files.first()).absoluteFilePath();
    if (worksInDataFolder(parser.isSet(DataFolderOption)) && !enterDataFolder()) return EXIT_FAILURE;
    return scorewell::DISPLAYSCOREWELL(std::move(options));
}
