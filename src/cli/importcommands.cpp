#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/csvrecords.h"
#include "cli/csvtext.h"
#include "data/filekind.h"
#include "cli/importedround.h"
#include "cli/recordcolumns.h"
#include "data/coursefile.h"
#include "lists/courselifecycle.h"
#include "lists/passafterheader.h"
#include "data/playerfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace scorewell::cli {

namespace {

CommandFailure lineFailure(const QString& file, const CsvParseError& error) {
    return CommandFailure(file, QStringLiteral("line %1: %2").arg(QString::number(error.line), error.reason));
}

template <class Record>
std::vector<CsvRecord<Record>> readImportFile(const QString& path, const std::vector<CsvColumn<Record>>& columns) {
    // A pipe would never end its read, a device never end its text.
    if (const QString why = notARegularFile(path); !why.isEmpty())
        throw CommandFailure(path, why);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandFailure(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (const auto fault = checkCsvText(bytes))
        throw CommandFailure(path, QStringLiteral("line %1, column %2: %3")
                                       .arg(QString::number(fault->line), QString::number(fault->column), fault->reason));
    const CsvTable table = CsvTable::parse(QString::fromUtf8(bytes));
    std::vector<CsvRecord<Record>> records;
    if (const auto bad = readCsvRecords(table, columns, records))
        throw lineFailure(path, *bad);
    return records;
}

// Undoes the transaction and fails with the reason the store gave.
template <class Record>
[[noreturn]] void failInside(RecordFile<Record>& file, const LastError& error, const QString& name) {
    const QString reason = error.text();
    file.rollback();
    throw CommandFailure(name, reason);
}

} // namespace

QString runImportCourses(const CommandLine& line) {
    const QString csv = line.argument(0);
    const auto read = readImportFile(csv, courseColumns());
    std::vector<CourseRecord> courses;
    for (const auto& [lineNumber, course] : read) {
        // A nameless course would be dropped by the next load, and a course
        // whose list entry (its first 40 characters) is blank cannot take rounds.
        if (course.COURSENAME.isBlank())
            throw lineFailure(csv, {lineNumber, QStringLiteral("COURSENAME is blank")});
        if (roundCourseName(courseListEntry(course, 0)).isBlank())
            throw lineFailure(csv, {lineNumber, QStringLiteral("COURSENAME has no name in its first 40 characters")});
        courses.push_back(course);
    }

    CliSession session(line.courseFile());
    const QString& name = session.courseFile();
    DataFiles& files = session.files;
    openCourseFile(files);
    session.failOnMessages(name);
    CourseFile& file = files.COURSE;
    if (!file.isOpen())
        throw CommandFailure(name, session.error.text());

    PassAfterHeader<CourseRecord> pass(file, session.error, PassAfterHeader<CourseRecord>::Transaction::Own);
    if (!pass.inTransaction())
        throw CommandFailure(name, session.error.text());
    // COURSENUMBER is the highest number among the live courses, as a load
    // leaves it; the numbers are then handed out as the course window does.
    ProgramState& s = session.state;
    s.COURSENUMBER = 0;
    pass.read([&s](const CourseRecord& course, RecordPosition) {
        if (course.DELETED == 0 && !course.COURSENAME.isBlank())
            s.COURSENUMBER = std::max(s.COURSENUMBER, course.NUMBER);
    });
    for (const CourseRecord& course : courses) {
        const auto number = handOutCourseNumber(s);
        if (!number)
            failInside(file, session.error, name);
        file.buffer = course;
        file.buffer.DELETED = 0;
        file.buffer.NUMBER = *number;
        if (!file.add())
            failInside(file, session.error, name);
    }
    if (!pass.commit())
        failInside(file, session.error, name);
    return QStringLiteral("Added %1 courses to %2\n").arg(courses.size()).arg(name);
}

QString runImportRounds(const CommandLine& line) {
    const QString player = line.argument(0);
    const QString csv = line.argument(1);
    const auto read = readImportFile(csv, roundColumns());

    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    std::vector<ScorewellRecord> rounds;
    for (const auto& [lineNumber, round] : read) {
        ScorewellRecord GLF = round;
        if (const auto why =
                completeImportedRound(session.state, GLF, line.flag(QStringLiteral("keep-unknown-courses"))))
            throw lineFailure(csv, {lineNumber, *why});
        rounds.push_back(GLF);
    }

    DataFiles& files = session.files;
    files.SCOREWELLFILE = player;
    bool missing = false;
    fileProblem(player, missing);
    if (missing) {
        createPlayerFile(files);
        session.failOnMessages(player);
    }
    bindPlayerFileName(files);
    if (!files.SCOREWELL.open())
        throw CommandFailure(player, session.error.text());
    ScorewellFile& file = files.SCOREWELL;
    if (!file.beginTransaction(1))
        throw CommandFailure(player, session.error.text());
    for (const ScorewellRecord& round : rounds) {
        file.buffer = round;
        if (!file.add())
            failInside(file, session.error, player);
    }
    if (!file.commit())
        failInside(file, session.error, player);
    file.close();
    return QStringLiteral("Added %1 rounds to %2\n").arg(rounds.size()).arg(player);
}

} // namespace scorewell::cli
