#pragma once

#include "handicap/handicapround.h"
#include "handicap/playedholes.h"

#include <QString>

namespace scorewell {

// Why a round does not count for handicap; the first that applies, in this
// order.
enum class RoundReason : std::uint8_t { Counts, NoDate, NotForHandicap, CourseNotRated, HolesPlayed };

RoundReason roundReasonOf(const HandicapRound& round);
// The same from what it is decided on; `rated`: the tee is found and rated.
RoundReason roundReason(bool dated, bool notForHandicap, bool rated, PlayedHoles holes);
// "no date", "not for handicap", "course not rated", "holes played"; blank
// for a round that counts.
QString reasonText(RoundReason reason);

} // namespace scorewell
