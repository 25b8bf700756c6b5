/*
 * Converts the rating to tenths and the result back; the inline overload does the arithmetic.
 */
#include "handicap/scoredifferential.h"

namespace scorewell {

Decimal scoreDifferential(int adjustedGross, const TeeRating& rating, int pcc) {
    return decimalOf(scoreDifferential(adjustedGross, tenthsOf(rating), pcc));
}

} // namespace scorewell
