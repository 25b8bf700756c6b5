#include "lists/loadlists.h"

#include "common/text.h"
#include "data/coursefile.h"
#include "data/playerfile.h"
#include "lists/coursetabs.h"
#include "lists/displayselection.h"
#include "lists/loadfailure.h"
#include "lists/programstate.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"
#include "lists/roundprefetch.h"
#include "lists/roundruns.h"
#include "lists/totals.h"
#include "lists/alltab.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace scorewell {

namespace {

// Deletes the records at `positions` from `file` (inside the caller's
// transaction); false when one of them could not be deleted.
template <class Record>
bool purge(RecordFile<Record>& file, const std::vector<RecordPosition>& positions) {
    return positions.empty() || file.removeAll(positions);
}

// A round whose course fields the load changes, rewritten after the pass.
struct CourseRefresh {
    RecordPosition position;
    FixedText<40> COURSE;
    Decimal COURSERATING;
    FixedText<30> TEES;
};

// The records a load purges. Each file is purged in one statement before
// it is read, so the pass meets a dead record only when that failed.
const RecordCondition<CourseRecord>& deadCourse() {
    using C = RecordCondition<CourseRecord>;
    static const C dead = C::set(&CourseRecord::DELETED) || C::blank(&CourseRecord::COURSENAME);
    return dead;
}
// A change of order keeps a round without a course name that has a score.
const RecordCondition<ScorewellRecord>& deadRoundOrPlaceholder() {
    using R = RecordCondition<ScorewellRecord>;
    static const R dead = R::set(&ScorewellRecord::DELETED) ||
                          (R::blank(&ScorewellRecord::SCORE) && R::blank(&ScorewellRecord::COURSE));
    return dead;
}

// What a round takes over from its course at a load, worked out once per
// course: the name and tee as their first 30 characters after leading
// blanks, and the par.
struct CourseFieldsOfRounds {
    FixedText<40> COURSE;
    Decimal COURSERATING;
    FixedText<30> TEES;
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
                      const std::vector<CourseFieldsOfRounds>& courseFields, std::vector<CourseRefresh>& refreshed,
                      std::vector<RecordPosition>& courseGone) {
    const auto found = courses.findNumber(round.entry.NUMBER);
    if (!found) {
        courseGone.push_back(round.entry.POINTER);
        return;
    }
    const CourseFieldsOfRounds& course = courseFields[static_cast<std::size_t>(*found)];
    // Only a round whose course fields actually change is rewritten.
    if (!(round.entry.COURSE == course.COURSE) || round.COURSERATING != course.COURSERATING ||
        !(round.TEES == course.TEES))
        refreshed.push_back({round.entry.POINTER, course.COURSE, course.COURSERATING, course.TEES});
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
    return readRoundRuns(file);
}

// What the load took over from its runs.
struct TakenRuns {
    int read = 0;          // records the runs read, up to the first failure
    bool complete = true;  // every run read all of its records
    std::vector<CourseRefresh> refreshed;
};

// Takes the runs over into the live rounds and ALLQUEUE in position order,
// up to the first run that could not read all of its records: each round
// gets its course's fields, and one whose course is gone is listed as
// "Deleted". The live rounds keep the runs' blocks as they are.
TakenRuns takeRunsOver(ProgramState& s, RoundRuns& rounds, const std::vector<CourseFieldsOfRounds>& courseFields) {
    TakenRuns taken;
    s.liveRounds.reset();
    std::vector<RecordPosition> courseGone;
    for (std::size_t run = 0; run < rounds.pass.runs.size(); ++run) {
        RoundRun& found = rounds.found[run];
        taken.read += rounds.pass.runs[run].read;
        for (auto& block : found.blocks) {
            for (RoundFacts& round : block)
                takeCourseFields(round, s.CQUEUE, courseFields, taken.refreshed, courseGone);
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
    s.ALLQUEUE.reserve(s.liveRounds.rounds().size());
    auto gone = courseGone.cbegin();
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        s.ALLQUEUE.push_back(round.entry);
        if (gone != courseGone.cend() && *gone == round.entry.POINTER) {
            s.ALLQUEUE.back().COURSE = deleted; // listed only; the record keeps its name
            ++gone;
        }
    }
    return taken;
}

// Notes the failure of a purge; a position already gone (33) is none.
void notePurge(LoadFailure& failure, const LastError& error) {
    if (error.number() != RecordNotAvailable)
        failure.note(error);
}

// Does `alongside`, which must leave the live rounds and the course list
// alone, while the statistics of the live rounds are counted on another
// thread; then puts them in place, as refreshStatistics after it would.
template <class Work>
void refreshStatisticsBeside(ProgramState& s, Work alongside) {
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

const QString& cantReadScorewell() {
    static const QString caption = QStringLiteral("Can't Read Scorewell");
    return caption;
}

// The course load; true when it found damaged keys and rebuilt them, so
// that it has to run again.
bool loadCourses(ProgramState& s, bool offerRebuild) {
    openCourseFile(s.files);
    s.CQUEUE.clear();
    s.COURSENUMBER = 0;
    CourseFile& file = s.files.COURSE;
    LoadFailure failure;
    const bool inTransaction = file.beginTransaction(1);
    if (file.isOpen())
        failure.note(s.files.error);
    std::vector<RecordPosition>& dead = s.deadCourses; // purged later, by purgeDeadRecords
    dead.clear();
    file.setPhysicalOrder();
    int read = 0;
    if (file.next()) { // the header record
        while (file.next()) {
            ++read;
            const CourseRecord& COU = file.buffer;
            if (deadCourse()(COU)) {
                dead.push_back(file.position());
                continue;
            }
            s.COURSENUMBER = std::max(s.COURSENUMBER, COU.NUMBER);
            s.CQUEUE.append(courseListEntry(COU, file.position()));
        }
    }
    if (file.isOpen()) {
        failure.notePassEnd(s.files.error, read);
        failure.noteStored(file.records(), read);
    }
    s.CQUEUE.sort();
    s.purgePending = s.purgePending || !dead.empty();
    if (inTransaction && !file.commit())
        failure.note(s.files.error);
    return reportLoadFailure(s.files, file, failure, QStringLiteral("Can't Read Courses"), offerRebuild);
}

} // namespace

// What the live rounds keep, and whether the record is dead.
const RecordFields<ScorewellRecord>& roundListFields() {
    static const RecordFields<ScorewellRecord> fields = RoundFacts::fields().with(&ScorewellRecord::DELETED);
    return fields;
}

void OPENCOURSE(ProgramState& s) {
    if (loadCourses(s, s.files.offerKeyRebuild))
        loadCourses(s, false);
}

namespace {

// OPENSCOREWELL; after damaged keys were rebuilt it runs once more, without
// offering the rebuild again.
void openScorewell(ProgramState& s, bool offerRebuild) {
    MainWindowPort& w = s.window;
    w.setWindowTitle(QStringLiteral("'Scorewell'").leftJustified(40) + QStringLiteral(" (") +
                     FixedText<100>::trimRight(s.files.SCOREWELLFILE) + QStringLiteral(")"));

    s.CURRENTTEXT = allTabText();
    s.CURRENTTAB = 32;
    // The statistics below are those of the selected tab, so "ALL" is
    // selected before they are computed.
    w.selectTab(1);
    bindListOrder(s);
    s.ACTQUEUE = BoundList::All;
    w.enableNewRound();

    const int tabs = static_cast<int>(s.COURSEQUEUE.size());
    for (int n = 1; n <= tabs; ++n)
        w.destroyCourseTab(32 + n);
    s.COURSEQUEUE.clear();
    s.PENDINGADD = 0;

    s.liveRounds.invalidate();
    // A read ahead serves the first load only, and the file is opened once it is over.
    const std::unique_ptr<RoundPrefetch> prefetch = std::move(s.prefetch);
    if (prefetch)
        prefetch->finish();
    if (!reopenPlayerFile(s.files)) {
        w.postFileNew();
        return;
    }

    s.ALLQUEUE.clear();
    s.TABQUEUE.clear();
    ScorewellFile& file = s.files.SCOREWELL;
    ScorewellRecord& GLF = file.buffer;
    LoadFailure failure;
    const bool inTransaction = file.beginTransaction(1);
    failure.note(s.files.error);
    const std::vector<CourseFieldsOfRounds> courseFields = courseFieldsOfRounds(s.CQUEUE);
    RoundRuns rounds = roundRunsOf(s, prefetch.get());

    const TakenRuns taken = takeRunsOver(s, rounds, courseFields);
    bool inStep = taken.complete && s.files.error.number() == RecordNotAvailable; // the pass read to the end
    s.purgePending = s.purgePending || !s.liveRounds.dead().empty();
    failure.notePassEnd(s.files.error, taken.read);
    failure.noteStored(rounds.pass.stored >= 0 ? rounds.pass.stored : file.records(), taken.read);
    for (const CourseRefresh& refresh : taken.refreshed) {
        // The pass read the round in part; it is rewritten whole.
        bool rewritten = file.get(refresh.position);
        if (rewritten) {
            GLF.COURSE = refresh.COURSE;
            GLF.COURSERATING = refresh.COURSERATING;
            GLF.TEES = refresh.TEES;
            rewritten = file.put();
        }
        if (!rewritten)
            failure.note(s.files.error);
        inStep = rewritten && inStep;
    }
    if (inTransaction && !file.commit()) {
        inStep = false;
        failure.note(s.files.error);
    }
    if (!inStep)
        s.liveRounds.invalidate(); // TOTALS and the list orders then read the file itself
    refreshStatisticsBeside(s, [&] {
        sortAllQueue(s, &s.COURSEQUEUE);
        for (int n = 1; n <= static_cast<int>(s.COURSEQUEUE.size()); ++n) {
            w.createCourseTab(32 + n);
            w.setTabText(32 + n, s.COURSEQUEUE[static_cast<std::size_t>(n - 1)].COURSE);
        }
        w.bindList(BoundList::All);
        s.ACTQUEUE = BoundList::All;
        bindListOrder(s);
    });

    w.selectTab(1);
    w.redisplayList();
    w.selectRow(1);
    DISPLAYSELECTION(s);
    if (reportLoadFailure(s.files, file, failure, cantReadScorewell(), offerRebuild))
        openScorewell(s, false);
}

} // namespace

void OPENSCOREWELL(ProgramState& s) { openScorewell(s, s.files.offerKeyRebuild); }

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
bool purgeInTransactions(RecordFile<Record>& file, const LastError& error, std::span<const RecordPosition> positions,
                         std::size_t& done, LoadFailure& failure) {
    while (done < positions.size()) {
        if (!file.isOpen())
            return false;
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
    const std::size_t courses = purgeFile(s, s.files.COURSE, s.deadCourses, QStringLiteral("Can't Read Courses"));
    s.deadCourses.erase(s.deadCourses.begin(), s.deadCourses.begin() + static_cast<std::ptrdiff_t>(courses));
    if (!s.liveRounds.valid())
        return; // the next load finds them
    const std::vector<RecordPosition> dead(s.liveRounds.dead().begin(), s.liveRounds.dead().end());
    const std::size_t rounds = purgeFile(s, s.files.SCOREWELL, dead, cantReadScorewell());
    for (std::size_t i = 0; i < rounds; ++i)
        s.liveRounds.forgetDead(dead[i]);
}

void changeListOrder(ProgramState& s) {
    DELETEPENDINGADD(s);
    s.ALLQUEUE.clear();
    ScorewellFile& file = s.files.SCOREWELL;
    LoadFailure failure;
    const bool inTransaction = file.beginTransaction(1);
    if (file.isOpen())
        failure.note(s.files.error);
    if (s.liveRounds.valid() && file.isOpen()) {
        // The file holds the header, these live rounds and these dead records.
        s.ALLQUEUE.reserve(s.liveRounds.rounds().size());
        for (const RoundFacts& round : s.liveRounds.rounds())
            s.ALLQUEUE.push_back(round.entry);
        const std::vector<RecordPosition> dead(s.liveRounds.dead().begin(), s.liveRounds.dead().end());
        // A position without a record (33) is no longer in the file either.
        if (purge(file, dead) || s.files.error.number() == RecordNotAvailable)
            for (RecordPosition position : dead)
                s.liveRounds.forgetDead(position);
        else
            s.liveRounds.invalidate(); // which of them went is not known
    } else {
        const ScorewellRecord& GLF = file.buffer;
        const bool purged = file.removeAfterHeader(deadRoundOrPlaceholder());
        failure.note(s.files.error);
        std::vector<RecordPosition> dead;
        s.liveRounds.reset();
        file.setPhysicalOrder({}, roundListFields());
        int read = 0;
        if (file.next()) { // the header record
            while (file.next()) {
                ++read;
                if (deadRoundOrPlaceholder()(GLF)) {
                    dead.push_back(file.position());
                } else {
                    s.ALLQUEUE.push_back(roundListEntry(GLF, file.position()));
                    s.liveRounds.add(file.position(), GLF);
                }
            }
        }
        bool inStep = s.files.error.number() == RecordNotAvailable && purged;
        failure.notePassEnd(s.files.error, read);
        if (!purge(file, dead)) {
            inStep = false;
            notePurge(failure, s.files.error);
        }
        if (!inStep)
            s.liveRounds.invalidate();
    }
    if (inTransaction && !file.commit()) {
        failure.note(s.files.error);
        s.liveRounds.invalidate();
    }
    sortAllQueue(s);

    MainWindowPort& w = s.window;
    s.CURRENTTAB = static_cast<std::int16_t>(w.selectedTabIndex() + 31);
    const QString text = w.tabText(s.CURRENTTAB);
    if (isAllTab(text)) {
        s.CURRENTTEXT = allTabText();
        s.ACTQUEUE = BoundList::All;
        w.bindList(BoundList::All);
        bindListOrder(s);
    } else {
        s.CURRENTTEXT = text;
        s.ACTQUEUE = BoundList::Tab;
        w.bindList(BoundList::Tab);
        bindListOrder(s);
        BUILDTABQUEUE(s);
    }

    w.redisplayList();
    w.selectRow(1);
    DISPLAYSELECTION(s);
    s.CURRENTSORTKEY.clear();
    w.enableNewRound();
    w.enableListBy();
    reportLoadFailure(s.files, file, failure, cantReadScorewell(), false);
}

} // namespace scorewell
