/*
 * Turns decimals into integer tenths, rounding only beyond one place: 72 gives 720, 72.4 gives
 * 724.
 */
#include "handicap/tenths.h"

#include "handicap/roundhalfup.h"

namespace scorewell {

Tenths tenthsOf(const Decimal& value) {
    if (value.places() == 1) return static_cast<Tenths>(value.mantissa());
    if (value.places() == 0) return static_cast<Tenths>(value.mantissa()) * 10;
    return static_cast<Tenths>(roundHalfUp(value, 1).mantissa());
}

} // namespace scorewell
