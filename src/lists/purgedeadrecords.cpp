#include "lists/purgedeadrecords.h"

#include "lists/loadfailure.h"
#include "lists/programstate.h"
#include "messages/errorcaptions.h"

#include <algorithm>
#include <span>
#include <vector>

namespace scorewell {

namespace {

// The records a purge deletes in one transaction. A purge of a large file
// changes pages all over it; in batches, each transaction holds only its
// share of them in memory until it commits.
constexpr std::size_t PurgeBatch = 65536;

// Deletes the records at `positions` (ascending) from `file`, in batches of
// PurgeBatch, each in a transaction of its own; `done` counts the positions
// that are gone (a position already without a record counts as gone). True
// when all are; a failure is noted in `failure`.
template <class Record>
bool purgeInTransactions(RecordFile<Record>& file, const LastError& error,
                         std::span<const RecordPosition> positions, std::size_t& done, LoadFailure& failure) {
    while (done < positions.size()) {
        if (!file.isOpen()) return false;
        const auto batch = positions.subspan(done, std::min(PurgeBatch, positions.size() - done));
        if (!file.beginTransaction(1) || (!file.removeAll(batch) && error.number() != RecordNotAvailable) ||
            !file.commit()) {
            failure.note(error);
            file.rollback();
            return false;
        }
        done += batch.size();
    }
    return true;
}

// The purge of one file, its failure shown as the load's would be; damaged
// keys are offered for rebuilding (positions stay), and then the purge goes
// on once more. Answers how many of `positions` are gone, from the first.
template <class Record>
std::size_t purgeFile(ProgramState& s, RecordFile<Record>& file, const std::vector<RecordPosition>& positions,
                      const QString& caption) {
    std::size_t done = 0;
    for (bool offerRebuild = s.files.offerKeyRebuild;; offerRebuild = false) {
        LoadFailure failure;
        if (purgeInTransactions(file, s.files.error, positions, done, failure) ||
            !reportLoadFailure(s.files, file, failure, caption, offerRebuild))
            return done;
    }
}

} // namespace

void purgeDeadRecords(ProgramState& s) {
    s.purgePending = false;
    const std::size_t courses = purgeFile(s, s.files.COURSE, s.deadCourses, cantReadCourses());
    s.deadCourses.erase(s.deadCourses.begin(), s.deadCourses.begin() + static_cast<std::ptrdiff_t>(courses));
    if (!s.liveRounds.valid()) return; // the next load finds them
    const std::vector<RecordPosition> dead(s.liveRounds.dead().begin(), s.liveRounds.dead().end());
    const std::size_t rounds = purgeFile(s, s.files.SCOREWELL, dead, cantReadScorewell());
    for (std::size_t i = 0; i < rounds; ++i)
        s.liveRounds.forgetDead(dead[i]);
}

} // namespace scorewell
