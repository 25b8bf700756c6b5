#pragma once

#include "handicap/handicapround.h"
#include "handicap/indexcalculation.h"
#include "handicap/ratedtee.h"
#include "handicap/roundreason.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace scorewell {

// One live round in scoring order, with what a CSV row of the record shows.
struct ScoringRow {
    std::size_t round = 0; // its place in the rounds given
    std::optional<std::int32_t> date;
    QString course;
    QString tees;
    QString holes; // "18", "F9", "B9" or the number of holes played
    int gross = 0;
    int pcc = 0;
    RoundReason reason = RoundReason::Counts;

    // Set on a round that counts; a nine's are the nine's own values.
    std::optional<int> adjusted;
    std::optional<Decimal> courseRating;
    std::optional<int> slope;
    std::optional<Decimal> differential;
    // At the index before the round; none before the golfer's first index.
    std::optional<int> courseHandicap;

    // Set where a score entered the record: an 18-hole round, or the second
    // nine of a pair (the pair's sum).
    std::optional<std::size_t> score; // its place in ScoringRecord::scores
    std::optional<Decimal> scoreDifferential;
    std::optional<Decimal> reduction; // exceptional-score reduction now on it: 0.0, -1.0, ...

    std::optional<Decimal> index;    // after this row
    std::optional<Decimal> lowIndex; // the low index the caps used here
    IndexCap cap = IndexCap::None;
    bool used = false; // its score is one of those that make up the latest index
};

// One score of the record.
struct RecordScore {
    std::size_t row = 0;                     // where it entered
    std::optional<std::size_t> firstNineRow; // the first nine of a pair
    std::int32_t date = 0;
    Decimal differential;
    Decimal reduction;   // every exceptional-score reduction on it, summed (0 or negative)
    Decimal exceptional; // the reduction this score itself brought: 0, -1.0 or -2.0
    bool recent = false; // among the 20 the latest index reads
    bool used = false;   // among the lowest of those that make it up

    Decimal counted() const { return differential + reduction; }
};

struct ScoringRecord {
    std::vector<ScoringRow> rows;
    std::vector<RecordScore> scores;
    std::optional<Decimal> index;
    std::optional<Decimal> lowIndex;             // the one the caps used at the latest score
    std::optional<IndexCalculation> calculation; // of the latest index
    std::optional<std::size_t> waitingNine;      // row of a counted nine with no partner yet
};

// The golfer's scoring record from the live rounds in the order they were
// first saved.
//
// Rulings where the rules leave a choice:
//  - "the index before" a round (net double bogey, course handicap) and a
//    score (exceptional score) is the index after the previous score in
//    scoring order; a round before the third score has none, so it is held
//    to par + 5 and no score before the first index is exceptional;
//  - each nine of a pair is adjusted with the index before that nine;
//  - the 365 days of the low index end with the score's own date and
//    include it (dates d - 364 to d); only scores before it in scoring order
//    count (an earlier-saved score of the same day does), so a score never
//    caps itself; the record's low index is the one used at its latest score;
//  - the caps measure against the index that was shown after each earlier
//    score (capped itself), and apply after the 54.0 ceiling;
//  - ESR shows the reduction on a score at the end of the record, later
//    exceptional scores included;
//  - a pair's USED mark and score sit on its second nine; when differentials
//    tie at the edge of the lowest, the older score is the one used;
//  - a round that does not count, undated ones included, shows the index
//    after the rows before it.
ScoringRecord buildScoringRecord(std::span<const HandicapRound> rounds);
// The same from rounds that point at their tees.
ScoringRecord buildScoringRecord(std::span<const TeeRound> rounds);

} // namespace scorewell
