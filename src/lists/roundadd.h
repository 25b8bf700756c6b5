#pragma once

#include "data/records.h"
#include "lists/statistics.h"

namespace scorewell {

struct ProgramState;

// The statistics of one round against the hole pars of its course.
RoundStatistics ROUNDADD(const ScorewellRecord& GLF, const CourseRecord& COU);

// The course lookup: reads into COU the course of the round in GLF (the
// last CQUEUE entry whose name and tee, each cut to 30 after leading
// blanks, equal GLF:COURSE and GLF:TEES). A round that names no listed
// course gets a cleared COU, so it is classified against no pars.
// Returns whether a course was found.
bool lookUpCourse(ProgramState& s);

// The course lookup followed by ROUNDADD into s.round.
void computeRoundStatistics(ProgramState& s);

} // namespace scorewell
