/*
 * Passes each kind of data file to the shared open steps with its header record.
 */
#include "data/checkopen.h"

#include "data/coursefile.h"
#include "data/playerfile.h"

namespace scorewell {

void CHECKOPEN(DataFiles& files, ScorewellFile& file, bool create) {
    // Another ScorewellFile, or SCOREWELL already open, keeps the name it has.
    if (&file == &files.SCOREWELL && !file.isOpen()) bindPlayerFileName(files);
    CHECKOPEN(files.messages, files.error, file, create, playerFileHeader(files.clock));
}

void CHECKOPEN(DataFiles& files, CourseFile& file, bool create) {
    CHECKOPEN(files.messages, files.error, file, create, CourseRecord{});
}

} // namespace scorewell
