#include "data/coursefile.h"

#include "messages/checkerror.h"

namespace scorewell {

bool addCourseFileHeader(CourseFile& file) {
    file.buffer.clear();
    return file.add();
}

void openCourseFile(DataFiles& files) {
    if (files.COURSE.open() || files.error.number() != FileNotFound)
        return;
    files.COURSE.close();
    files.COURSE.create();
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Create File"));
    files.COURSE.open();
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Open New File"));
    addCourseFileHeader(files.COURSE);
    CHECKERROR(files.messages, files.error, QStringLiteral("Can't Add First Record"));
    files.COURSE.close();
    files.COURSE.open();
}

} // namespace scorewell
