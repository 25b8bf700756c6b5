#pragma once

#include "data/recordfields.h"
#include "data/records.h"
#include "lists/listentries.h"
#include "lists/statistics.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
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
    // What the Handicap Index reads besides the strokes and the date.
    std::int8_t PCC = 0;
    std::uint8_t NOTFORHANDICAP = 0;

    static RoundFacts of(const ScorewellRecord& GLF, RecordPosition position);
    // The fields of() reads: a pass that only fills RoundFacts reads no more.
    static const RecordFields<ScorewellRecord>& fields();

    friend bool operator==(const RoundFacts&, const RoundFacts&) = default;
};

// Rounds in position order, kept in blocks of about BlockSize: a load
// takes over the blocks its runs filled as they are, so no round is copied
// into one long array, and an edit moves the rounds of one block only.
class RoundBlocks {
public:
    static constexpr std::size_t BlockSize = 1024;
    using Block = std::vector<RoundFacts>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RoundFacts;
        using difference_type = std::ptrdiff_t;
        using pointer = const RoundFacts*;
        using reference = const RoundFacts&;

        const_iterator() = default;
        reference operator*() const { return (*m_blocks)[m_block][m_round]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            if (++m_round == (*m_blocks)[m_block].size()) {
                ++m_block;
                m_round = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_block == b.m_block && a.m_round == b.m_round;
        }

    private:
        friend class RoundBlocks;
        const_iterator(const std::vector<Block>* blocks, std::size_t block)
            : m_blocks(blocks), m_block(block) {}
        const std::vector<Block>* m_blocks = nullptr;
        std::size_t m_block = 0;
        std::size_t m_round = 0;
    };

    const_iterator begin() const { return {&m_blocks, 0}; }
    const_iterator end() const { return {&m_blocks, m_blocks.size()}; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void clear();
    // Appends `block`, whose rounds all come after every round held.
    void append(Block block);
    // Puts `round` in its place by position, in place of one held there.
    void put(RoundFacts round);
    void remove(RecordPosition position);

    friend bool operator==(const RoundBlocks& a, const RoundBlocks& b) {
        return a.m_size == b.m_size && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // Never empty: an empty block is dropped.
    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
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
    // Takes over a block of rounds read by a load, which come after every
    // round held.
    void adopt(RoundBlocks::Block block);
    void remove(RecordPosition position);
    void markDead(RecordPosition position);   // a record left in the file with DELETED set
    void forgetDead(RecordPosition position); // such a record removed from the file

    const RoundBlocks& rounds() const { return m_rounds; }
    const std::set<RecordPosition>& dead() const { return m_dead; }
    // Whether the file holds a record besides its header.
    bool fileHasRecords() const { return !m_rounds.empty() || !m_dead.empty(); }

private:
    bool m_valid = false;
    RoundBlocks m_rounds;
    std::set<RecordPosition> m_dead;
};

} // namespace scorewell
