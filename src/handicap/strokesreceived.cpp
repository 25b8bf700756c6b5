#include "handicap/strokesreceived.h"

#include <algorithm>
#include <array>

namespace scorewell {

HoleNumbers strokeRanks(const HandicapTee& tee, PlayedHoles holes) {
    const int first = firstHoleIndex(holes);
    const int n = holeCountOf(holes);
    // Sorted as key x 32 + hole: by stroke index (0 without one, so by hole
    // number), ties and a hole without a stroke index (after every other)
    // by hole number.
    constexpr int HoleBits = 32;
    std::array<int, HandicapHoles> order{};
    for (int k = 0; k < n; ++k) {
        const int i = first + k;
        const int key = !tee.strokeIndex            ? 0
                        : (*tee.strokeIndex)[i] > 0 ? (*tee.strokeIndex)[i]
                                                    : HandicapHoles + 1;
        order[k] = key * HoleBits + i;
    }
    std::sort(order.begin(), order.begin() + n);
    HoleNumbers ranks{};
    for (int rank = 1; rank <= n; ++rank)
        ranks[order[rank - 1] % HoleBits] = rank;
    return ranks;
}

HoleNumbers strokesReceived(const HandicapTee& tee, PlayedHoles holes, int courseHandicap) {
    HoleNumbers received{};
    const int n = holeCountOf(holes);
    if (n == 0) return received;
    const HoleNumbers ranks = strokeRanks(tee, holes);
    const int given = courseHandicap >= 0 ? courseHandicap : -courseHandicap;
    const int sign = courseHandicap >= 0 ? 1 : -1;
    const int first = firstHoleIndex(holes);
    for (int i = first; i < first + n; ++i) {
        const bool extra = courseHandicap >= 0 ? ranks[i] <= given % n : ranks[i] > n - given % n;
        received[i] = sign * (given / n + (extra ? 1 : 0));
    }
    return received;
}

} // namespace scorewell
