/*
 * Counts played holes and labels a round by them; the overloads that take strokes lead to the one
 * that takes a count, which holds the wording.
 */
#include "handicap/playedholes.h"

namespace scorewell {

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
    // Only Other shows its count, so the named sets skip the counting and pass a 0 that goes
    // unread.
    return holesText(holes, holes == PlayedHoles::Other ? holesPlayedCount(strokes) : 0);
}

QString holesText(PlayedHoles holes, int played) {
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
    return QString::number(played);
}

} // namespace scorewell
