#include "lists/changelistorder.h"

#include "lists/alltab.h"
#include "lists/coursetabs.h"
#include "lists/displayselection.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"
#include "lists/roundlistfields.h"
#include "messages/errorcaptions.h"

#include <vector>

namespace scorewell {

namespace {

// Deletes the records at `positions` from `file` (inside the caller's
// transaction); false when one of them could not be deleted.
template <class Record> bool purge(RecordFile<Record>& file, const std::vector<RecordPosition>& positions) {
    return positions.empty() || file.removeAll(positions);
}

// A change of order keeps a round without a course name that has a score.
const RecordCondition<ScorewellRecord>& deadRoundOrPlaceholder() {
    using R = RecordCondition<ScorewellRecord>;
    static const R dead = R::set(&ScorewellRecord::DELETED) ||
                          (R::blank(&ScorewellRecord::SCORE) && R::blank(&ScorewellRecord::COURSE));
    return dead;
}

// Notes the failure of a purge; a position already gone (33) is none.
void notePurge(LoadFailure& failure, const LastError& error) {
    if (error.number() != RecordNotAvailable) failure.note(error);
}

} // namespace

void changeListOrder(ProgramState& s) {
    DELETEPENDINGADD(s);
    s.lists.ALLQUEUE.clear();
    ScorewellFile& file = s.files.SCOREWELL;
    PassAfterHeader<ScorewellRecord> pass(file, s.files.error,
                                          PassAfterHeader<ScorewellRecord>::Transaction::Own);
    if (s.liveRounds.valid() && file.isOpen()) {
        // The file holds the header, these live rounds and these dead records.
        s.lists.ALLQUEUE.reserve(s.liveRounds.rounds().size());
        for (const RoundFacts& round : s.liveRounds.rounds())
            s.lists.ALLQUEUE.push_back(round.entry);
        const std::vector<RecordPosition> dead(s.liveRounds.dead().begin(), s.liveRounds.dead().end());
        // A position without a record (33) is no longer in the file either.
        if (purge(file, dead) || s.files.error.number() == RecordNotAvailable)
            for (RecordPosition position : dead)
                s.liveRounds.forgetDead(position);
        else
            s.liveRounds.invalidate(); // which of them went is not known
    } else {
        const bool purged = file.removeAfterHeader(deadRoundOrPlaceholder());
        pass.note();
        std::vector<RecordPosition> dead;
        s.liveRounds.reset();
        pass.read(roundListFields(), [&](const ScorewellRecord& GLF, RecordPosition position) {
            if (deadRoundOrPlaceholder()(GLF)) {
                dead.push_back(position);
            } else {
                s.lists.ALLQUEUE.push_back(roundListEntry(GLF, position));
                s.liveRounds.add(position, GLF);
            }
        });
        bool inStep = pass.readToEnd() && purged;
        pass.noteEnd();
        if (!purge(file, dead)) {
            inStep = false;
            notePurge(pass.failure(), s.files.error);
        }
        if (!inStep) s.liveRounds.invalidate();
    }
    if (!pass.commit()) s.liveRounds.invalidate();
    sortAllQueue(s);

    MainWindowPort& w = s.window;
    s.selection.CURRENTTAB = static_cast<std::int16_t>(w.selectedTabIndex() + 31);
    const QString text = w.tabText(s.selection.CURRENTTAB);
    if (isAllTab(text)) {
        s.selection.CURRENTTEXT = allTabText();
        s.lists.ACTQUEUE = BoundList::All;
        w.bindList(BoundList::All);
        bindListOrder(s);
    } else {
        s.selection.CURRENTTEXT = text;
        s.lists.ACTQUEUE = BoundList::Tab;
        w.bindList(BoundList::Tab);
        bindListOrder(s);
        BUILDTABQUEUE(s);
    }

    w.redisplayList();
    w.selectRow(1);
    DISPLAYSELECTION(s);
    s.selection.CURRENTSORTKEY.clear();
    w.enableNewRound();
    w.enableListBy();
    pass.report(s.files, cantReadScorewell(), false);
}

} // namespace scorewell
