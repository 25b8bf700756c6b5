#pragma once

#include "data/records.h"

namespace scorewell::test {

// `round` with the strokes of its front (or back) nine only, as a round of
// nine holes is kept.
inline ScorewellRecord asNine(ScorewellRecord round, bool front) {
    int score = 0;
    for (std::size_t h = 0; h < HoleCount; ++h) {
        if ((h < 9) != front) round.STROKES[h] = 0;
        score += round.STROKES[h];
    }
    round.HOLES = 9;
    round.SCORE = static_cast<std::uint8_t>(score);
    return round;
}

} // namespace scorewell::test
