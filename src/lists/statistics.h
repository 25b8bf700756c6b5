#pragma once

#include "common/decimal.h"

#include <cstdint>

namespace scorewell {

// Overall statistics of the counted (complete 18-hole) rounds of the
// selected tab. Reset values are those of ZEROTOTALS. The decimals are
// decimal 7.2 values (range +-99999.99). The counts and sums run over every
// round of a file with 32-bit positions, so they are 64-bit: the largest
// fee times two billion rounds still fits (a picture too narrow shows #).
struct OverallStatistics {
    std::int64_t TOT18ROUNDS = 0;
    Decimal AVESTROKES;
    Decimal AVESTROKESOVER;
    std::int16_t TOTBEST = 500;
    std::int16_t TOTWORST = 0;
    Decimal AVEPUTTSROUND;
    Decimal AVEPUTTSHOLE;
    Decimal AVEGREENS;
    Decimal AVEFAIRWAY;
    Decimal AVEBUNKERS;
    Decimal AVEWATER;
    Decimal AVEOOB;
    Decimal AVELOSTBALLS;
    Decimal AVEDRIVE;
    Decimal AVEPAR3;
    Decimal AVEPAR4;
    Decimal AVEPAR5;
    std::int64_t TOTEAGLES = 0;
    std::int64_t TOTBIRDIES = 0;
    std::int64_t TOTPARS = 0;
    std::int64_t TOTBOGIES = 0;
    std::int64_t TOTLOST = 0;
    std::int64_t TOTMONEY = 0;
    std::int64_t TOT3HOLES = 0;
    std::int64_t TOT4HOLES = 0;
    std::int64_t TOT5HOLES = 0;
    std::int64_t TOTDRIVEHOLES = 0;

    friend bool operator==(const OverallStatistics&, const OverallStatistics&) = default;
};

// Statistics of one round against its course (ROUNDADD).
struct RoundStatistics {
    std::int16_t RSTROKES = 0;
    std::int16_t RPUTTS = 0;
    std::int16_t RFAIR = 0;
    std::int16_t RGREENS = 0;
    std::int16_t RBUNKERS = 0;
    std::int16_t RWATER = 0;
    std::int16_t ROOB = 0;
    std::int16_t RLB = 0;
    std::uint8_t DRIVEHOLES = 0;
    std::int16_t RDRIVE = 0;
    std::int32_t X = 0; // par-3 holes with strokes
    std::int32_t Y = 0; // par-4 holes with strokes
    std::int32_t Z = 0; // par-5 holes with strokes
    Decimal RPAR3;
    Decimal RPAR4;
    Decimal RPAR5;
    std::int16_t REAGLES = 0;
    std::int16_t RBIRDIES = 0;
    std::int16_t RPARS = 0;
    std::int16_t RBOGIES = 0;

    friend bool operator==(const RoundStatistics&, const RoundStatistics&) = default;
};

} // namespace scorewell
