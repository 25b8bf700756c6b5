#pragma once

#include "handicap/handicapround.h"

#include <QString>

namespace scorewell {

// Which holes a round has strokes on: all 18, exactly 1 to 9, exactly 10 to
// 18, or any other set (which never counts).
enum class PlayedHoles { Eighteen, FrontNine, BackNine, Other };

PlayedHoles playedHolesOf(const HoleNumbers& strokes);
int holesPlayedCount(const HoleNumbers& strokes);
// "18", "F9", "B9", or the number of holes played.
QString holesText(const HoleNumbers& strokes);
QString holesText(PlayedHoles holes, const HoleNumbers& strokes);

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
