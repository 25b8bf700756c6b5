/*
 * Assembles the services, the session and the main window into one object and runs the program
 * from start-up to exit code. The options are stored first, because the parts read them while they
 * are built. Start-up names the help file before the window opens, and the event loop follows only
 * when start-up was not stopped.
 */
#include "ui/main/displayscorewell.h"

#include "data/firstwritebackups.h"
#include "lists/programsession.h"
#include "lists/roundprefetch.h"
#include "ui/kit/filedialogchooser.h"
#include "ui/kit/firstpaintexit.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/runservice.h"
#include "ui/main/mainwindow.h"
#include "ui/messages/qtmessageservice.h"

namespace scorewell {

// Members are built in the order they are declared and destroyed in reverse: the session needs the
// messages, and the window needs the session and the services. Reordering the declarations would
// hand out references to members not yet built.
struct ScorewellProgram::Parts {
    explicit Parts(const ProgramOptions& options)
        : prefetch(prefetchAtStartup(options.settings, options.playerFile)),
          session(messages, options.clock, options.settings),
          window(session, MainWindowServices{messages, chooser, options.help ? *options.help : help,
                                             options.run ? *options.run : run}) {
        // The message service exists before the window, so it can get its parent only now.
        messages.setParent(&window);
        // The session's state takes over the prefetch; the member here is null from then on.
        session.state.prefetch = std::move(prefetch);
        keepBackups(options);
    }

    // A backup that cannot be kept is said; the change goes on all the same.
    void keepBackups(const ProgramOptions& options) {
        const BackupStore store(options.backupFolder.isEmpty() ? BackupStore::defaultRoot()
                                                               : options.backupFolder);
        // The callback keeps `this` and outlives the call, which works because the parts live on
        // the heap at a fixed address and own the session it is installed in.
        auto report = [this](const QString& file, const QString& failure) {
            messages.message({QStringLiteral("No backup of %1 could be kept before this change:\n%2\n\n"
                                             "The change is saved as usual.")
                                  .arg(file, failure),
                              QStringLiteral("Backup Not Kept"), MessageIcon::Exclamation, ButtonOk,
                              ButtonOk});
        };
        FirstWriteBackups::install(session.files, std::make_shared<FirstWriteBackups>(
                                                      store, session.files.clock, std::move(report)));
    }

    // First, so that the player file is read while the window is built.
    std::unique_ptr<RoundPrefetch> prefetch;
    QtMessageService messages;
    FileDialogChooser chooser;
    ViewerHelpService help;
    DesktopRunService run;
    ProgramSession session;
    MainWindow window;
};

ScorewellProgram::ScorewellProgram(ProgramOptions options)
    : m_options(std::move(options)), m_parts(std::make_unique<Parts>(m_options)) {}

ScorewellProgram::~ScorewellProgram() = default;

MainWindow& ScorewellProgram::window() {
    return m_parts->window;
}

DataFiles& ScorewellProgram::files() {
    return m_parts->session.files;
}

ProgramSession& ScorewellProgram::session() {
    return m_parts->session;
}

// Asks the window's services rather than the parts' own member, so a replacement given in the
// options is the one returned.
HelpService& ScorewellProgram::help() {
    return m_parts->window.services().help;
}

void ScorewellProgram::startUp() {
    help().setHelpFile(QStringLiteral("GOLF.HLP"));
    m_parts->window.startUp(m_options.windowSize, m_options.playerFile);
}

int ScorewellProgram::run() {
    return m_parts->window.runEventLoop();
}

int DISPLAYSCOREWELL(ProgramOptions options) {
    ScorewellProgram program(std::move(options));
    std::optional<FirstPaintExit> firstPaintExit;
    if (FirstPaintExit::requested()) firstPaintExit.emplace(program.window());
    // Covers start-up alone: a stop thrown there closes the window down and skips the event loop,
    // while one thrown out of run() is not caught here.
    try {
        program.startUp();
    } catch (const ProgramStop& stop) {
        program.window().closeDown();
        return stop.exitCode();
    }
    return program.run();
}

} // namespace scorewell
