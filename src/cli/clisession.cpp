#include "cli/clisession.h"

#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/datafilesnapshot.h"
#include "cli/openfailure.h"
#include "data/filekind.h"
#include "data/firstwritebackups.h"
#include "data/recordfilelayout.h"
#include "data/structurecheck.h"
#include "lists/alltab.h"
#include "lists/coursetabs.h"
#include "lists/loadlists.h"

#include <QFileInfo>

#include <cstdio>
#include <type_traits>

namespace scorewell::cli {

CliSession::CliSession(const QString& courseFile, Reading reading)
    : m_courseFile(courseFile), m_reading(reading), session(messages, Clock::system(), Settings::none()),
      error(session.error), files(session.files), state(session.state) {
    session.attachWindow(window);
    files.COURSE.setPhysicalName(courseFile);
    files.offerKeyRebuild = false; // a command reports damaged keys; it never rebuilds them
    // A command that writes keeps a backup as the desktop program does; one
    // that cannot be made is said on stderr and the command goes on.
    const auto report = [](const QString& file, const QString& why) {
        const QByteArray line =
            QStringLiteral("scorewell-cli: no backup of %1 could be made (%2); the change goes on\n")
                .arg(file, why)
                .toUtf8();
        std::fputs(line.constData(), stderr);
    };
    FirstWriteBackups::install(files,
                               std::make_shared<FirstWriteBackups>(BackupStore(), files.clock, report));
}

template <class Record>
void CliSession::prepareRead(RecordFile<Record>& file, const QString& name, SqliteConnection& holder,
                             const char* part) {
    bool missing = false;
    if (const QString why = fileProblem(name, missing); !why.isEmpty())
        throw CommandFailure(name, missing ? errorDescription(FileNotFound) : why);
    if (m_reading == Reading::InPlace) {
        file.useReadOnly();
        file.setPhysicalName(name);
        const bool readable = file.open();
        file.close();
        if (readable) return;
        // Whatever kept it from being read in place, the copy either gets
        // past it (rolling back a hot journal first) or says what it is.
    }
    const QString image = QStringLiteral("scorewell-%1-%2")
                              .arg(QString::number(reinterpret_cast<quintptr>(this)), QLatin1String(part));
    constexpr DataFileKind kind =
        std::is_same_v<Record, CourseRecord> ? DataFileKind::Course : DataFileKind::Player;
    if (const auto why = snapshotDataFile(name, image, holder))
        throw CommandFailure(name, openFailureReason(*why, kind));
    file.close();
    file.useMemoryImage(image);
    file.setPhysicalName(name);
    // The load carries on past a file it cannot open; a command stops there.
    if (!file.open()) throw CommandFailure(name, openFailureReason(error.text(), kind));
    file.close();
}

void CliSession::loadCoursesReadOnly() {
    // Without courses every round would count as "Deleted" and nothing as a par.
    bool missing = false;
    fileProblem(m_courseFile, missing);
    if (missing)
        throw CommandFailure(
            QFileInfo(m_courseFile).absoluteFilePath(),
            QStringLiteral("%1; no course file there nor in %2 (--course-file names another)")
                .arg(errorDescription(FileNotFound), CommandLine::dataFolderCourseFile()));
    // The player file's load checks its own structure; the course file's is checked here.
    StructureCheck structure(m_courseFile, RecordLayout<CourseRecord>::table);
    prepareRead(files.COURSE, m_courseFile, m_courseCopy, "courses");
    OPENCOURSE(state);
    if (const StructureVerdict& found = structure.verdict(); found.is == StructureVerdict::Is::Damaged)
        throw CommandFailure(m_courseFile, found.damage);
    if (m_reading == Reading::Copy)
        purgeDeadRecords(state); // as the desktop program does once it shows the lists
    failOnMessages(m_courseFile);
    if (!files.COURSE.isOpen())
        throw CommandFailure(m_courseFile, openFailureReason(error.text(), DataFileKind::Course));
}

void CliSession::loadPlayerFileReadOnly(const QString& playerFile, Lists lists) {
    prepareRead(files.SCOREWELL, playerFile, m_playerCopy, "player");
    files.SCOREWELLFILE = playerFile;
    if (lists == Lists::Shown)
        OPENSCOREWELL(state);
    else
        openScorewellForStatistics(state);
    if (m_reading == Reading::Copy) purgeDeadRecords(state);
    if (window.postedFileNew() > 0)
        throw CommandFailure(playerFile, openFailureReason(error.text(), DataFileKind::Player));
    failOnMessages(playerFile);
}

void CliSession::selectTab(const QString& playerFile, const QString& name) {
    if (isAllTab(name)) return;
    const int index = window.tabIndexOf(name);
    if (index == 0) throw CommandFailure(playerFile, QStringLiteral("no course tab \"%1\"").arg(name));
    window.selectTab(index);
    sheetNewSelection(state);
    window.runPostedEvents(state);
    failOnMessages(playerFile);
}

void CliSession::failOnMessages(const QString& file) {
    if (messages.shown().isEmpty()) return;
    const MessageRequest box = messages.shown().first();
    messages.clearRecord();
    throw CommandFailure(file, box.title + QStringLiteral(": ") + box.text.trimmed());
}

void CliSession::closeFiles() {
    files.SCOREWELL.close();
    files.COURSE.close();
    m_playerCopy.close();
    m_courseCopy.close();
}

} // namespace scorewell::cli
