#include "cli/clisession.h"
#include "cli/commands.h"
#include "cli/csvrecords.h"
#include "cli/recordcolumns.h"

namespace scorewell::cli {

namespace {

// The records of a loaded file in physical order, the header left out. The
// load has purged every dead record already.
template <class Record>
std::vector<Record> liveRecords(RecordFile<Record>& file) {
    std::vector<Record> records;
    file.setPhysicalOrder();
    if (file.next()) // the header record
        while (file.next())
            records.push_back(file.buffer);
    return records;
}

} // namespace

QString runExportRounds(const CommandLine& line) {
    const QString player = line.argument(0);
    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    session.loadPlayerFileReadOnly(player);
    const auto rounds = liveRecords(session.files.SCOREWELL);
    session.failOnMessages(player);
    return writeCsvRecords(roundColumns(), rounds);
}

QString runExportCourses(const CommandLine& line) {
    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    const auto courses = liveRecords(session.files.COURSE);
    session.failOnMessages(session.courseFile());
    return writeCsvRecords(courseColumns(), courses);
}

} // namespace scorewell::cli
