#pragma once

#include "lists/listsfixture.h"
#include "trends/coursepars.h"

#include <vector>

namespace scorewell::test {

// A course list of these courses (record positions 2, 3, ... in this
// order) and the pars a CoursePars hands out for its entries.
struct CourseTable {
    explicit CourseTable(const std::vector<CourseSpec>& specs) {
        RecordPosition position = 2;
        for (const CourseSpec& spec : specs) {
            CourseRecord COU;
            COU.COURSENAME = spec.name;
            COU.TEES = spec.tees;
            COU.NUMBER = spec.number;
            COU.RATING = Decimal(spec.rating);
            COU.HAND = spec.pars;
            const int index = list.add(courseListEntry(COU, position++));
            pars.insert(pars.begin() + index, spec.pars);
        }
    }
    CoursePars coursePars() const {
        return CoursePars([this](int index) { return pars.at(static_cast<std::size_t>(index)); });
    }

    CourseList list;
    std::vector<CoursePars::Pars> pars;
};

// Sets hole `hole` (from 1) of `round` to `strokes`, keeping its score and the keys true.
inline void setStrokes(ScorewellRecord& round, int hole, int strokes) {
    round.STROKES[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(strokes);
    int score = 0;
    for (std::int16_t s : round.STROKES)
        score += s;
    round.SCORE = static_cast<std::uint8_t>(score);
    BUILDKEYS(round);
}

} // namespace scorewell::test
