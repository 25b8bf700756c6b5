#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "data/records.h"
#include "lists/courselist.h"
#include "lists/liverounds.h"
#include "trends/coursepars.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace scorewell {

// One complete round on a chart of the game over time. The decimals follow
// the statistics' rules: exact hundredths, rounded half away from zero.
struct RoundTrendPoint {
    RecordPosition position = 0;
    int number = 0;       // 1 for the oldest round of the trend, counting up
    std::int32_t day = 0; // day number played; 0 when the round has no date
    FixedText<40> course; // as the round holds it, also when its course was removed
    FixedText<30> tees;
    int score = 0;   // strokes of the 18 holes
    Decimal overPar; // score minus the course par stored with the round
    int putts = 0;
    int greens = 0;    // greens in regulation
    int fairways = 0;  // fairways hit
    int drive = 0;     // average drive, whole units, over the holes with a drive
    int penalties = 0; // water + out of bounds + lost balls
    // Holes against the pars of the round's course: exactly 2 under, 1 under,
    // level, 1 over, and 2 or more over. A round whose course and tee are not
    // listed has no pars and so none of these.
    int eagles = 0;
    int birdies = 0;
    int pars = 0;
    int bogeys = 0;
    int worse = 0;
    Decimal average5;  // mean score of this round and up to 4 before it
    Decimal average20; // mean score of this round and up to 19 before it

    friend bool operator==(const RoundTrendPoint&, const RoundTrendPoint&) = default;
};

// Whether a round listed under `course` belongs to the tab `tab` ("ALL" or
// a course name; trailing blanks ignored).
bool onTrendTab(const FixedText<40>& course, const QString& tab);

// The complete 18-hole rounds of the tab `tab` (the rounds its statistics
// count: those whose stored course name is the tab's) in date order (rounds on the
// same day, and the undated rounds after all others, in the order they were
// saved), with their figures and the two moving averages. `rounds` are the
// live rounds in physical order; `courses` and `pars` give each round the
// pars of its course and tee as the statistics find them.
std::vector<RoundTrendPoint> roundTrend(std::span<const RoundFacts> rounds, const CourseList& courses,
                                        CoursePars& pars, const QString& tab);
std::vector<RoundTrendPoint> roundTrend(const RoundBlocks& rounds, const CourseList& courses,
                                        CoursePars& pars, const QString& tab);

} // namespace scorewell
