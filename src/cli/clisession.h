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

// How the read-only loads of a session reach the data files. Either way
// the user's files are only ever read, nothing is written anywhere else
// (not even if the command is killed), and the lists and statistics are
// exactly those the desktop program would show.
enum class Reading {
    // Each file is copied into memory and loaded there as the desktop
    // program loads it (purge and course refresh included), for a command
    // that goes on to read the records themselves.
    Copy,
    // Each file is read where it stands, under a shared lock that keeps
    // writers out until the command ends (RecordFile::useReadOnly), by the
    // load's parallel readers; dead records are passed over, not purged,
    // and the rounds get their course's fields in the lists alone. A file
    // that cannot be read so (a change a stopped program left unfinished,
    // an older version, a writer holding it) is copied as for Copy.
    InPlace,
};

// The core's state for one command: a program session, a main window that
// draws nothing, and a message service that collects every box the core
// would show, so a failure becomes the command's error instead of a window.
// The read-only loads run the desktop program's own load (course refresh,
// tabs, statistics).
class CliSession {
public:
    explicit CliSession(const QString& courseFile, Reading reading = Reading::Copy);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    const QString& courseFile() const { return m_courseFile; }

    // OPENCOURSE on the course file, read as the session reads.
    void loadCoursesReadOnly();
    // What a load of the player file leaves in the lists.
    enum class Lists {
        // As the desktop program shows them: in list order, with the course tabs.
        Shown,
        // Enough for the statistics of "ALL": in file order, no course tabs.
        StatisticsOfAll,
    };
    // OPENSCOREWELL on the player file, read as the session reads (after
    // loadCoursesReadOnly).
    void loadPlayerFileReadOnly(const QString& playerFile, Lists lists = Lists::Shown);

    // Shows the tab `name` as if it had been chosen in the main window,
    // which also computes its statistics; "ALL" is there already. Throws
    // CommandFailure naming `playerFile` when there is no such tab.
    void selectTab(const QString& playerFile, const QString& name);

    // Throws CommandFailure naming `file` when the core has shown a box
    // since the last call.
    void failOnMessages(const QString& file);

    // Closes the data files and the in-memory copies, which gives up their
    // connections and locks; the lists stay as they are.
    void closeFiles();

private:
    // Points `file` at the data file `name` as the session reads it: in
    // place, or at an in-memory copy held by `holder`.
    template <class Record>
    void prepareRead(RecordFile<Record>& file, const QString& name, SqliteConnection& holder,
                     const char* part);

    QString m_courseFile;
    Reading m_reading;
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
