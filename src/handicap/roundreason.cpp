#include "handicap/roundreason.h"

#include "handicap/playedholes.h"

namespace scorewell {

RoundReason roundReasonOf(const HandicapRound& round) {
    if (!round.date) return RoundReason::NoDate;
    if (round.notForHandicap) return RoundReason::NotForHandicap;
    if (!round.tee.found || round.tee.rating <= Decimal(0)) return RoundReason::CourseNotRated;
    if (playedHolesOf(round.strokes) == PlayedHoles::Other) return RoundReason::HolesPlayed;
    return RoundReason::Counts;
}

QString reasonText(RoundReason reason) {
    switch (reason) {
    case RoundReason::Counts:
        break;
    case RoundReason::NoDate:
        return QStringLiteral("no date");
    case RoundReason::NotForHandicap:
        return QStringLiteral("not for handicap");
    case RoundReason::CourseNotRated:
        return QStringLiteral("course not rated");
    case RoundReason::HolesPlayed:
        return QStringLiteral("holes played");
    }
    return {};
}

} // namespace scorewell
