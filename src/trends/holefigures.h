#pragma once

#include "common/decimal.h"
#include "data/records.h"
#include "lists/liverounds.h"

#include <array>
#include <optional>
#include <span>

namespace scorewell {

// The figures of one hole of a course and tee over the rounds that played
// it (those with strokes on the hole). Averages and shares are exact
// hundredths, rounded half away from zero; shares are percentages.
struct HoleFigure {
    int hole = 0; // 1 to 18
    int par = 0;  // 0 when the course gives the hole no par
    int rounds = 0;
    Decimal averageStrokes;
    std::optional<Decimal> averageOverPar; // none for a hole without par
    Decimal averagePutts;
    Decimal greenShare;   // % of the rounds with the green in regulation
    Decimal fairwayShare; // % of the rounds with the fairway hit
    int penalties = 0;    // water, out of bounds and lost balls on the hole

    friend bool operator==(const HoleFigure&, const HoleFigure&) = default;
};

using HoleTable = std::array<HoleFigure, HoleCount>;

// The 18 holes' figures over `rounds` against the hole pars `pars`.
HoleTable holeFigures(std::span<const RoundFacts* const> rounds, const PerHole<std::uint8_t>& pars);

} // namespace scorewell
