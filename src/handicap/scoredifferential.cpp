#include "handicap/scoredifferential.h"

#include "handicap/roundhalfup.h"

namespace scorewell {

Decimal scoreDifferential(int adjustedGross, const TeeRating& rating, int pcc) {
    const Decimal conditions = isNine(rating.holes) ? Decimal(pcc) / Decimal(2) : Decimal(pcc);
    // Multiplying first keeps the one inexact step, the division, last.
    const Decimal over = Decimal(adjustedGross) - rating.rating - conditions;
    return roundHalfUp(Decimal(113) * over / Decimal(rating.slope), 1);
}

} // namespace scorewell
