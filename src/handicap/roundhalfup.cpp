/*
 * Rounds a decimal on its integer mantissa, by floor division and a look at the remainder.
 */
#include "handicap/roundhalfup.h"

namespace scorewell {

Decimal roundHalfUp(const Decimal& value, int places) {
    if (value.places() <= places) return value;
    __int128 divisor = 1;
    for (int i = value.places(); i > places; --i)
        divisor *= 10;
    __int128 quotient = value.mantissa() / divisor;
    __int128 remainder = value.mantissa() % divisor;
    // Division truncates toward zero, so a negative remainder is moved into 0 to divisor - 1. For
    // -1.55 to one place, -155 / 10 gives -15 rest -5, then -16 rest 5, and the half lifts it to
    // -15.
    if (remainder < 0) { // floor division
        --quotient;
        remainder += divisor;
    }
    if (2 * remainder >= divisor) ++quotient;
    return Decimal::fromMantissa(quotient, places);
}

} // namespace scorewell
