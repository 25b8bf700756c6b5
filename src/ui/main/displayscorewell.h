#pragma once

#include "common/clock.h"
#include "data/settings.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace scorewell {

class HelpService;
class MainWindow;
class ProgramSession;
class RunService;
struct DataFiles;

struct ProgramOptions {
    Clock clock = Clock::system();
    Settings settings;
    // The window's size in dialog units; by default as large as the
    // screen allows in the proportions of the design.
    std::optional<QSize> windowSize;
    // A player file named on the command line, opened at start-up as File,
    // Open would open it; empty for none.
    QString playerFile;
    // The folder the backups of the data files are kept in; empty: the
    // default one ($XDG_DATA_HOME/Scorewell/backups).
    QString backupFolder;
    // Replacements for the desktop's services (not owned); null: the program's own.
    RunService* run = nullptr;
    HelpService* help = nullptr;
};

// The desktop program: its services (message boxes, file dialogs, help,
// the web browser), the program session (data files and program state)
// and the main window, put together in the order they depend on each other.
class ScorewellProgram {
public:
    explicit ScorewellProgram(ProgramOptions options = {});
    ~ScorewellProgram();
    ScorewellProgram(const ScorewellProgram&) = delete;
    ScorewellProgram& operator=(const ScorewellProgram&) = delete;

    MainWindow& window();
    DataFiles& files();
    ProgramSession& session();
    HelpService& help();

    // The entry point names the help file; DISPLAYSCOREWELL then opens the
    // window, loads the files and shows the splash window.
    void startUp();
    // The event loop until Exit; closes the files and the window. Returns
    // the exit code.
    int run();

private:
    struct Parts;
    ProgramOptions m_options;
    std::unique_ptr<Parts> m_parts;
};

// Runs the program to its end: start-up, the event loop, closing down. A
// stop (ProgramStop) ends it cleanly with its exit code.
int DISPLAYSCOREWELL(ProgramOptions options = {});

} // namespace scorewell
