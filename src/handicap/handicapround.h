#pragma once

#include "common/decimal.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace scorewell {

inline constexpr int HandicapHoles = 18;
using HoleNumbers = std::array<int, HandicapHoles>; // indexed by hole - 1

// The tee a round was played on, as the caller finds it in the course file
// (by course number, as the statistics find a round's course).
struct HandicapTee {
    bool found = false;
    Decimal rating; // one place; 0: not rated
    int slope = 0;
    // The nines' own ratings and slopes; 0 derives them from the 18-hole ones.
    Decimal frontRating;
    int frontSlope = 0;
    Decimal backRating;
    int backSlope = 0;
    HoleNumbers par{};
    // 1 = hardest hole; without one, holes rank by number (0: this hole has none).
    std::optional<HoleNumbers> strokeIndex;

    friend bool operator==(const HandicapTee&, const HandicapTee&) = default;
};

// One live round, filled from its record. Rounds are passed in the order
// they were first saved.
struct HandicapRound {
    std::optional<std::int32_t> date; // day number; none when the round has no date
    bool notForHandicap = false;
    int pcc = 0;           // playing conditions adjustment, in strokes
    HoleNumbers strokes{}; // 0: hole not played
    HandicapTee tee;
    QString course; // for display only
    QString tees;
};

} // namespace scorewell
