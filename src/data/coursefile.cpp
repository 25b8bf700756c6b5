#include "data/coursefile.h"

#include "messages/checkerror.h"

namespace scorewell {

void openCourseFile(DataFiles& files) {
    if (files.COURSE.open() || files.error.number() != FileNotFound) return;
    files.COURSE.close();
    files.COURSE.create(); // with its cleared header record, written before the file takes its name
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Create File"));
    files.COURSE.open();
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Open New File"));
}

} // namespace scorewell
