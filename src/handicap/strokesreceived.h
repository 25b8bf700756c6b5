#pragma once

#include "handicap/handicapround.h"
#include "handicap/playedholes.h"

namespace scorewell {

// Strokes received on each hole played (0 on the others) for course
// handicap `courseHandicap` over the holes `holes`. The holes played rank
// hardest first by stroke index (by hole number when the tee has none; a
// hole with stroke index 0 after those with one), 1 to n. A course handicap C >= 0 gives C div n on every
// hole and one more on ranks <= C mod n; a plus handicap gives strokes back, (-C) div n on every hole and one
// more on the easiest ranks, > n - ((-C) mod n).
HoleNumbers strokesReceived(const HandicapTee& tee, PlayedHoles holes, int courseHandicap);

// The rank of each hole among `holes` as above, 1 = hardest (0 on the
// holes not among them).
HoleNumbers strokeRanks(const HandicapTee& tee, PlayedHoles holes);

} // namespace scorewell
