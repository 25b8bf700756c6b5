#include "cli/clisession.h"

#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/datafilesnapshot.h"
#include "data/filekind.h"
#include "data/recordfilelayout.h"
#include "data/structurecheck.h"
#include "lists/coursetabs.h"
#include "lists/loadlists.h"
#include "lists/alltab.h"

#include <QFileInfo>

namespace scorewell::cli {

CliSession::CliSession(const QString& courseFile)
    : m_courseFile(courseFile), session(messages, Clock::system(), Settings::none()), error(session.error),
      files(session.files), state(session.state) {
    session.attachWindow(window);
    files.COURSE.setPhysicalName(courseFile);
    files.offerKeyRebuild = false; // a command reports damaged keys; it never rebuilds them
}

template <class Record>
void CliSession::readCopyOf(RecordFile<Record>& file, const QString& name, SqliteConnection& holder,
                            const char* part) {
    bool missing = false;
    if (const QString why = fileProblem(name, missing); !why.isEmpty())
        throw CommandFailure(name, missing ? errorDescription(FileNotFound) : why);
    const QString image = QStringLiteral("scorewell-%1-%2")
                              .arg(QString::number(reinterpret_cast<quintptr>(this)), QLatin1String(part));
    if (const auto why = snapshotDataFile(name, image, holder))
        throw CommandFailure(name, *why);
    file.close();
    file.useMemoryImage(image);
    file.setPhysicalName(name);
    // The load carries on past a file it cannot open; a command stops there.
    if (!file.open())
        throw CommandFailure(name, error.text());
    file.close();
}

void CliSession::loadCoursesReadOnly() {
    // Without courses every round would count as "Deleted" and nothing as a par.
    bool missing = false;
    fileProblem(m_courseFile, missing);
    if (missing)
        throw CommandFailure(QFileInfo(m_courseFile).absoluteFilePath(),
                             QStringLiteral("%1; no course file there nor in %2 (--course-file names another)")
                                 .arg(errorDescription(FileNotFound), CommandLine::dataFolderCourseFile()));
    // The player file's load checks its own structure; the course file's is checked here.
    StructureCheck structure(m_courseFile, RecordLayout<CourseRecord>::table);
    readCopyOf(files.COURSE, m_courseFile, m_courseCopy, "courses");
    OPENCOURSE(state);
    if (const StructureVerdict& found = structure.verdict(); found.is == StructureVerdict::Is::Damaged)
        throw CommandFailure(m_courseFile, found.damage);
    purgeDeadRecords(state); // as the desktop program does once it shows the lists
    failOnMessages(m_courseFile);
    if (!files.COURSE.isOpen())
        throw CommandFailure(m_courseFile, error.text());
}

void CliSession::loadPlayerFileReadOnly(const QString& playerFile) {
    readCopyOf(files.SCOREWELL, playerFile, m_playerCopy, "player");
    files.SCOREWELLFILE = playerFile;
    OPENSCOREWELL(state);
    purgeDeadRecords(state);
    if (window.postedFileNew() > 0)
        throw CommandFailure(playerFile, error.text());
    failOnMessages(playerFile);
}

void CliSession::selectTab(const QString& playerFile, const QString& name) {
    if (isAllTab(name))
        return;
    const int index = window.tabIndexOf(name);
    if (index == 0)
        throw CommandFailure(playerFile, QStringLiteral("no course tab \"%1\"").arg(name));
    window.selectTab(index);
    sheetNewSelection(state);
    window.runPostedEvents(state);
    failOnMessages(playerFile);
}

void CliSession::failOnMessages(const QString& file) {
    if (messages.shown().isEmpty())
        return;
    const MessageRequest box = messages.shown().first();
    messages.clearRecord();
    throw CommandFailure(file, box.title + QStringLiteral(": ") + box.text.trimmed());
}

} // namespace scorewell::cli
