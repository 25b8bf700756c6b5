/*
 * Works out a tee's values in tenths and its stroke ranks for the 18 holes and each nine, ready
 * for lookup by hole set.
 */
#include "handicap/ratedtee.h"

#include "handicap/strokesreceived.h"

namespace scorewell {

RatedTee ratedTee(const HandicapTee& tee) {
    RatedTee r;
    r.rated = tee.found && tee.rating > Decimal(0);
    r.par = tee.par;
    // An unrated tee keeps its pars, but its measurements and ranks stay at their defaults.
    if (!r.rated) return r;
    for (const PlayedHoles holes : {PlayedHoles::Eighteen, PlayedHoles::FrontNine, PlayedHoles::BackNine}) {
        r.measured[RatedTee::slotOf(holes)] = *teeTenthsFor(tee, holes);
        r.ranks[RatedTee::slotOf(holes)] = strokeRanks(tee, holes);
    }
    return r;
}

} // namespace scorewell
