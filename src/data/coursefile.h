#pragma once

#include "data/datafiles.h"

namespace scorewell {

// Clears the buffer and adds it as the header record of the open course file.
bool addCourseFileHeader(CourseFile& file);

// Opens COURSE. A missing course file is created with its header record,
// each step checked, and opened again; after any other failure nothing is
// created and COURSE stays closed, so the load that follows finds no courses.
void openCourseFile(DataFiles& files);

} // namespace scorewell
