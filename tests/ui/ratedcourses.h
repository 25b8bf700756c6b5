#pragma once

#include "lists/listsfixture.h"

#include <vector>

namespace scorewell::test {

// A course whose tee is rated for the Handicap Index.
struct RatedCourse {
    CourseSpec course;
    Decimal rating; // 0: not rated
    int slope = 113;
    PerHole<std::uint8_t> strokeIndex{}; // all 0: none
};

// Stroke index 18 on hole 1 down to 1 on hole 18: the back holes are the hardest.
inline PerHole<std::uint8_t> reversedStrokeIndex() {
    PerHole<std::uint8_t> si{};
    for (int h = 0; h < HoleCount; ++h)
        si[static_cast<std::size_t>(h)] = static_cast<std::uint8_t>(HoleCount - h);
    return si;
}

// Creates `file` with its header and these courses, rated.
inline void writeRatedCourseFile(CourseFile& file, const std::vector<RatedCourse>& courses) {
    std::vector<CourseSpec> specs;
    for (const RatedCourse& c : courses)
        specs.push_back(c.course);
    writeCourseFile(file, specs);
    ASSERT_TRUE(file.open());
    file.setPhysicalOrder();
    ASSERT_TRUE(file.next()); // the header
    for (const RatedCourse& c : courses) {
        ASSERT_TRUE(file.next());
        file.buffer.COURSERATING = c.rating;
        file.buffer.SLOPE = Decimal(c.slope);
        file.buffer.SI = c.strokeIndex;
        ASSERT_TRUE(file.put());
    }
    file.close();
}

} // namespace scorewell::test
