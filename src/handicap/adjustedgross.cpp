#include "handicap/adjustedgross.h"

#include "handicap/coursehandicap.h"
#include "handicap/strokesreceived.h"

#include <algorithm>

namespace scorewell {

int adjustedGross(const HoleNumbers& strokes, const HandicapTee& tee, const TeeRating& rating,
                  const std::optional<Decimal>& indexBefore) {
    HoleNumbers most{};
    if (indexBefore) {
        const HoleNumbers received = strokesReceived(tee, rating.holes, courseHandicap(rating, *indexBefore));
        for (int i = 0; i < HandicapHoles; ++i)
            most[i] = tee.par[i] + 2 + received[i];
    } else {
        for (int i = 0; i < HandicapHoles; ++i)
            most[i] = tee.par[i] + 5;
    }
    int total = 0;
    const int first = firstHoleIndex(rating.holes);
    for (int i = first; i < first + holeCountOf(rating.holes); ++i)
        total += std::min(strokes[i], most[i]);
    return total;
}

} // namespace scorewell
