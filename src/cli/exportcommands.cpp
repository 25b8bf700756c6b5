#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/csvrecords.h"
#include "cli/recordcolumns.h"
#include "lists/passafterheader.h"

namespace scorewell::cli {

namespace {

// The records of a loaded file in physical order, the header left out. The
// load has purged every dead record already. The load read only the fields
// its lists keep; this pass reads whole records, so damage in any other field
// first shows here and fails the command rather than cutting the export short.
template <class Record>
std::vector<Record> liveRecords(RecordFile<Record>& file, const LastError& error, const QString& name) {
    std::vector<Record> records;
    PassAfterHeader<Record> pass(file, error, PassAfterHeader<Record>::Transaction::None);
    pass.read([&records](const Record& record, RecordPosition) { records.push_back(record); });
    pass.noteEnd();
    pass.noteStored(file.records());
    if (pass.failure().failed()) throw CommandFailure(name, pass.failure().error().text());
    return records;
}

} // namespace

QString runExportRounds(const CommandLine& line) {
    const QString player = line.argument(0);
    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    session.loadPlayerFileReadOnly(player);
    const auto rounds = liveRecords(session.files.SCOREWELL, session.error, player);
    session.failOnMessages(player);
    return writeCsvRecords(roundColumns(), rounds);
}

QString runExportCourses(const CommandLine& line) {
    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    const auto courses = liveRecords(session.files.COURSE, session.error, session.courseFile());
    session.failOnMessages(session.courseFile());
    return writeCsvRecords(courseColumns(), courses);
}

} // namespace scorewell::cli
