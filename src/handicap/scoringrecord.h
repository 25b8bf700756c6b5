#pragma once

#include "handicap/handicapround.h"
#include "handicap/indexcalculation.h"
#include "handicap/playedholes.h"
#include "handicap/ratedtee.h"
#include "handicap/roundreason.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace scorewell {

// A value of the record in tenths, or blank: read as std::optional<Decimal>
// is, in the room of one integer, as a record holds many of them. Held with
// its sign bit flipped, so that blank, the lowest value, is all zero bits
// and a row of blanks is cleared memory.
class OptionalTenths {
public:
    constexpr OptionalTenths() = default;
    constexpr OptionalTenths(std::nullopt_t) {}
    constexpr explicit OptionalTenths(Tenths value) : m_bits(static_cast<std::uint64_t>(value) ^ SignBit) {}

    constexpr bool has_value() const { return m_bits != 0; }
    constexpr explicit operator bool() const { return has_value(); }
    Decimal operator*() const { return decimalOf(tenths()); }
    constexpr Tenths tenths() const {
        return static_cast<Tenths>(m_bits ^ SignBit);
    } // only when it has a value
    operator std::optional<Decimal>() const {
        return has_value() ? std::optional<Decimal>(decimalOf(tenths())) : std::nullopt;
    }

    friend constexpr bool operator==(OptionalTenths, OptionalTenths) = default;

private:
    static constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
    std::uint64_t m_bits = 0;
};

// A whole number of the record, or blank, read as std::optional<int> is;
// held as OptionalTenths holds its value. Blank is below every course
// handicap, slope and adjusted gross the rules give.
class OptionalWhole {
public:
    constexpr OptionalWhole() = default;
    constexpr OptionalWhole(std::nullopt_t) {}
    constexpr OptionalWhole(std::optional<int> value) {
        if (value) m_bits = static_cast<std::uint32_t>(*value) ^ SignBit;
    }
    constexpr explicit OptionalWhole(int value) : m_bits(static_cast<std::uint32_t>(value) ^ SignBit) {}

    constexpr bool has_value() const { return m_bits != 0; }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr int operator*() const { return static_cast<int>(m_bits ^ SignBit); }
    constexpr operator std::optional<int>() const {
        return has_value() ? std::optional<int>(**this) : std::nullopt;
    }

    friend constexpr bool operator==(OptionalWhole, OptionalWhole) = default;
    friend constexpr bool operator==(OptionalWhole a, int b) { return a.has_value() && *a == b; }

private:
    static constexpr std::uint32_t SignBit = std::uint32_t{1} << 31;
    std::uint32_t m_bits = 0;
};

// One live round in scoring order, with what a CSV row of the record shows.
// Kept small, as a record has a row for every round: the values in tenths
// and the texts as places in ScoringRecord::texts. A new row is all zero
// bits.
struct ScoringRow {
    std::uint32_t round = 0; // its place in the rounds given
    std::optional<std::int32_t> date;
    std::uint32_t courseText = 0; // see ScoringRecord::course and ::tees
    std::uint32_t teesText = 0;
    int gross = 0;
    int pcc = 0;
    RoundReason reason = RoundReason::Counts;
    PlayedHoles holes = PlayedHoles::Eighteen;
    std::uint8_t holesPlayed = 0; // the holes with strokes

    // Set on a round that counts; a nine's are the nine's own values.
    OptionalWhole adjusted;
    OptionalTenths courseRating;
    OptionalWhole slope;
    OptionalTenths differential;
    // At the index before the round; none before the golfer's first index.
    OptionalWhole courseHandicap;

    // Set where a score entered the record: an 18-hole round, or the second
    // nine of a pair (the pair's sum).
    std::optional<std::uint32_t> score; // its place in ScoringRecord::scores
    OptionalTenths scoreDifferential;
    OptionalTenths reduction; // exceptional-score reduction now on it: 0.0, -1.0, ...

    OptionalTenths index;    // after this row
    OptionalTenths lowIndex; // the low index the caps used here
    IndexCap cap = IndexCap::None;
    bool used = false; // its score is one of those that make up the latest index

    // "18", "F9", "B9" or the number of holes played.
    QString holesText() const { return scorewell::holesText(holes, holesPlayed); }
};

// One score of the record, its values in tenths.
struct RecordScore {
    std::uint32_t row = 0;                     // where it entered
    std::optional<std::uint32_t> firstNineRow; // the first nine of a pair
    std::int32_t date = 0;
    Tenths differentialTenths = 0;
    Tenths reductionTenths = 0;   // every exceptional-score reduction on it, summed (0 or negative)
    Tenths exceptionalTenths = 0; // the reduction this score itself brought: 0, -1.0 or -2.0
    bool recent = false;          // among the 20 the latest index reads
    bool used = false;            // among the lowest of those that make it up

    Tenths countedTenths() const { return differentialTenths + reductionTenths; }
    Decimal differential() const { return decimalOf(differentialTenths); }
    Decimal reduction() const { return decimalOf(reductionTenths); }
    Decimal exceptional() const { return decimalOf(exceptionalTenths); }
    Decimal counted() const { return decimalOf(countedTenths()); }
};

struct ScoringRecord {
    std::vector<ScoringRow> rows;
    std::vector<RecordScore> scores;
    std::optional<Decimal> index;
    std::optional<Decimal> lowIndex;             // the one the caps used at the latest score
    std::optional<IndexCalculation> calculation; // of the latest index
    std::optional<std::size_t> waitingNine;      // row of a counted nine with no partner yet
    // The course and tee texts the rows name, each held once for the many
    // rows that share it.
    std::vector<QString> texts;

    const QString& course(const ScoringRow& row) const { return texts[row.courseText]; }
    const QString& tees(const ScoringRow& row) const { return texts[row.teesText]; }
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
// The same from rounds that point at their tees; their course and tee
// texts are places in `texts`, which the record keeps.
ScoringRecord buildScoringRecord(std::span<const TeeRound> rounds, std::vector<QString> texts);

} // namespace scorewell
