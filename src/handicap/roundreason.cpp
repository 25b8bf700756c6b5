/*
 * Decides whether a round counts for handicap and puts the reason into words. roundReasonOf draws
 * the facts from a HandicapRound and hands them to roundReason, so both share one order of checks.
 */
#include "handicap/roundreason.h"

namespace scorewell {

RoundReason roundReason(bool dated, bool notForHandicap, bool rated, PlayedHoles holes) {
    // The first test that fails gives the reason: an undated round on an unrated course is NoDate.
    if (!dated) return RoundReason::NoDate;
    if (notForHandicap) return RoundReason::NotForHandicap;
    if (!rated) return RoundReason::CourseNotRated;
    if (holes == PlayedHoles::Other) return RoundReason::HolesPlayed;
    return RoundReason::Counts;
}

RoundReason roundReasonOf(const HandicapRound& round) {
    // ratedTee applies the same test for a rated tee, so the two must change together.
    return roundReason(round.date.has_value(), round.notForHandicap,
                       round.tee.found && round.tee.rating > Decimal(0), playedHolesOf(round.strokes));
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
