#include "lists/roundruns.h"

#include "lists/loadlists.h"

#include <QThread>

#include <algorithm>

namespace scorewell {

namespace {

// The readers a load reads the player file with, side by side: one per
// processor the program may use, up to four. Each takes one run after
// another, many runs per reader, so that readers that get less of the
// processors (the window is built beside them) finish together with the
// others. A run is worth reading apart only from this many positions on.
constexpr int MostLoadReaders = 4;
constexpr std::size_t RunsPerLoadReader = 16;
constexpr int PositionsPerLoadRun = 1024;

std::size_t loadReaders() {
    return static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 1, MostLoadReaders));
}
std::size_t loadRuns() {
    return loadReaders() * RunsPerLoadReader;
}

// A superseded or deleted version, or a record without a course: never
// listed, and purged once the window shows the lists.
const RecordCondition<ScorewellRecord>& deadRound() {
    using R = RecordCondition<ScorewellRecord>;
    static const R dead = R::set(&ScorewellRecord::DELETED) || R::blank(&ScorewellRecord::COURSE);
    return dead;
}

// The runs read a dead round no further than the fields that make it dead.
const RecordScreen<ScorewellRecord>* deadRoundScreen() {
    static const RecordScreen<ScorewellRecord> screen{
        RecordFields<ScorewellRecord>(&ScorewellRecord::DELETED, &ScorewellRecord::COURSE),
        [](const ScorewellRecord& GLF) { return deadRound()(GLF); }};
    return &screen;
}

template <int Width> void share(QSet<QString>& texts, FixedText<Width>& text) {
    text = *texts.insert(text.str());
}

// Each record on its run's thread: the run's own part of `found` only. A
// record the screen passed over is a dead round.
ScorewellFile::RunVisitor into(std::vector<RoundRun>& found) {
    return {[&found](std::size_t run, RecordPosition position, ScorewellRecord& GLF) {
                RoundRun& mine = found[run];
                if (deadRound()(GLF)) {
                    mine.dead.push_back(position);
                    return;
                }
                share(mine.texts, GLF.COURSE);
                share(mine.texts, GLF.TEES);
                mine.add(RoundFacts::of(GLF, position));
            },
            [&found](std::size_t run, RecordPosition position, ScorewellRecord&) {
                found[run].dead.push_back(position);
            }};
}

// The pass of a load: the fields of the lists, dead rounds screened out.
ReadPlan<ScorewellRecord> loadPlan(std::size_t runs, bool verified = true) {
    return {roundListFields(), runs, PositionsPerLoadRun, loadReaders(), deadRoundScreen(), verified};
}

} // namespace

void RoundRun::add(RoundFacts round) {
    if (blocks.empty() || blocks.back().size() == RoundBlocks::BlockSize) {
        blocks.emplace_back();
        blocks.back().reserve(RoundBlocks::BlockSize);
    }
    blocks.back().push_back(std::move(round));
}

RoundRuns readRoundRuns(ScorewellFile& file, bool verified) {
    RoundRuns read;
    read.found.resize(loadRuns());
    read.pass = file.readInRuns(loadPlan(read.found.size(), verified), into(read.found));
    return read;
}

RoundsReadAhead readRoundsAhead(const QString& path) {
    RoundsReadAhead ahead;
    ahead.rounds.found.resize(loadRuns());
    auto read = ScorewellFile::readAhead(path, loadPlan(ahead.rounds.found.size()), into(ahead.rounds.found));
    ahead.rounds.pass = std::move(read.pass);
    ahead.version = read.version;
    return ahead;
}

} // namespace scorewell
