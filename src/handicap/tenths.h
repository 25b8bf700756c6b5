#pragma once

#include "common/decimal.h"

#include <cstdint>

namespace scorewell {

// A value of the rules as a whole number of tenths: a rating of 72.4 is 724.
// Every rating, differential and index has one place and every other value
// is whole, so sums and differences are exact integers, and each quotient
// the rules take is rounded once, from its integer numerator and
// denominator, as the exact decimal quotient would be.
using Tenths = std::int64_t;

// numerator / denominator to the nearest whole number, a half toward
// +infinity (-15 / 10 gives -1); 0 for a denominator of 0, as a decimal
// division by zero gives. Inline, as the record takes a few for each round.
inline std::int64_t quotientHalfUp(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // floor(n / d + 1/2) = floor((2n + d) / 2d), with C++ division rounding toward zero.
    const std::int64_t top = 2 * numerator + denominator;
    const std::int64_t bottom = 2 * denominator;
    std::int64_t quotient = 0;
    bool rest = false;
    // The rules' values are small, and a 32-bit division takes a fraction
    // of the time of a 64-bit one on many processors; the result is the same.
    constexpr std::int64_t Narrow = std::int64_t{1} << 31;
    if (top >= -Narrow && top < Narrow && bottom < Narrow) {
        const auto narrowTop = static_cast<std::int32_t>(top);
        const auto narrowBottom = static_cast<std::int32_t>(bottom);
        quotient = narrowTop / narrowBottom;
        rest = narrowTop % narrowBottom != 0;
    } else {
        quotient = top / bottom;
        rest = top % bottom != 0;
    }
    if (rest && top < 0) --quotient;
    return quotient;
}

// The value in tenths. The rules' values have at most one place; a finer
// one is rounded half up to one place.
Tenths tenthsOf(const Decimal& value);

inline Decimal decimalOf(Tenths value) {
    return Decimal::fromMantissa(value, 1);
}

} // namespace scorewell
