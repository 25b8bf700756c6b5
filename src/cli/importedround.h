#pragma once

#include "data/records.h"

#include <QString>

#include <optional>

namespace scorewell {
struct ProgramState;
}

namespace scorewell::cli {

// Completes a round read from an import file (COURSE, TEES, DATE, MONEY and
// the hole values) as the Add Round window and SAVERECORD would: links it to
// the course list entry of that name and tee (the last one, as the course
// lookup finds it), takes its number, name, tee and par, derives score,
// putts, holes played and their par, stamps created and changed with the
// clock, composes the sort keys and sets slope 113 and the handicap figure.
// Answers the reason when the round cannot be stored.
//
// A round whose course and tee are in no course list entry is refused,
// unless `keepUnknownCourse`: it is then stored as the desktop program lists
// a round whose course was deleted, under "Deleted", keeping the name and
// tee it was written with, with no course number and no par.
std::optional<QString> completeImportedRound(ProgramState& s, ScorewellRecord& GLF,
                                             bool keepUnknownCourse = false);

} // namespace scorewell::cli
