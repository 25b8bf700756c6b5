#include "handicap/strokesreceived.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace scorewell {

HoleNumbers strokesReceived(const HandicapTee& tee, PlayedHoles holes, int courseHandicap) {
    HoleNumbers received{};
    const int n = holeCountOf(holes);
    if (n == 0) return received;
    std::vector<int> byDifficulty(n);
    std::iota(byDifficulty.begin(), byDifficulty.end(), firstHoleIndex(holes));
    if (tee.strokeIndex) {
        const HoleNumbers& si = *tee.strokeIndex;
        // A hole without a stroke index (0) ranks after those with one.
        const auto rankKey = [&si](int hole) { return si[hole] > 0 ? si[hole] : HandicapHoles + 1; };
        std::stable_sort(byDifficulty.begin(), byDifficulty.end(),
                         [&rankKey](int a, int b) { return rankKey(a) < rankKey(b); });
    }
    const int given = courseHandicap >= 0 ? courseHandicap : -courseHandicap;
    const int sign = courseHandicap >= 0 ? 1 : -1;
    for (int rank = 1; rank <= n; ++rank) {
        const bool extra = courseHandicap >= 0 ? rank <= given % n : rank > n - given % n;
        received[byDifficulty[rank - 1]] = sign * (given / n + (extra ? 1 : 0));
    }
    return received;
}

} // namespace scorewell
