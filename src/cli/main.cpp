#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/keptsession.h"
#include "common/version.h"
#include "messages/messageservice.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

QtMessageHandler& standardHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// One line, whatever the message holds (a store's message may quote SQL over
// several lines).
void fail(const QString& message) {
    QStringList lines = message.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    write(stderr, QStringLiteral("scorewell-cli: ") + lines.join(QLatin1Char(' ')) + QLatin1Char('\n'));
}

// The GUI module speaks of the runtime folder, which the command line never
// uses; everything else Qt says still goes to stderr.
void quietQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (standardHandler()) standardHandler()(type, context, message);
}

// Whether the command draws a report. Reports measure and draw text, which
// needs the GUI module; the other commands do without it.
bool drawsReports(int argc, char** argv) {
    using namespace scorewell::cli;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        const CommandLine line = CommandLine::parse(arguments, commandSpecs());
        return !line.helpRequested() && line.command()->run == &runReport;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs the command the arguments name and answers the exit status.
int runCommandLine(const QStringList& arguments) {
    using namespace scorewell::cli;
    if (arguments == QStringList(QStringLiteral("--version"))) {
        write(stdout, QStringLiteral("scorewell-cli ") + scorewell::programVersion() + QLatin1Char('\n'));
        return 0;
    }
    try {
        const CommandLine line = CommandLine::parse(arguments, commandSpecs());
        if (line.helpRequested()) {
            write(stdout, helpText());
            return 0;
        }
        write(stdout, line.command()->run(line));
        return 0;
    } catch (const UsageError& e) {
        fail(e.message() + QStringLiteral(" (scorewell-cli --help lists the commands)"));
        return 2;
    } catch (const CommandFailure& e) {
        fail(e.message());
        return 1;
    } catch (const scorewell::ProgramStop& e) {
        fail(e.text());
        return 1;
    } catch (const std::exception& e) {
        fail(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    if (drawsReports(argc, argv)) {
        // The command line never shows a window, so it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        standardHandler() = qInstallMessageHandler(quietQt);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Scorewell"));
    return scorewell::cli::endProcess(runCommandLine(QCoreApplication::arguments().mid(1)));
}
