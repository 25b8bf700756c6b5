#include "lists/coursefileofrounds.h"

#include "data/filecommands.h"
#include "lists/opencourse.h"
#include "lists/programstate.h"

#include <QDir>
#include <QFileInfo>

namespace scorewell {

namespace {

QString courseFileName() {
    return QStringLiteral("CourseFl");
}

// Reads the header (the first record in physical order) into the buffer.
template <class Record> bool readFirst(RecordFile<Record>& file) {
    if (!file.isOpen()) return false;
    file.setPhysicalOrder();
    return file.next();
}

// Whether the command line reads `file`: as a snapshot, or in place.
template <class Record> bool readByCommandLine(const RecordFile<Record>& file) {
    return file.usesMemoryImage() || file.isReadOnly();
}

} // namespace

void useCourseFileBeside(ProgramState& s) {
    CourseFile& file = s.files.COURSE;
    // The command line reads the files it chose by its own rules, as
    // snapshots or where they stand.
    if (readByCommandLine(file) || readByCommandLine(s.files.SCOREWELL)) return;
    if (s.startingCourseFile.isEmpty())
        s.startingCourseFile = QFileInfo(file.physicalName()).absoluteFilePath();
    const QString beside = QFileInfo(s.files.SCOREWELLFILE).absoluteDir().filePath(courseFileName());
    const QString wanted = QFileInfo::exists(beside) ? beside : s.startingCourseFile;
    if (isSameFile(wanted, file.physicalName())) return;
    file.close();
    file.setPhysicalName(wanted);
    OPENCOURSE(s);
}

CourseFileOfRounds::CourseFileOfRounds(ProgramState& s) {
    const CourseRecord keptCourse = s.COU;
    if (readFirst(s.files.COURSE)) m_open = s.COU.IDENTITY.str();
    s.COU = keptCourse;
    const ScorewellRecord keptRound = s.GLF;
    if (readFirst(s.files.SCOREWELL)) {
        m_header = s.files.SCOREWELL.position();
        m_recorded = s.GLF.COURSEFILEIDENTITY.str();
        m_recordedPath = s.GLF.COURSEFILE.str();
    }
    s.GLF = keptRound;
    const bool other = !m_open.isEmpty() && !m_recorded.isEmpty() && m_open != m_recorded;
    s.lists.CQUEUE.linkRoundsBy(other ? CourseList::RoundLink::ByNameAndTee
                                      : CourseList::RoundLink::ByNumber);
}

bool CourseFileOfRounds::recordIfNone(ProgramState& s) const {
    if (!m_header || m_open.isEmpty() || !m_recorded.isEmpty()) return true;
    ScorewellFile& file = s.files.SCOREWELL;
    const ScorewellRecord kept = s.GLF;
    bool ok = file.get(*m_header);
    if (ok) {
        s.GLF.COURSEFILEIDENTITY = m_open;
        s.GLF.COURSEFILE = QFileInfo(s.files.COURSE.physicalName()).absoluteFilePath();
        ok = file.put();
    }
    s.GLF = kept;
    return ok;
}

void CourseFileOfRounds::tellIfOther(ProgramState& s) const {
    if (s.lists.CQUEUE.roundLink() != CourseList::RoundLink::ByNameAndTee) return;
    // The command line takes every box for a failure; it lists the rounds
    // by name and tee all the same.
    if (readByCommandLine(s.files.SCOREWELL)) return;
    if (!s.courseFileNoticesShown.insert({m_recorded, m_open}).second) return;
    const QString from = m_recordedPath.isEmpty() ? QStringLiteral("another course file")
                                                  : QStringLiteral("the course file %1").arg(m_recordedPath);
    s.files.messages.message(
        {QStringLiteral("The rounds of this player file were saved with %1. Here they find their courses by "
                        "name and tee, and keep the course names they hold.")
             .arg(from),
         QStringLiteral("Another Course File"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
}

} // namespace scorewell
