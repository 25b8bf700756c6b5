#pragma once

#include "data/recordfile.h"
#include "lists/liverounds.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// What one run of the load's pass found, in position order: the facts of
// the live rounds as stored (before they take over their course's fields)
// and the positions of the dead records. The rounds are kept in the blocks
// the live rounds keep them in, which the load takes over as they are.
struct RoundRun {
    using Block = RoundBlocks::Block;
    std::vector<Block> blocks;
    std::vector<RecordPosition> dead;
    // One copy of each course name and tee the run met, which its rounds
    // share: a copy of its own per round would be given up only when the
    // load gives the round its course's fields, on another thread, leaving
    // holes in this thread's heap.
    QSet<QString> texts;

    void add(RoundFacts round);
};

// The load's pass over a player file in runs side by side: what each run
// found, beside how it ended.
struct RoundRuns {
    std::vector<RoundRun> found;
    ScorewellFile::Pass pass;
};

// The pass over the open player file, inside the load's transaction;
// `verified` off only to measure what checking the records' checksums costs.
RoundRuns readRoundRuns(ScorewellFile& file, bool verified = true);

// The same pass over the player file `path` before the program opens it,
// and the version of the file it read (none: of no use).
struct RoundsReadAhead {
    RoundRuns rounds;
    std::optional<FileVersion> version;
};
RoundsReadAhead readRoundsAhead(const QString& path);

} // namespace scorewell
