#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"

#include <array>
#include <cstdint>

namespace scorewell {

// Record position inside a data file (the SQLite rowid); never reused and
// always held in 32 bits.
using RecordPosition = std::int32_t;

inline constexpr int HoleCount = 18;

template <class T> using PerHole = std::array<T, HoleCount>;

// One round of golf, or a superseded version, placeholder or header
// (prefix GLF). Numbered series GLF:STROKES1..18 are arrays indexed by
// hole - 1. Two series share their base name with a single field: the
// per-hole putts are HOLEPUTTS (GLF:PUTTS1..18), beside the round total PUTTS.
struct ScorewellRecord {
    std::uint8_t DELETED = 0;
    std::array<FixedText<180>, 3> GRAPHICFILE; // GLF:GRAPHICFILE1..3
    std::int32_t NUMBER = 0;
    std::uint8_t HOLES = 0;
    std::int16_t PARHOLES = 0;
    FixedText<30> TEES;
    std::int32_t FEES = 0;
    PerHole<std::int16_t> STROKES{};
    PerHole<std::uint8_t> GREEN{};
    PerHole<std::uint8_t> SAND{};
    PerHole<std::uint8_t> WATER{};
    PerHole<std::uint8_t> OOB{};
    PerHole<std::int16_t> HOLEPUTTS{}; // GLF:PUTTS1..18
    PerHole<std::int16_t> DRIVE{};
    PerHole<std::uint8_t> LOST{};
    PerHole<std::uint8_t> FAIRWAY{};
    PerHole<FixedText<40>> CUST;
    FixedText<40> COURSE;
    FixedText<20> DATE;   // digits of the day number, left-justified
    Decimal COURSERATING; // DECIMAL(2 bytes, 1 place): 3 digits
    std::uint8_t SCORE = 0;
    std::uint8_t PUTTS = 0; // total putts of the round
    std::uint8_t SLOPE = 0;
    Decimal HANDICAP; // DECIMAL(3 bytes, 1 place): 5 digits
    std::int16_t MONEY = 0;
    std::int32_t CREATEDDATE = 0; // group CREATED
    std::int32_t CREATEDTIME = 0;
    std::int32_t CHANGEDDATE = 0; // group CHANGED
    std::int32_t CHANGEDTIME = 0;
    FixedText<50> COURSEKEY;
    FixedText<50> SCOREKEY;
    FixedText<50> DATEKEY;
    // Header only: the course file the rounds' course numbers belong to (its
    // IDENTITY) and its path when that was recorded.
    FixedText<32> COURSEFILEIDENTITY;
    FixedText<255> COURSEFILE;
    std::int8_t PCC = 0;             // playing conditions calculation, -1 to 3 strokes
    std::uint8_t NOTFORHANDICAP = 0; // 1: the round is kept out of the Handicap Index

    void clear() { *this = ScorewellRecord{}; }
    void copyCreatedToChanged() {
        CHANGEDDATE = CREATEDDATE;
        CHANGEDTIME = CREATEDTIME;
    }
    friend bool operator==(const ScorewellRecord&, const ScorewellRecord&) = default;
};

// One course and tee (prefix COU). The per-hole lengths are HOLELENGTH
// (COU:LENGTH1..18), beside the total LENGTH; HAND holds the hole pars.
// SLOPE (55 to 155) and COURSERATING (0: not rated) rate the tee for the
// Handicap Index; a nine's rating or slope of 0 is derived from them.
struct CourseRecord {
    FixedText<80> COURSENAME;
    std::int32_t NUMBER = 0;
    std::uint8_t DELETED = 0;
    Decimal SLOPE;  // DECIMAL(2 bytes, 0 places): 3 digits
    Decimal LENGTH; // DECIMAL(3 bytes, 0 places): 5 digits
    Decimal PAR;    // DECIMAL(2 bytes, 0 places): not used by the program
    Decimal RATING; // DECIMAL(2 bytes, 0 places): the course's par, CourseParShape
    FixedText<30> TEES;
    FixedText<50> CUSTOM;
    PerHole<std::int16_t> HOLELENGTH{}; // COU:LENGTH1..18
    PerHole<std::uint8_t> HAND{};       // COU:HAND1..18, par of each hole
    // Header only: 128 random bits in hex, made with the file. Course numbers
    // start again in every course file, so a player file records this to
    // know whether its rounds' numbers are this file's.
    FixedText<32> IDENTITY;
    Decimal COURSERATING; // DECIMAL(2 bytes, 1 place), like GLF:COURSERATING
    Decimal FRONTRATING;  // the front nine's own rating and slope
    Decimal FRONTSLOPE;   // DECIMAL(2 bytes, 0 places), like COU:SLOPE
    Decimal BACKRATING;
    Decimal BACKSLOPE;
    PerHole<std::uint8_t> SI{}; // COU:SI1..18, stroke index of each hole; all 0: none

    void clear() { *this = CourseRecord{}; }
    friend bool operator==(const CourseRecord&, const CourseRecord&) = default;
};

// Digits and places of the DECIMAL fields, for range checks on entry.
struct DecimalShape {
    int digits;
    int places;
};
inline constexpr DecimalShape CourseRatingShape{3, 1}; // GLF:COURSERATING, COU:COURSERATING and the nines'
inline constexpr DecimalShape HandicapShape{5, 1};     // GLF:HANDICAP
inline constexpr DecimalShape CourseSmallShape{3, 0};  // COU:SLOPE and the nines', COU:PAR
inline constexpr DecimalShape CourseLengthShape{5, 0}; // COU:LENGTH
// COU:RATING, the course's par. Every round on the course takes it over as
// GLF:COURSERATING, which holds 99.9 at most: a larger par would be stored
// in every such round as damage, so the course field holds two digits. The
// loads, the course window and the course columns of the CSV files all
// take their range from here.
inline constexpr DecimalShape CourseParShape{2, 0};

// The largest whole number a DECIMAL field of `shape` holds.
constexpr long long largestWhole(DecimalShape shape) {
    long long largest = 1;
    for (int digit = 0; digit < shape.digits - shape.places; ++digit)
        largest *= 10;
    return largest - 1;
}

} // namespace scorewell
