/*
 * Works out the course handicap on a tee and words it for the round window, as a short text and a
 * longer one naming the holes. The holes played select the tee rating, the rating and index give
 * the handicap, and strokesReceived() spreads it over the holes. The helpers above only turn those
 * numbers into words.
 */
#include "ui/round/coursehandicapline.h"

#include "handicap/coursehandicap.h"
#include "handicap/playedholes.h"
#include "handicap/strokesreceived.h"
#include "handicap/teerating.h"
#include "lists/handicaprounds.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace scorewell {

namespace {

QString signedHandicap(int handicap) {
    // A plus handicap reads as the golfer says it: "+2".
    return handicap < 0 ? QStringLiteral("+%1").arg(-handicap) : QString::number(handicap);
}

// Strokes of 1, 0, 1 and then zeros, with a count of 1, give "holes 1, 3". The caller makes sure
// that some hole has the count, or the list would be blank.
QString holesOf(const HoleNumbers& strokes, int count) {
    QStringList holes;
    for (int h = 0; h < HandicapHoles; ++h)
        if (strokes[static_cast<std::size_t>(h)] == count) holes << QString::number(h + 1);
    return (holes.size() == 1 ? QStringLiteral("hole ") : QStringLiteral("holes ")) + holes.join(u", ");
}

// "a stroke on holes 1, 3", "2 strokes on holes 1, 2; a stroke on holes 3, 4", ...
QString strokesText(const HoleNumbers& strokes) {
    // Relies on the holes not mixing signs. With least 1 and most 2, the loop runs from 2 down to
    // 1; with least -1 and most 0, the sign is -1 and the text reads "a stroke given back on ...".
    const auto [least, most] = std::minmax_element(strokes.begin(), strokes.end());
    const int sign = *most > 0 ? 1 : -1;
    const int highest = std::max(std::abs(*least), std::abs(*most));
    if (highest == 0) return QStringLiteral("no strokes");
    const QString given = sign > 0 ? QString() : QStringLiteral(" given back");
    QStringList parts;
    for (int count = highest; count >= 1; --count) {
        // A count may have no holes: when every hole gets 2 strokes, 1 is skipped.
        if (std::find(strokes.begin(), strokes.end(), sign * count) == strokes.end()) continue;
        const QString what =
            count == 1 ? QStringLiteral("a stroke") : QStringLiteral("%1 strokes").arg(count);
        parts << what + given + QStringLiteral(" on ") + holesOf(strokes, sign * count);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

CourseHandicapLine courseHandicapLine(const CourseRecord& course, const PerHole<std::int16_t>& roundStrokes,
                                      const std::optional<Decimal>& index) {
    CourseHandicapLine line;
    const HandicapTee tee = handicapTee(course);
    HoleNumbers played{};
    std::copy(roundStrokes.begin(), roundStrokes.end(), played.begin());
    PlayedHoles holes = playedHolesOf(played);
    if (!isNine(holes)) holes = PlayedHoles::Eighteen;
    const std::optional<TeeRating> rating = teeRatingFor(tee, holes);
    // Tested before the index, so an unrated tee stays blank even for a golfer without an index.
    if (!rating) return line;
    if (!index) {
        line.text = QStringLiteral("No Handicap Index yet");
        line.detail = line.text;
        return line;
    }
    const int handicap = courseHandicap(*rating, *index);
    line.strokes = strokesReceived(tee, holes, handicap);
    line.text = QStringLiteral("Course handicap ") + signedHandicap(handicap);
    line.detail = line.text + QStringLiteral(": ") + strokesText(line.strokes);
    return line;
}

} // namespace scorewell
