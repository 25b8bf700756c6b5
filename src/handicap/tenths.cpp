#include "handicap/tenths.h"

#include "handicap/roundhalfup.h"

namespace scorewell {

std::int64_t quotientHalfUp(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // floor(n / d + 1/2) = floor((2n + d) / 2d), with C++ division rounding toward zero.
    const std::int64_t top = 2 * numerator + denominator;
    const std::int64_t bottom = 2 * denominator;
    std::int64_t quotient = top / bottom;
    if (top % bottom != 0 && top < 0) --quotient;
    return quotient;
}

Tenths tenthsOf(const Decimal& value) {
    if (value.places() == 1) return static_cast<Tenths>(value.mantissa());
    if (value.places() == 0) return static_cast<Tenths>(value.mantissa()) * 10;
    return static_cast<Tenths>(roundHalfUp(value, 1).mantissa());
}

} // namespace scorewell
