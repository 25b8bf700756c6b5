#pragma once

#include "handicap/handicapround.h"

#include <QString>

namespace scorewell {

// Which holes a round has strokes on: all 18, exactly 1 to 9, exactly 10 to
// 18, or any other set (which never counts).
enum class PlayedHoles : std::uint8_t { Eighteen, FrontNine, BackNine, Other };

inline PlayedHoles playedHolesOf(const HoleNumbers& strokes) {
    // One bit per hole with strokes, hole 1 lowest.
    unsigned played = 0;
    for (int i = 0; i < HandicapHoles; ++i)
        played |= static_cast<unsigned>(strokes[i] > 0) << i;
    constexpr unsigned front = (1u << 9) - 1;
    constexpr unsigned all = (1u << HandicapHoles) - 1;
    if (played == all) return PlayedHoles::Eighteen;
    if (played == front) return PlayedHoles::FrontNine;
    if (played == (all & ~front)) return PlayedHoles::BackNine;
    return PlayedHoles::Other;
}

int holesPlayedCount(const HoleNumbers& strokes);
// "18", "F9", "B9", or the number of holes played.
QString holesText(const HoleNumbers& strokes);
QString holesText(PlayedHoles holes, const HoleNumbers& strokes);
// The same from the count of holes with strokes.
QString holesText(PlayedHoles holes, int played);

inline bool isNine(PlayedHoles holes) {
    return holes == PlayedHoles::FrontNine || holes == PlayedHoles::BackNine;
}
// Holes 1..18, 1..9 or 10..18 as [first, last) indices; nothing for Other.
inline int firstHoleIndex(PlayedHoles holes) {
    return holes == PlayedHoles::BackNine ? 9 : 0;
}
inline int holeCountOf(PlayedHoles holes) {
    return holes == PlayedHoles::Eighteen ? 18 : isNine(holes) ? 9 : 0;
}

} // namespace scorewell
