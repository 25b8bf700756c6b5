/*
 * Takes whole copies of both record buffers before the index is computed and writes them back
 * before returning its result.
 */
#include "lists/currentindex.h"

#include "lists/handicaprounds.h"
#include "lists/programstate.h"

namespace scorewell {

std::optional<Decimal> currentIndexKeepingBuffers(ProgramState& s) {
    const ScorewellRecord round = s.GLF;
    const CourseRecord course = s.COU;
    std::optional<Decimal> index = currentHandicapIndex(s);
    s.GLF = round;
    s.COU = course;
    return index;
}

} // namespace scorewell
