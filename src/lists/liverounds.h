#pragma once

#include "data/recordfields.h"
#include "data/records.h"
#include "lists/listentries.h"
#include "lists/statistics.h"

#include <set>
#include <vector>

namespace scorewell {

// What the statistics pass and a change of list order read of one live
// round of the player file: its list entry (with the course name as
// stored) and the fields TOTALS counts.
struct RoundFacts {
    AllEntry entry;
    FixedText<30> TEES;
    std::uint8_t HOLES = 0;
    Decimal COURSERATING;
    std::int16_t MONEY = 0;
    PerHole<std::int16_t> STROKES{};
    RoundStatistics holeSums; // ROUNDADD's figures that do not depend on the pars
    // The series the hole-by-hole figures read; the pass reads them for holeSums anyway.
    PerHole<std::int16_t> HOLEPUTTS{};
    PerHole<std::uint8_t> GREEN{};
    PerHole<std::uint8_t> FAIRWAY{};
    PerHole<std::uint8_t> WATER{};
    PerHole<std::uint8_t> OOB{};
    PerHole<std::uint8_t> LOST{};

    static RoundFacts of(const ScorewellRecord& GLF, RecordPosition position);
    // The fields of() reads: a pass that only fills RoundFacts reads no more.
    static const RecordFields<ScorewellRecord>& fields();

    friend bool operator==(const RoundFacts&, const RoundFacts&) = default;
};

// The live rounds of the open player file in physical order, and the
// positions of the records marked deleted since the last load. The routines
// that write the player file keep it in step with the file, so TOTALS and
// a change of order need not read the whole file again. Code that writes
// the player file any other way calls invalidate() (or reloads); while
// invalid, the routines read the file itself.
class LiveRounds {
public:
    bool valid() const { return m_valid; }
    void invalidate();
    void reset(); // valid and empty: a load fills it

    void add(RecordPosition position, const ScorewellRecord& GLF);
    // Adds the facts of a round read by a load: nearly always after every
    // round held, so an append.
    void add(RoundFacts facts);
    void reserve(std::size_t rounds) { m_rounds.reserve(rounds); }
    void remove(RecordPosition position);
    void markDead(RecordPosition position);   // a record left in the file with DELETED set
    void forgetDead(RecordPosition position); // such a record removed from the file

    const std::vector<RoundFacts>& rounds() const { return m_rounds; }
    const std::set<RecordPosition>& dead() const { return m_dead; }
    // Whether the file holds a record besides its header.
    bool fileHasRecords() const { return !m_rounds.empty() || !m_dead.empty(); }

private:
    bool m_valid = false;
    std::vector<RoundFacts> m_rounds;
    std::set<RecordPosition> m_dead;
};

} // namespace scorewell
