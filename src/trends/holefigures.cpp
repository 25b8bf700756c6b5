/*
 * Works out each hole's figures in its own pass over the rounds, summing whole numbers and
 * dividing only at the end, so each figure is rounded once.
 */
#include "trends/holefigures.h"

#include "lists/roundadd.h"

namespace scorewell {

HoleTable holeFigures(std::span<const RoundFacts* const> rounds, const PerHole<std::uint8_t>& pars) {
    HoleTable table;
    for (int h = 0; h < HoleCount; ++h) {
        long long strokes = 0, putts = 0, greens = 0, fairways = 0;
        int played = 0, penalties = 0;
        for (const RoundFacts* r : rounds) {
            // Unplayed holes must not lower the averages: strokes of 4, 0 and 5 give 4.50 over 2
            // rounds.
            if (r->STROKES[h] <= 0) continue;
            ++played;
            strokes += r->STROKES[h];
            putts += r->HOLEPUTTS[h];
            greens += r->GREEN[h] != 0;
            fairways += r->FAIRWAY[h] != 0;
            // Each kind counts at most once per round and hole: two balls in the water and one
            // lost add 2.
            penalties += (r->WATER[h] != 0) + (r->OOB[h] != 0) + (r->LOST[h] != 0);
        }
        HoleFigure& f = table[static_cast<std::size_t>(h)];
        f.hole = h + 1;
        f.par = pars[h];
        f.rounds = played;
        f.averageStrokes = quotientTo2Places(strokes, played);
        // On a par 4, 14 strokes over 3 rounds give (14 - 12) / 3 = 0.67.
        if (f.par > 0 && played > 0)
            f.averageOverPar = quotientTo2Places(strokes - static_cast<long long>(f.par) * played, played);
        f.averagePutts = quotientTo2Places(putts, played);
        f.greenShare = quotientTo2Places(100 * greens, played);
        f.fairwayShare = quotientTo2Places(100 * fairways, played);
        f.penalties = penalties;
    }
    return table;
}

} // namespace scorewell
