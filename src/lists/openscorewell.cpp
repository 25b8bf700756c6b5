#include "lists/openscorewell.h"

#include "common/text.h"
#include "data/playerfile.h"
#include "data/recordfilelayout.h"
#include "data/structurecheck.h"
#include "lists/alltab.h"
#include "lists/coursefileofrounds.h"
#include "lists/coursetabs.h"
#include "lists/displayselection.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "lists/roundlist.h"
#include "lists/roundprefetch.h"
#include "lists/roundruns.h"
#include "lists/totals.h"
#include "messages/errorcaptions.h"

#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace scorewell {

namespace {

// What a round takes over from its course at a load, worked out once per
// course: the name and tee as their first 30 characters after leading
// blanks, and the par.
struct CourseFieldsOfRounds {
    FixedText<40> COURSE;
    Decimal COURSERATING;
    FixedText<30> TEES;
};

// A round whose course fields the load changes, rewritten after the pass.
struct CourseRefresh {
    RecordPosition position;
    CourseFieldsOfRounds fields;
};

std::vector<CourseFieldsOfRounds> courseFieldsOfRounds(const CourseList& courses) {
    std::vector<CourseFieldsOfRounds> fields;
    fields.reserve(static_cast<std::size_t>(courses.records()));
    for (const CourseEntry& course : courses)
        fields.push_back({roundCourseName(course), Decimal(course.RATING), roundTees(course)});
    return fields;
}

// Gives a round read as stored its course's fields (noted for a rewrite
// where they change); a round whose course number no course has is noted
// in `courseGone`.
void takeCourseFields(RoundFacts& round, const CourseList& courses,
                      const std::vector<CourseFieldsOfRounds>& courseFields,
                      std::vector<CourseRefresh>& refreshed, std::vector<RecordPosition>& courseGone) {
    // Numbers of another course file say nothing here: the round keeps the
    // name and tee it holds, by which its course is found.
    if (courses.roundLink() == CourseList::RoundLink::ByNameAndTee) return;
    const auto found = courses.findNumber(round.entry.NUMBER);
    if (!found) {
        courseGone.push_back(round.entry.POINTER);
        return;
    }
    const CourseFieldsOfRounds& course = courseFields[static_cast<std::size_t>(*found)];
    // Only a round whose course fields actually change is rewritten.
    if (!(round.entry.COURSE == course.COURSE) || round.COURSERATING != course.COURSERATING ||
        !(round.TEES == course.TEES))
        refreshed.push_back({round.entry.POINTER, course});
    // Shared with the course's own texts rather than copied per round.
    round.entry.COURSE = course.COURSE;
    round.COURSERATING = course.COURSERATING;
    round.TEES = course.TEES;
}

// The round runs of the load: those read ahead as the program started when
// the file still holds what they read, else read now.
RoundRuns roundRunsOf(ProgramState& s, RoundPrefetch* prefetch) {
    ScorewellFile& file = s.files.SCOREWELL;
    if (prefetch) {
        if (std::optional<RoundRuns> ahead = prefetch->take(file)) {
            s.files.error.set(RecordNotAvailable); // as after a pass to the end
            return std::move(*ahead);
        }
    }
    return readRoundRuns(file, s.files.verifyChecksums);
}

// What the load took over from its runs.
struct TakenRuns {
    int read = 0;         // records the runs read, up to the first failure
    bool complete = true; // every run read all of its records
    std::vector<CourseRefresh> refreshed;
};

// Takes the runs over into the live rounds and ALLQUEUE in position order,
// up to the first run that could not read all of its records: each round
// gets its course's fields, and one whose course is gone is listed as
// "Deleted". The live rounds keep the runs' blocks as they are.
TakenRuns takeRunsOver(ProgramState& s, RoundRuns& rounds,
                       const std::vector<CourseFieldsOfRounds>& courseFields) {
    TakenRuns taken;
    s.liveRounds.reset();
    std::vector<RecordPosition> courseGone;
    for (std::size_t run = 0; run < rounds.pass.runs.size(); ++run) {
        RoundRun& found = rounds.found[run];
        taken.read += rounds.pass.runs[run].read;
        for (auto& block : found.blocks) {
            for (RoundFacts& round : block)
                takeCourseFields(round, s.lists.CQUEUE, courseFields, taken.refreshed, courseGone);
            s.liveRounds.adopt(std::move(block));
        }
        for (RecordPosition position : found.dead)
            s.liveRounds.markDead(position); // purged later, by purgeDeadRecords
        if (!rounds.pass.runs[run].complete) {
            taken.complete = false;
            break;
        }
    }
    const FixedText<40> deleted(QStringLiteral("Deleted"));
    s.lists.ALLQUEUE.reserve(s.liveRounds.rounds().size());
    auto gone = courseGone.cbegin();
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        s.lists.ALLQUEUE.push_back(round.entry);
        if (gone != courseGone.cend() && *gone == round.entry.POINTER) {
            s.lists.ALLQUEUE.back().COURSE = deleted; // listed only; the record keeps its name
            ++gone;
        }
    }
    return taken;
}

// The verdict of the structure check of the load: the one made beside the
// read ahead when the open file is the version it checked, else one of its own.
StructureVerdict structureOfLoad(ProgramState& s, RoundPrefetch* prefetch, bool checkedAhead,
                                 std::optional<StructureCheck>& structure) {
    if (checkedAhead) {
        if (std::optional<StructureVerdict> ahead = prefetch->structureOf(s.files.SCOREWELL)) return *ahead;
        // Changed in between (rare): checked now, on this thread.
        return checkStructure(s.files.SCOREWELL.physicalName(), RecordLayout<ScorewellRecord>::table);
    }
    return structure ? structure->verdict() : StructureVerdict{};
}

// Does `alongside`, which must leave the live rounds and the course list
// alone, while the statistics of the live rounds are counted on another
// thread; then puts them in place, as refreshStatistics after it would.
template <class Work> void refreshStatisticsBeside(ProgramState& s, Work alongside) {
    const std::unique_ptr<LiveTotals> totals = LiveTotals::start(s);
    if (!totals) {
        alongside();
        refreshStatistics(s);
        return;
    }
    {
        std::jthread counting;
        try {
            counting = std::jthread([&totals] { totals->count(); });
        } catch (const std::system_error&) {
            totals->count(); // no thread to be had
        }
        alongside();
    }
    totals->finish(s);
}

// OPENSCOREWELL; after damaged keys were rebuilt it runs once more, without
// offering the rebuild again. Without `ordered`, ALLQUEUE is left in file
// order and no course tab is made.
void openScorewell(ProgramState& s, bool offerRebuild, bool ordered) {
    MainWindowPort& w = s.window;
    w.setWindowTitle(QStringLiteral("'Scorewell'").leftJustified(40) + QStringLiteral(" (") +
                     FixedText<100>::trimRight(s.files.SCOREWELLFILE) + QStringLiteral(")"));

    s.selection.CURRENTTEXT = allTabText();
    s.selection.CURRENTTAB = 32;
    // The statistics below are those of the selected tab, so "ALL" is
    // selected before they are computed.
    w.selectTab(1);
    bindListOrder(s);
    s.lists.ACTQUEUE = BoundList::All;
    w.enableNewRound();

    const int tabs = static_cast<int>(s.lists.COURSEQUEUE.size());
    for (int n = 1; n <= tabs; ++n)
        w.destroyCourseTab(32 + n);
    s.lists.COURSEQUEUE.clear();
    s.flags.PENDINGADD = 0;

    s.liveRounds.invalidate();
    // A read ahead serves the first load only, and the file is opened once it is over.
    const std::unique_ptr<RoundPrefetch> prefetch = std::move(s.prefetch);
    if (prefetch) prefetch->finish();
    useCourseFileBeside(s);
    if (!reopenPlayerFile(s.files)) {
        w.postFileNew();
        return;
    }

    s.lists.ALLQUEUE.clear();
    s.lists.TABQUEUE.clear();
    ScorewellFile& file = s.files.SCOREWELL;
    // The check started with a read ahead serves when the file is the one it checked.
    const bool checkedAhead = s.files.checkStructure && prefetch && prefetch->checksStructure();
    std::optional<StructureCheck> structure;
    if (s.files.checkStructure && !checkedAhead)
        structure.emplace(file.physicalName(), RecordLayout<ScorewellRecord>::table);
    ScorewellRecord& GLF = file.buffer;
    PassAfterHeader<ScorewellRecord> pass(file, s.files.error,
                                          PassAfterHeader<ScorewellRecord>::Transaction::Own);
    const CourseFileOfRounds courseFile(s);
    const std::vector<CourseFieldsOfRounds> courseFields = courseFieldsOfRounds(s.lists.CQUEUE);
    RoundRuns rounds = roundRunsOf(s, prefetch.get());

    TakenRuns taken = takeRunsOver(s, rounds, courseFields);
    bool inStep = taken.complete && pass.readToEnd();
    s.purgePending = s.purgePending || !s.liveRounds.dead().empty();
    pass.setRecordsRead(taken.read);
    pass.noteEnd();
    pass.noteStored(rounds.pass.stored >= 0 ? rounds.pass.stored : file.records());
    // A file read in place is never written: its rounds have their
    // course's fields in the lists alone, as they would after the rewrite.
    if (file.isReadOnly()) taken.refreshed.clear();
    const StructureVerdict structureFound = structureOfLoad(s, prefetch.get(), checkedAhead, structure);
    const bool sound = structureFound.is == StructureVerdict::Is::Sound;
    if (!sound) {
        // What was read of a damaged file may lack records: nothing is
        // rewritten or purged on its strength. The load's own failure, when
        // it met one, says more; else the damage is what is shown.
        pass.failure().note(structureFailure(structureFound));
        taken.refreshed.clear();
        inStep = false;
    }
    for (const CourseRefresh& refresh : taken.refreshed) {
        // The pass read the round in part; it is rewritten whole.
        bool rewritten = file.get(refresh.position);
        if (rewritten) {
            GLF.COURSE = refresh.fields.COURSE;
            GLF.COURSERATING = refresh.fields.COURSERATING;
            GLF.TEES = refresh.fields.TEES;
            rewritten = file.put();
        }
        if (!rewritten) pass.note();
        inStep = rewritten && inStep;
    }
    if (sound && !file.isReadOnly() && !courseFile.recordIfNone(s))
        pass.note(); // a reader in place writes nothing
    if (!sound)
        file.rollback(); // before the report, which may rebuild the keys
    else if (!pass.commit())
        inStep = false;
    if (!inStep) s.liveRounds.invalidate(); // TOTALS and the list orders then read the file itself
    refreshStatisticsBeside(s, [&] {
        if (ordered) sortAllQueue(s, &s.lists.COURSEQUEUE);
        for (int n = 1; n <= static_cast<int>(s.lists.COURSEQUEUE.size()); ++n) {
            w.createCourseTab(32 + n);
            w.setTabText(32 + n, s.lists.COURSEQUEUE[static_cast<std::size_t>(n - 1)].COURSE);
        }
        w.bindList(BoundList::All);
        s.lists.ACTQUEUE = BoundList::All;
        bindListOrder(s);
    });

    w.selectTab(1);
    w.redisplayList();
    w.selectRow(1);
    DISPLAYSELECTION(s);
    courseFile.tellIfOther(s);
    if (pass.report(s.files, cantReadScorewell(), offerRebuild)) openScorewell(s, false, ordered);
}

} // namespace

void OPENSCOREWELL(ProgramState& s) {
    openScorewell(s, s.files.offerKeyRebuild, true);
}

void openScorewellForStatistics(ProgramState& s) {
    openScorewell(s, s.files.offerKeyRebuild, false);
}

} // namespace scorewell
