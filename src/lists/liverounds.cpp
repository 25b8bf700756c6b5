/*
 * Holds the facts of live rounds in memory, sorted by position, so they can be read again without
 * the file. A load calls reset first, then adds single rounds or whole blocks; while invalid, add,
 * adopt and markDead drop what they are given. RoundBlocks finds a place by two binary searches,
 * first over the last position of each block and then inside one, which relies on the blocks being
 * in order and not empty.
 */
#include "lists/liverounds.h"

#include "lists/roundadd.h"
#include "lists/roundlist.h"

#include <algorithm>

namespace scorewell {

RoundFacts RoundFacts::of(const ScorewellRecord& GLF, RecordPosition position) {
    RoundFacts f;
    f.entry = roundListEntry(GLF, position);
    f.TEES = GLF.TEES;
    f.HOLES = GLF.HOLES;
    f.COURSERATING = GLF.COURSERATING;
    f.MONEY = GLF.MONEY;
    f.STROKES = GLF.STROKES;
    // Qualified because the member holeSums hides the function inside this class.
    f.holeSums = scorewell::holeSums(GLF);
    f.HOLEPUTTS = GLF.HOLEPUTTS;
    f.GREEN = GLF.GREEN;
    f.FAIRWAY = GLF.FAIRWAY;
    f.WATER = GLF.WATER;
    f.OOB = GLF.OOB;
    f.LOST = GLF.LOST;
    f.PCC = GLF.PCC;
    f.NOTFORHANDICAP = GLF.NOTFORHANDICAP;
    return f;
}

const RecordFields<ScorewellRecord>& RoundFacts::fields() {
    using R = ScorewellRecord;
    // A field newly copied in of() must be listed here too, or a pass limited to this list leaves
    // it unread.
    static const RecordFields<R> read(&R::COURSE, &R::SCORE, &R::DATE, &R::COURSEKEY, &R::SCOREKEY, &R::PUTTS,
                                      &R::MONEY, &R::NUMBER, &R::TEES, &R::HOLES, &R::COURSERATING,
                                      &R::STROKES, &R::HOLEPUTTS, &R::FAIRWAY, &R::DRIVE, &R::GREEN, &R::SAND,
                                      &R::WATER, &R::OOB, &R::LOST, &R::PCC, &R::NOTFORHANDICAP);
    return read;
}

void LiveRounds::invalidate() {
    m_valid = false;
    m_rounds.clear();
    m_dead.clear();
}

void LiveRounds::reset() {
    invalidate();
    m_valid = true;
}

namespace {

auto positionBefore = [](const RoundFacts& f, RecordPosition position) { return f.entry.POINTER < position; };

} // namespace

void RoundBlocks::clear() {
    m_blocks.clear();
    m_size = 0;
}

void RoundBlocks::append(Block block) {
    // The iterator and the calls to back() need a round in each block, so an empty one is not
    // stored.
    if (block.empty()) return;
    m_size += block.size();
    m_blocks.push_back(std::move(block));
}

void RoundBlocks::put(RoundFacts round) {
    // New records get the highest position, so this is nearly always an append.
    const RecordPosition position = round.entry.POINTER;
    if (m_blocks.empty() || m_blocks.back().back().entry.POINTER < position) {
        // A last block with 1024 rounds takes no more appends; reserving that many up front keeps
        // appends from moving them.
        if (m_blocks.empty() || m_blocks.back().size() >= BlockSize)
            m_blocks.emplace_back().reserve(BlockSize);
        m_blocks.back().push_back(std::move(round));
        ++m_size;
        return;
    }
    // The first block that ends at or after the position holds its place.
    const auto block =
        std::lower_bound(m_blocks.begin(), m_blocks.end(), position,
                         [](const Block& b, RecordPosition p) { return b.back().entry.POINTER < p; });
    const auto it = std::lower_bound(block->begin(), block->end(), position, positionBefore);
    if (it != block->end() && it->entry.POINTER == position) {
        *it = std::move(round);
        return;
    }
    block->insert(it, std::move(round));
    ++m_size;
    // At 2049 rounds the block splits into 1024 and 1025. The tail is cut off before m_blocks
    // grows, since that insert can invalidate `block`.
    if (block->size() > 2 * BlockSize) {
        const auto half = block->begin() + static_cast<std::ptrdiff_t>(block->size() / 2);
        Block tail(std::make_move_iterator(half), std::make_move_iterator(block->end()));
        block->erase(half, block->end());
        m_blocks.insert(block + 1, std::move(tail));
    }
}

void RoundBlocks::remove(RecordPosition position) {
    const auto block =
        std::lower_bound(m_blocks.begin(), m_blocks.end(), position,
                         [](const Block& b, RecordPosition p) { return b.back().entry.POINTER < p; });
    if (block == m_blocks.end()) return;
    const auto it = std::lower_bound(block->begin(), block->end(), position, positionBefore);
    // The position falls in a gap between held rounds, so nothing changes.
    if (it == block->end() || it->entry.POINTER != position) return;
    block->erase(it);
    --m_size;
    if (block->empty()) m_blocks.erase(block);
}

void LiveRounds::add(RecordPosition position, const ScorewellRecord& GLF) {
    if (m_valid) add(RoundFacts::of(GLF, position));
}

void LiveRounds::add(RoundFacts facts) {
    if (m_valid) m_rounds.put(std::move(facts));
}

void LiveRounds::adopt(RoundBlocks::Block block) {
    if (m_valid) m_rounds.append(std::move(block));
}

void LiveRounds::remove(RecordPosition position) {
    // Needs no test of m_valid: while invalid, no rounds are held.
    m_rounds.remove(position);
}

void LiveRounds::markDead(RecordPosition position) {
    // The end hint makes an ascending insert cheap; any other order still lands sorted, and a
    // repeated position adds nothing.
    if (m_valid) m_dead.insert(m_dead.end(), position); // a load marks them in ascending order
}

void LiveRounds::forgetDead(RecordPosition position) {
    m_dead.erase(position);
}

} // namespace scorewell
