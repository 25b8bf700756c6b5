#pragma once

#include "data/datafiles.h"

namespace scorewell {

// Opens COURSE. A missing course file is created with its header record,
// each step checked, and opened again; after any other failure nothing is
// created and COURSE stays closed, so the load that follows finds no courses.
void openCourseFile(DataFiles& files);

} // namespace scorewell
