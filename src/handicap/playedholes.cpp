#include "handicap/playedholes.h"

namespace scorewell {

namespace {

bool playedExactly(const HoleNumbers& strokes, int first, int last) {
    for (int i = 0; i < HandicapHoles; ++i)
        if ((strokes[i] > 0) != (i >= first && i < last)) return false;
    return true;
}

} // namespace

PlayedHoles playedHolesOf(const HoleNumbers& strokes) {
    if (playedExactly(strokes, 0, 18)) return PlayedHoles::Eighteen;
    if (playedExactly(strokes, 0, 9)) return PlayedHoles::FrontNine;
    if (playedExactly(strokes, 9, 18)) return PlayedHoles::BackNine;
    return PlayedHoles::Other;
}

int holesPlayedCount(const HoleNumbers& strokes) {
    int count = 0;
    for (int s : strokes)
        count += s > 0 ? 1 : 0;
    return count;
}

QString holesText(const HoleNumbers& strokes) {
    switch (playedHolesOf(strokes)) {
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
