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
    f.holeSums = scorewell::holeSums(GLF);
    f.HOLEPUTTS = GLF.HOLEPUTTS;
    f.GREEN = GLF.GREEN;
    f.FAIRWAY = GLF.FAIRWAY;
    f.WATER = GLF.WATER;
    f.OOB = GLF.OOB;
    f.LOST = GLF.LOST;
    return f;
}

const RecordFields<ScorewellRecord>& RoundFacts::fields() {
    using R = ScorewellRecord;
    static const RecordFields<R> read(&R::COURSE, &R::SCORE, &R::DATE, &R::COURSEKEY, &R::SCOREKEY, &R::PUTTS,
                                      &R::MONEY, &R::NUMBER, &R::TEES, &R::HOLES, &R::COURSERATING, &R::STROKES,
                                      &R::HOLEPUTTS, &R::FAIRWAY, &R::DRIVE, &R::GREEN, &R::SAND, &R::WATER, &R::OOB,
                                      &R::LOST);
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

void LiveRounds::add(RecordPosition position, const ScorewellRecord& GLF) {
    if (m_valid)
        add(RoundFacts::of(GLF, position));
}

void LiveRounds::add(RoundFacts facts) {
    if (!m_valid)
        return;
    // New records get the highest position, so this is nearly always an append.
    const RecordPosition position = facts.entry.POINTER;
    if (m_rounds.empty() || m_rounds.back().entry.POINTER < position) {
        m_rounds.push_back(std::move(facts));
        return;
    }
    auto it = std::lower_bound(m_rounds.begin(), m_rounds.end(), position, positionBefore);
    if (it != m_rounds.end() && it->entry.POINTER == position)
        *it = std::move(facts);
    else
        m_rounds.insert(it, std::move(facts));
}

void LiveRounds::remove(RecordPosition position) {
    auto it = std::lower_bound(m_rounds.begin(), m_rounds.end(), position, positionBefore);
    if (it != m_rounds.end() && it->entry.POINTER == position)
        m_rounds.erase(it);
}

void LiveRounds::markDead(RecordPosition position) {
    if (m_valid)
        m_dead.insert(position);
}

void LiveRounds::forgetDead(RecordPosition position) { m_dead.erase(position); }

} // namespace scorewell
