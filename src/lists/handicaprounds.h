#pragma once

#include "data/records.h"
#include "handicap/handicapround.h"
#include "handicap/ratedtee.h"
#include "handicap/scoringrecord.h"
#include "lists/liverounds.h"

#include <optional>
#include <vector>

namespace scorewell {

struct ProgramState;

// What the Handicap Index rules read of a loaded program state, beside
// the panel's own handicap figure.

// The tee a course record rates. A tee whose slope is outside 55 to 155 (a
// course saved or imported without one holds 0) counts as not rated: no
// differential is measured against it.
HandicapTee handicapTee(const CourseRecord& COU);

// One round from its facts and the course record its course number finds
// (nullptr when there is none: the round's course was deleted).
HandicapRound handicapRound(const RoundFacts& round, const CourseRecord* course);

// Every live round of the player file in the order first saved (position
// order), each pointing at the tee of the first course in CQUEUE with its
// course number, as the statistics find a round's course: CQUEUE holds its
// tee rated, so no course record is read.
struct HandicapInputs {
    // Their texts are places in `texts`.
    std::vector<TeeRound> rounds;
    // The blank text first; then per CQUEUE entry the course name and tee
    // of its first round, which the later rounds that hold the same share,
    // so the record keeps each once; then the texts of the other rounds.
    std::vector<QString> texts;
    std::vector<RoundFacts> read; // the live rounds, where the program does not hold them
};
HandicapInputs handicapInputs(ProgramState& s);

// The golfer's scoring record: one row per live round in scoring order.
ScoringRecord handicapScoringRecord(ProgramState& s);

// The current Handicap Index; none while there are too few scores.
std::optional<Decimal> currentHandicapIndex(ProgramState& s);

} // namespace scorewell
