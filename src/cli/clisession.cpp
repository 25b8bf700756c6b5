#include "cli/clisession.h"

#include "cli/commandfailure.h"
#include "cli/datafilesnapshot.h"
#include "lists/coursetabs.h"
#include "lists/loadlists.h"

#include <QFileInfo>

namespace scorewell::cli {

CliSession::CliSession(const QString& courseFile)
    : m_courseFile(courseFile),
      session(messages, Clock::system(), Settings(m_dir.filePath(QStringLiteral("Scorewell.INI")))),
      error(session.error), files(session.files), state(session.state) {
    session.attachWindow(window);
    if (!m_dir.isValid())
        throw CommandFailure(m_dir.path(), QStringLiteral("cannot make a temporary folder"));
    files.COURSE.setPhysicalName(courseFile);
    files.offerKeyRebuild = false; // a command reports damaged keys; it never rebuilds them
}

QString CliSession::copyOf(const QString& file, const QString& copyName) {
    if (!QFileInfo::exists(file))
        throw CommandFailure(file, errorDescription(FileNotFound));
    const QString copy = m_dir.filePath(copyName);
    if (const auto why = snapshotDataFile(file, copy))
        throw CommandFailure(file, *why);
    return copy;
}

void CliSession::loadCoursesReadOnly() {
    const QString copy = QFileInfo::exists(m_courseFile) ? copyOf(m_courseFile, QStringLiteral("CourseFl"))
                                                         : m_dir.filePath(QStringLiteral("CourseFl"));
    CourseFile& file = files.COURSE;
    file.close();
    file.setPhysicalName(copy);
    if (QFileInfo::exists(copy)) {
        // The load carries on past a file it cannot open; a command stops there.
        if (!file.open())
            throw CommandFailure(m_courseFile, error.text());
        file.close();
    }
    OPENCOURSE(state);
    failOnMessages(m_courseFile);
    if (!file.isOpen())
        throw CommandFailure(m_courseFile, error.text());
}

void CliSession::loadPlayerFileReadOnly(const QString& playerFile) {
    const QString copy = copyOf(playerFile, QStringLiteral("player.glf"));
    files.SCOREWELL.close();
    files.SCOREWELL.setPhysicalName(copy);
    if (!files.SCOREWELL.open())
        throw CommandFailure(playerFile, error.text());
    files.SCOREWELL.close();
    files.SCOREWELLFILE = copy;
    OPENSCOREWELL(state);
    if (window.postedFileNew() > 0)
        throw CommandFailure(playerFile, error.text());
    failOnMessages(playerFile);
}

void CliSession::selectTab(const QString& playerFile, const QString& name) {
    if (FixedText<80>(name) == QStringLiteral("ALL"))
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
