#pragma once

// The reference of the statistics figure: what a plain loop does with the
// figures TOTALS counts, each round's sums and strokes and its course's
// pars already in plain arrays, the sums in whole hundredths.

#include "lists/programstate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scorewell::bench {

struct BareRound {
    std::array<std::int16_t, 18> strokes{};
    int course = -1;        // into BareFigures::pars; -1: none
    std::int16_t sums[8]{}; // strokes, putts, fairways, greens, bunkers, water, out of bounds, lost balls
    std::int16_t drive = 0;
    std::uint8_t driveHoles = 0;
    std::uint8_t holes = 0;
    std::int64_t ratingCents = 0;
    std::int16_t money = 0;
};

struct BareFigures {
    std::vector<BareRound> rounds;
    std::vector<std::array<std::uint8_t, 18>> pars; // per course
};

struct BareTotals {
    std::int64_t rounds = 0, best = 500, worst = 0, money = 0;
    std::int64_t eagles = 0, birdies = 0, pars = 0, bogeys = 0, lost = 0, driveHoles = 0;
    std::int64_t parHoles[3]{};
    // Strokes over the rating, strokes, putts a hole, putts a round, drive, greens, bunkers,
    // water, out of bounds, lost balls, fairways, then par 3, 4 and 5: as TOTALS sets them.
    std::int64_t averageCents[14]{};
};

// The counted rounds of a loaded program (18 holes, tab ALL), taken out of
// its state once.
BareFigures bareFiguresOf(ProgramState& s);

BareTotals bareTotals(const BareFigures& figures);

// Whether `totals` counts what the program's TOTALS left in `s`.
bool sameCounts(const BareTotals& totals, const ProgramState& s);

} // namespace scorewell::bench
