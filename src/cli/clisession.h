#pragma once

#include "data/datafiles.h"
#include "lists/headlessmainwindow.h"
#include "lists/programsession.h"
#include "lists/programstate.h"
#include "messages/lasterror.h"
#include "messages/scriptedmessageservice.h"

#include "data/sqliteconnection.h"

#include <QString>

namespace scorewell::cli {

// The core's state for one command: a program session, a main window that
// draws nothing, and a message service that collects every box the core
// would show, so a failure becomes the command's error instead of a window.
//
// The read-only loads run the desktop program's own load (purge, course
// refresh, tabs, statistics) on copies held in memory: the user's files are
// only ever read, nothing is written anywhere else (not even if the command
// is killed), and the lists and statistics are exactly those the desktop
// program would show.
class CliSession {
public:
    explicit CliSession(const QString& courseFile);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    const QString& courseFile() const { return m_courseFile; }

    // OPENCOURSE on a copy of the course file.
    void loadCoursesReadOnly();
    // OPENSCOREWELL on a copy of the player file (after loadCoursesReadOnly).
    void loadPlayerFileReadOnly(const QString& playerFile);

    // Shows the tab `name` as if it had been chosen in the main window,
    // which also computes its statistics; "ALL" is there already. Throws
    // CommandFailure naming `playerFile` when there is no such tab.
    void selectTab(const QString& playerFile, const QString& name);

    // Throws CommandFailure naming `file` when the core has shown a box
    // since the last call.
    void failOnMessages(const QString& file);

private:
    // Points `file` at an in-memory copy of the data file `name`.
    template <class Record>
    void readCopyOf(RecordFile<Record>& file, const QString& name, SqliteConnection& holder, const char* part);

    QString m_courseFile;
    // The in-memory copies live while these connections are open.
    SqliteConnection m_courseCopy;
    SqliteConnection m_playerCopy;

public:
    ScriptedMessageService messages;
    HeadlessMainWindow window;
    ProgramSession session;
    LastError& error;
    DataFiles& files;
    ProgramState& state;
};

} // namespace scorewell::cli
