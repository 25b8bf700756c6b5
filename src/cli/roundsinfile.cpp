/*
 * Tells whether a round is already in a player file without comparing it with every record. One
 * pass over the file builds a sorted list of hashes and positions; a lookup finds the equal hashes
 * by binary search and reads just those records back to compare them in full.
 */
#include "cli/roundsinfile.h"

#include "cli/commandfailure.h"
#include "lists/passafterheader.h"

#include <QHash>

#include <algorithm>

namespace scorewell::cli {

namespace {

bool sameRound(const ScorewellRecord& a, const ScorewellRecord& b) {
    return a.COURSE.str() == b.COURSE.str() && a.TEES.str() == b.TEES.str() && a.DATE.str() == b.DATE.str() &&
           a.STROKES == b.STROKES;
}

} // namespace

// Must cover no field that sameRound leaves out, or equal rounds could hash differently and be
// missed. A field added here must also join the constructor's `fields`.
std::uint64_t RoundsInFile::hashOf(const ScorewellRecord& round) {
    const std::size_t names = qHashMulti(0, round.COURSE.str(), round.TEES.str(), round.DATE.str());
    return qHashRange(round.STROKES.begin(), round.STROKES.end(), names);
}

RoundsInFile::RoundsInFile(ScorewellFile& file, const LastError& error, const QString& name) {
    const RecordFields<ScorewellRecord> fields(&ScorewellRecord::DELETED, &ScorewellRecord::COURSE,
                                               &ScorewellRecord::TEES, &ScorewellRecord::DATE,
                                               &ScorewellRecord::STROKES);
    PassAfterHeader<ScorewellRecord> pass(file, error, PassAfterHeader<ScorewellRecord>::Transaction::None);
    pass.read(fields, [this](const ScorewellRecord& round, RecordPosition position) {
        // Superseded versions and rounds the next load drops are not rounds of the file.
        if (round.DELETED == 0 && !round.COURSE.isBlank()) m_rounds.emplace_back(hashOf(round), position);
    });
    pass.noteEnd();
    pass.noteStored(file.records());
    if (pass.failure().failed()) throw CommandFailure(name, pass.failure().error().text());
    // The binary search in holds() depends on this order: by hash, then by position.
    std::sort(m_rounds.begin(), m_rounds.end());
}

// `round` must not be the file's own buffer, which get() overwrites. Rounds added to the file
// after construction are not found.
bool RoundsInFile::holds(const ScorewellRecord& round, ScorewellFile& file, const LastError& error,
                         const QString& name) const {
    const std::uint64_t hash = hashOf(round);
    auto it =
        std::lower_bound(m_rounds.begin(), m_rounds.end(), std::pair<std::uint64_t, RecordPosition>(hash, 0));
    // With hashes 5, 9, 9, 11 and a search for 9, both nines are read if need be and the loop ends
    // at 11.
    for (; it != m_rounds.end() && it->first == hash; ++it) {
        if (!file.get(it->second)) throw CommandFailure(name, error.text());
        if (sameRound(file.buffer, round)) return true;
    }
    return false;
}

} // namespace scorewell::cli
