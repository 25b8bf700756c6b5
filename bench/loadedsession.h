#pragma once

#include "benchfiles.h"

#include "lists/programsession.h"
#include "lists/routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace scorewell::bench {

// The desktop program's session with the large player file loaded.
struct LoadedSession {
    explicit LoadedSession(const GeneratedFiles& files)
        : session(messages, Clock::system(),
                  Settings(QFileInfo(files.loadFile).dir().filePath(QStringLiteral("Scorewell.INI")))) {
        // A copy: the files of the folder are kept for the next run as they were made.
        const QDir dir = QFileInfo(files.loadFile).dir();
        const QString player = dir.filePath(QStringLiteral("work-report.glf"));
        QFile::remove(player);
        QFile::copy(files.loadFile, player);
        session.files.COURSE.setPhysicalName(files.courseFile);
        session.files.SCOREWELLFILE = player;
        OPENCOURSE(session.state);
        OPENSCOREWELL(session.state);
    }
    ScriptedMessageService messages;
    ProgramSession session;
};

} // namespace scorewell::bench
