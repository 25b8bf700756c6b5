#pragma once

#include "data/records.h"
#include "lists/statistics.h"

#include <array>

namespace scorewell {

struct ProgramState;

// The statistics of one round against the hole pars of its course.
RoundStatistics ROUNDADD(const ScorewellRecord& GLF, const CourseRecord& COU);

// a / b stored into a 2-place decimal: the quotient carried to 31 places,
// then rounded half away from zero; 0 when b is 0.
Decimal quotientTo2Places(long long a, long long b);
// The same in hundredths, the mantissa of quotientTo2Places(a, b).
long long quotientCents(long long a, long long b);

// What the classification by par counts, in whole numbers: for the par-3,
// par-4 and par-5 holes with strokes their number and their strokes, and
// the holes made in eagle, birdie, par and bogey.
struct HoleCounts {
    std::array<int, 3> parHoles{};
    std::array<int, 3> parStrokes{};
    int eagles = 0;
    int birdies = 0;
    int pars = 0;
    int bogeys = 0;
};
HoleCounts countHoles(const PerHole<std::int16_t>& strokes, const PerHole<std::uint8_t>& pars);

// The two halves of ROUNDADD: the sums that need no course (strokes,
// putts, boxes, drives), then the hole-by-hole classification by par
// (X, Y, Z, RPAR3..5, REAGLES..RBOGIES).
RoundStatistics holeSums(const ScorewellRecord& GLF);
void classifyHoles(RoundStatistics& r, const PerHole<std::int16_t>& strokes,
                   const PerHole<std::uint8_t>& pars);
void classifyHoles(RoundStatistics& r, const HoleCounts& counts);

// The course lookup: reads into COU the course of the round in GLF, the
// CQUEUE entry whose number is GLF:NUMBER (the link every load follows). A
// round whose course is gone gets a cleared COU, so it is classified
// against no pars.
// Returns whether a course was found.
bool lookUpCourse(ProgramState& s);

// The course lookup followed by ROUNDADD into s.statistics.round.
void computeRoundStatistics(ProgramState& s);

} // namespace scorewell
