#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/csvrecords.h"
#include "cli/importedround.h"
#include "cli/openfailure.h"
#include "cli/recordcolumns.h"
#include "cli/roundsinfile.h"
#include "data/coursefile.h"
#include "data/filekind.h"
#include "data/playerfile.h"
#include "data/recordfilelayout.h"
#include "data/sqliteconnection.h"
#include "lists/courselifecycle.h"
#include "lists/passafterheader.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace scorewell::cli {

namespace {

CommandFailure lineFailure(const QString& file, qint64 line, const QString& reason) {
    return CommandFailure(file, CsvFault{line, 0, reason}.text());
}

// Opens an import file: a pipe would never end its read, a device never
// end its text.
void openImportFile(QFile& file) {
    if (const QString why = notARegularFile(file.fileName()); !why.isEmpty())
        throw CommandFailure(file.fileName(), why);
    if (!file.open(QIODevice::ReadOnly)) throw CommandFailure(file.fileName(), file.errorString());
}

// Reads the records of an import file one at a time, calling take(line,
// record) for each; the first bad line fails the command.
template <class Record, class Take>
void readImportFile(const QString& path, const std::vector<CsvColumn<Record>>& columns, Take&& take) {
    QFile file(path);
    openImportFile(file);
    CsvReader rows(file);
    CsvRecordReader<Record> records(rows, columns);
    while (auto read = records.next())
        take(read->line, read->record);
    if (records.fault()) throw CommandFailure(path, records.fault()->text());
}

struct RoundCount {
    qint64 added = 0;
    qint64 skipped = 0;
};

// The highest position the player file `path` has handed out: that of its
// last record, or of one removed after it (positions are never reused).
long long positionsUsed(const QString& path) {
    SqliteConnection db;
    SqliteStatement statement;
    const QByteArray table = RecordLayout<ScorewellRecord>::table;
    // The table's name is the layout's own; the value reaches SQL bound.
    const QByteArray sql = "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                           "coalesce((SELECT max(RECORDPOSITION) FROM " +
                           table + "), 0))";
    int rc = db.open(path, SQLITE_OPEN_READONLY);
    if (rc == SQLITE_OK) rc = db.prepare(sql, statement);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(statement.get(), 1, table.constData(), static_cast<int>(table.size()),
                               SQLITE_STATIC);
    if (rc == SQLITE_OK && statement.step() == SQLITE_ROW) return sqlite3_column_int64(statement.get(), 0);
    throw CommandFailure(path, db.message());
}

// Positions are held in 32 bits: rounds that would pass the last one are
// refused before anything is written.
void refuseBeyondLastPosition(const QString& player, const QString& csv, long long used, qint64 rounds) {
    constexpr long long last = std::numeric_limits<RecordPosition>::max();
    const long long room = std::max(0LL, last - used);
    if (rounds > room)
        throw CommandFailure(
            player, QStringLiteral("has room for %1 more rounds, fewer than the %2 of %3 (the "
                                   "positions of a file end at %4)")
                        .arg(QString::number(room), QString::number(rounds), csv, QString::number(last)));
}

// Undoes the transaction and fails with the reason the store gave.
template <class Record>
[[noreturn]] void failInside(RecordFile<Record>& file, const LastError& error, const QString& name) {
    // The reason is copied before the rollback, because a later store call could replace the last
    // error.
    const QString reason = error.text();
    file.rollback();
    throw CommandFailure(name, reason);
}

} // namespace

QString runImportCourses(const CommandLine& line) {
    const QString csv = line.argument(0);
    std::vector<CourseRecord> courses;
    readImportFile(csv, courseColumns(), [&](qint64 lineNumber, const CourseRecord& course) {
        // A nameless course would be dropped by the next load, and a course
        // whose list entry (its first 40 characters) is blank cannot take rounds.
        if (course.COURSENAME.isBlank())
            throw lineFailure(csv, lineNumber, QStringLiteral("COURSENAME is blank"));
        if (roundCourseName(courseListEntry(course, 0)).isBlank())
            throw lineFailure(csv, lineNumber,
                              QStringLiteral("COURSENAME has no name in its first 40 characters"));
        courses.push_back(course);
    });

    CliSession session(line.courseFile());
    const QString& name = session.courseFile();
    DataFiles& files = session.files;
    openCourseFile(files);
    session.failOnMessages(name);
    CourseFile& file = files.COURSE;
    if (!file.isOpen())
        throw CommandFailure(name, openFailureReason(session.error.text(), DataFileKind::Course));

    PassAfterHeader<CourseRecord> pass(file, session.error, PassAfterHeader<CourseRecord>::Transaction::Own);
    if (!pass.inTransaction()) throw CommandFailure(name, session.error.text());
    // COURSENUMBER is the highest number among the live courses, as a load
    // leaves it; the numbers are then handed out as the course window does.
    ProgramState& s = session.state;
    s.lists.COURSENUMBER = 0;
    pass.read([&s](const CourseRecord& course, RecordPosition) {
        if (course.DELETED == 0 && !course.COURSENAME.isBlank())
            s.lists.COURSENUMBER = std::max(s.lists.COURSENUMBER, course.NUMBER);
    });
    for (const CourseRecord& course : courses) {
        const auto number = handOutCourseNumber(s);
        if (!number) failInside(file, session.error, name);
        file.buffer = course;
        file.buffer.DELETED = 0;
        file.buffer.NUMBER = *number;
        if (!file.add()) failInside(file, session.error, name);
    }
    if (!pass.commit()) failInside(file, session.error, name);
    return QStringLiteral("Added %1 courses to %2\n").arg(courses.size()).arg(name);
}

QString runImportRounds(const CommandLine& line) {
    const QString player = line.argument(0);
    const QString csv = line.argument(1);
    const bool keepUnknownCourses = line.flag(QStringLiteral("keep-unknown-courses"));
    const bool allowDuplicates = line.flag(QStringLiteral("allow-duplicates"));

    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    DataFiles& files = session.files;
    ScorewellFile& file = files.SCOREWELL;
    files.SCOREWELLFILE = player;
    bool missing = false;
    fileProblem(player, missing);

    // The import file is read twice, each time one round at a time: first to
    // check every line and count the rounds, with nothing written yet, then
    // to add them. An existing file is held in its transaction from before
    // the first reading, so that no other writer comes in between.
    RoundsInFile known;
    long long used = 1; // the header of a new file
    const auto open = [&] {
        bindPlayerFileName(files);
        if (!file.open() || !file.beginTransaction(1))
            throw CommandFailure(player, openFailureReason(session.error.text(), DataFileKind::Player));
    };
    if (!missing) {
        open();
        known = RoundsInFile(file, session.error, player);
        used = positionsUsed(player);
    }
    // A line whose values fit their fields but which cannot be stored is
    // told once the whole file has been read: a value that does not fit,
    // on any line, is told first.
    const auto eachNewRound = [&](const auto& take) {
        RoundCount count;
        std::optional<CommandFailure> refused;
        readImportFile(csv, roundColumns(), [&](qint64 lineNumber, const ScorewellRecord& read) {
            if (refused) return;
            ScorewellRecord GLF = read;
            if (const auto why = completeImportedRound(session.state, GLF, keepUnknownCourses)) {
                refused = lineFailure(csv, lineNumber, *why);
                return;
            }
            if (!allowDuplicates && known.holds(GLF, file, session.error, player)) {
                ++count.skipped;
                return;
            }
            ++count.added;
            take(GLF);
        });
        if (refused) throw *refused;
        return count;
    };
    const RoundCount checked = eachNewRound([](const ScorewellRecord&) {});
    refuseBeyondLastPosition(player, csv, used, checked.added);

    if (missing) {
        createPlayerFile(files);
        session.failOnMessages(player);
        open();
    }
    RoundCount added;
    try {
        added = eachNewRound([&](const ScorewellRecord& GLF) {
            file.buffer = GLF;
            if (!file.add()) failInside(file, session.error, player);
        });
    } catch (const CommandFailure&) {
        file.rollback();
        throw;
    }
    if (added.added != checked.added || added.skipped != checked.skipped) {
        file.rollback();
        throw CommandFailure(csv, QStringLiteral("the file changed while it was read"));
    }
    if (!file.commit()) failInside(file, session.error, player);
    file.close();
    QString said = QStringLiteral("Added %1 rounds to %2").arg(added.added).arg(player);
    if (const qint64 skipped = added.skipped; skipped > 0)
        said += QStringLiteral(", skipped %1 already in it (--allow-duplicates adds them)").arg(skipped);
    return said + QLatin1Char('\n');
}

} // namespace scorewell::cli
