#include "data/checkopen.h"

#include "data/coursefile.h"
#include "data/playerfile.h"

namespace scorewell {

namespace {

// Writes the header record of a file CHECKOPEN has just created, keeping the
// caller's buffer as it was.
template <class Record, class Write>
auto headerKeepingBuffer(RecordFile<Record>& file, Write write) {
    return [&file, write] {
        const Record kept = file.buffer;
        const bool added = write();
        file.buffer = kept;
        return added;
    };
}

} // namespace

void CHECKOPEN(DataFiles& files, ScorewellFile& file, bool create) {
    if (&file == &files.SCOREWELL && !file.isOpen())
        bindPlayerFileName(files);
    CHECKOPEN(files.messages, files.error, file, create,
              headerKeepingBuffer(file, [&] { return addPlayerFileHeader(file, files.clock); }));
}

void CHECKOPEN(DataFiles& files, CourseFile& file, bool create) {
    CHECKOPEN(files.messages, files.error, file, create,
              headerKeepingBuffer(file, [&] { return addCourseFileHeader(file); }));
}

} // namespace scorewell
