#include "handicap/playedholes.h"

namespace scorewell {

PlayedHoles playedHolesOf(const HoleNumbers& strokes) {
    // One bit per hole with strokes, hole 1 lowest.
    unsigned played = 0;
    for (int i = 0; i < HandicapHoles; ++i)
        played |= strokes[i] > 0 ? 1u << i : 0u;
    constexpr unsigned front = (1u << 9) - 1;
    constexpr unsigned all = (1u << HandicapHoles) - 1;
    if (played == all) return PlayedHoles::Eighteen;
    if (played == front) return PlayedHoles::FrontNine;
    if (played == (all & ~front)) return PlayedHoles::BackNine;
    return PlayedHoles::Other;
}

int holesPlayedCount(const HoleNumbers& strokes) {
    int count = 0;
    for (int s : strokes)
        count += s > 0 ? 1 : 0;
    return count;
}

QString holesText(const HoleNumbers& strokes) {
    return holesText(playedHolesOf(strokes), strokes);
}

QString holesText(PlayedHoles holes, const HoleNumbers& strokes) {
    switch (holes) {
    case PlayedHoles::Eighteen:
        return QStringLiteral("18");
    case PlayedHoles::FrontNine:
        return QStringLiteral("F9");
    case PlayedHoles::BackNine:
        return QStringLiteral("B9");
    case PlayedHoles::Other:
        break;
    }
    return QString::number(holesPlayedCount(strokes));
}

} // namespace scorewell
