#include "handicap/scoredifferential.h"

namespace scorewell {

Tenths scoreDifferential(int adjustedGross, const TeeTenths& rating, int pcc) {
    // The strokes over the rating in twentieths, so that half a PCC is whole;
    // 113 x twentieths / slope is twice the differential in tenths.
    const std::int64_t pccTwentieths = (isNine(rating.holes) ? 10 : 20) * std::int64_t{pcc};
    const std::int64_t over = 20 * std::int64_t{adjustedGross} - 2 * rating.rating - pccTwentieths;
    return quotientHalfUp(113 * over, 2 * std::int64_t{rating.slope});
}

Decimal scoreDifferential(int adjustedGross, const TeeRating& rating, int pcc) {
    return decimalOf(scoreDifferential(adjustedGross, tenthsOf(rating), pcc));
}

} // namespace scorewell
