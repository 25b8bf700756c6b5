#pragma once

#include "handicap/teerating.h"

namespace scorewell {

// 113 / slope x (adjusted gross - rating - PCC), rounded half up to one
// place; a nine takes half the PCC against the nine's rating and slope.
// A slope of 0 gives 0, as any decimal division by zero does.
Decimal scoreDifferential(int adjustedGross, const TeeRating& rating, int pcc);
// Inline, as the record takes one for each round that counts.
inline Tenths scoreDifferential(int adjustedGross, const TeeTenths& rating, int pcc) {
    // The strokes over the rating in twentieths, so that half a PCC is whole;
    // 113 x twentieths / slope is twice the differential in tenths.
    const std::int64_t pccTwentieths = (isNine(rating.holes) ? 10 : 20) * std::int64_t{pcc};
    const std::int64_t over = 20 * std::int64_t{adjustedGross} - 2 * rating.rating - pccTwentieths;
    return quotientHalfUp(113 * over, 2 * std::int64_t{rating.slope});
}

} // namespace scorewell
