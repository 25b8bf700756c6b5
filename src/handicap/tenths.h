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
// division by zero gives.
std::int64_t quotientHalfUp(std::int64_t numerator, std::int64_t denominator);

// The value in tenths. The rules' values have at most one place; a finer
// one is rounded half up to one place.
Tenths tenthsOf(const Decimal& value);

inline Decimal decimalOf(Tenths value) {
    return Decimal::fromMantissa(value, 1);
}

} // namespace scorewell
