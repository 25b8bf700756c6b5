/*
 * Carries the new, edit, delete and photo commands through the player file, the live rounds, the
 * lists and the window. A save marks the old record deleted and adds a new one, so a round gets a
 * new position and CURRENTPOINTER moves to it. A new round starts as a placeholder record at
 * PENDINGADD, which SAVERECORD then replaces like an older version. Everything passes through the
 * one buffer GLF, which file reads overwrite, so steps that read come before those that change it.
 * The begin functions run before round entry, the finish functions after it.
 */
#include "lists/roundlifecycle.h"

#include "lists/coursetabs.h"
#include "lists/displayselection.h"
#include "lists/programstate.h"
#include "lists/roundlist.h"
#include "lists/totals.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <algorithm>

namespace scorewell {

namespace {

// Position 0 stands for no round. Both lists are searched because ADDRECORD puts a placeholder
// only into the active one, so on a course tab ALLQUEUE does not have it.
bool isListed(const ProgramState& s, RecordPosition position) {
    if (position == 0) return false;
    auto at = [position](const auto& e) { return e.POINTER == position; };
    return std::any_of(s.lists.ALLQUEUE.begin(), s.lists.ALLQUEUE.end(), at) ||
           std::any_of(s.lists.TABQUEUE.begin(), s.lists.TABQUEUE.end(), at);
}

// Reads the round the panel shows back into GLF and CURRENTRECORD, so a
// command saves that round whatever the buffer held since.
bool rereadCurrentRound(ProgramState& s) {
    if (!isListed(s, s.selection.CURRENTPOINTER) || !s.files.SCOREWELL.get(s.selection.CURRENTPOINTER))
        return false;
    // SAVERECORD writes CURRENTRECORD back as the superseded version, so it has to be the record
    // just read.
    s.selection.CURRENTRECORD = s.GLF;
    return true;
}

} // namespace

Decimal handicapFigure(std::uint8_t score, const Decimal& rating, std::uint8_t slope) {
    // A score of 90 on a rating of 70.5 and slope 125 gives 19.5 x 113 / 125 = 17.628, so 17.6.
    return ((Decimal(score) - rating) * Decimal(113) / Decimal(slope)).rounded(1);
}

HoleTotals sumHoles(const ScorewellRecord& GLF, const CourseRecord& COU) {
    HoleTotals t;
    for (std::size_t h = 0; h < HoleCount; ++h) {
        t.score += GLF.STROKES[h];
        t.putts += GLF.HOLEPUTTS[h];
        // A hole without strokes adds nothing to the par, though its putts still count: strokes 4,
        // 0, 5 on pars 4, 3, 5 give score 9, holes 2 and parHoles 9.
        if (GLF.STROKES[h] != 0) {
            ++t.holes;
            t.parHoles += COU.HAND[h];
        }
    }
    return t;
}

bool ADDRECORD(ProgramState& s) {
    ScorewellRecord& GLF = s.GLF;
    // Stored as deleted, so an unfinished round does not count as a live one.
    GLF.DELETED = 1;
    GLF.CREATEDDATE = s.files.clock.today();
    GLF.CREATEDTIME = s.files.clock.now();
    GLF.copyCreatedToChanged();
    if (!s.files.SCOREWELL.add()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddRecord());
        return false;
    }
    s.flags.PENDINGADD = s.files.SCOREWELL.position();
    s.liveRounds.markDead(s.flags.PENDINGADD);

    // The blank entry is appended without regard to list order, which makes it the last row, the
    // one selected below.
    AllEntry blank;
    blank.POINTER = s.flags.PENDINGADD;
    if (s.lists.ACTQUEUE == BoundList::All)
        s.lists.ALLQUEUE.push_back(blank);
    else
        s.lists.TABQUEUE.push_back(blank);
    s.window.redisplayList();
    s.window.selectRow(s.activeCount());
    DISPLAYSELECTION(s);
    return true;
}

bool SAVERECORD(ProgramState& s) {
    const RecordPosition old = s.selection.CURRENTPOINTER;
    if (!isListed(s, old)) return false;
    ScorewellFile& file = s.files.SCOREWELL;
    ScorewellRecord& GLF = s.GLF;
    // Reading the old version replaces the contents of GLF, and each failure path puts this copy
    // back.
    const ScorewellRecord CHANGE = GLF; // the edited round, kept through the two writes

    if (!file.beginTransaction(1)) {
        CHECKERROR(s.files.messages, s.files.error, cantAddSavedRecord());
        return false;
    }
    // Mark the version that was read as superseded.
    bool superseded = file.get(old);
    if (superseded) {
        // The old record gets back the values it was read with, apart from DELETED; the edits go
        // only into the new version.
        GLF = s.selection.CURRENTRECORD;
        GLF.DELETED = 1;
        superseded = file.put();
    }
    if (!superseded) {
        file.rollback();
        GLF = CHANGE;
        return false;
    }
    if (s.afterSupersedeHook) s.afterSupersedeHook();

    // Add the edited round as the new version.
    GLF = CHANGE;
    GLF.DATEKEY = GLF.DATEKEY.str().left(46);
    // The keys come from the edited course and score, and roundListEntry copies them later, so
    // they are built before both.
    BUILDKEYS(GLF);
    // With a slope of 113 the factor in handicapFigure cancels out: 85 on a rating of 72 gives
    // 13.0.
    GLF.SLOPE = 113;
    GLF.HANDICAP = handicapFigure(GLF.SCORE, GLF.COURSERATING, GLF.SLOPE);
    // The buffer of a new round may still carry the 1 set by ADDRECORD.
    GLF.DELETED = 0;
    GLF.CHANGEDDATE = s.files.clock.today();
    GLF.CHANGEDTIME = s.files.clock.now();
    // The commit is tried only after a successful add; the rollback also takes back the deleted
    // mark on the old version.
    if (!file.add() || !file.commit()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddSavedRecord());
        file.rollback();
        GLF = CHANGE;
        return false;
    }
    const RecordPosition position = file.position();

    // The lists follow the file only once the save is committed.
    s.liveRounds.remove(old);
    s.liveRounds.markDead(old);
    s.liveRounds.add(position, GLF);
    std::erase_if(s.lists.ALLQUEUE, [old](const AllEntry& e) { return e.POINTER == old; });
    insertQueueEntry(s, roundListEntry(GLF, position));
    INSERTCOURSE(s);
    MainWindowPort& w = s.window;
    // A course tab inserted before the current one shifts it right by one, seen by its text no
    // longer matching. CURRENTTAB runs 31 above the sheet's tab number, so 34 selects tab 3.
    if (!(s.selection.CURRENTTEXT == w.tabText(s.selection.CURRENTTAB))) {
        ++s.selection.CURRENTTAB;
        w.selectTab(s.selection.CURRENTTAB - 31);
    }
    // The next save replaces what these two name, so they must follow the round to its new record.
    s.selection.CURRENTPOINTER = position;
    s.selection.CURRENTRECORD = GLF;
    bindListOrder(s);
    s.flags.PENDINGADD = 0;
    // TABQUEUE is copied from ALLQUEUE, so it is rebuilt after the insertion; this also drops the
    // old version or placeholder from a course tab.
    if (!s.onAllTab()) BUILDTABQUEUE(s);
    w.redisplayList();
    w.enableNewRound();
    SELECTCURRENTENTRY(s);
    return true;
}

void DELETEPENDINGADD(ProgramState& s) {
    if (s.flags.PENDINGADD == 0) return;
    ScorewellFile& file = s.files.SCOREWELL;
    // The removal goes ahead even without a transaction, and only one begun here is committed.
    const bool inTransaction = file.beginTransaction(1);
    const bool found = file.get(s.flags.PENDINGADD);
    deleteQueueEntries(s, s.flags.PENDINGADD);
    // The placeholder is removed from the file, not just marked, so its position is forgotten as
    // dead, but only if the removal worked.
    if (found && file.remove()) s.liveRounds.forgetDead(s.flags.PENDINGADD);
    if (inTransaction) file.commit();
    s.flags.PENDINGADD = 0;
    s.window.enableNewRound();
}

bool beginNewRound(ProgramState& s) {
    if (s.lists.CQUEUE.empty()) return false;
    s.GLF.clear();
    s.flags.SAVEROUND = 0;
    if (!ADDRECORD(s)) return false;
    // SAVERECORD works on CURRENTPOINTER, so this makes it replace the placeholder.
    s.selection.CURRENTPOINTER = s.flags.PENDINGADD;
    return true;
}

void finishNewRound(ProgramState& s) {
    MainWindowPort& w = s.window;
    // A round without a course is treated like a cancelled one.
    if (s.flags.SAVEROUND == 1 && !s.GLF.COURSE.isBlank()) {
        // PENDINGADD is zero during the save and restored if that fails, since DELETEPENDINGADD
        // does nothing at zero.
        const std::int32_t placeholder = s.flags.PENDINGADD;
        s.flags.PENDINGADD = 0;
        if (SAVERECORD(s)) {
            DISPLAYSELECTION(s);
            w.focusList();
            refreshStatistics(s);
        } else {
            s.flags.PENDINGADD = placeholder;
            DELETEPENDINGADD(s);
        }
    } else {
        DELETEPENDINGADD(s);
    }
    sortAllQueue(s);
    w.redisplayList();
    w.focusList();
    SELECTCURRENTENTRY(s);
    DISPLAYSELECTION(s);
}

bool beginEditRound(ProgramState& s) {
    if (s.lists.ALLQUEUE.empty()) return false;
    // The statistics pass may have left another round in the buffer.
    DISPLAYSELECTION(s);
    s.flags.SAVEROUND = 0;
    return true;
}

void finishEditRound(ProgramState& s) {
    if (s.flags.SAVEROUND == 1) {
        s.flags.PENDINGADD = 0;
        SAVERECORD(s);
        TOTALS(s);
    }
    // After Cancel the buffer holds the abandoned changes: read the round again.
    DISPLAYSELECTION(s);
    s.window.focusList();
}

bool beginDeleteRound(ProgramState& s) {
    s.flags.RDELETE = 0;
    return !s.lists.ALLQUEUE.empty();
}

void finishDeleteRound(ProgramState& s) {
    if (s.flags.RDELETE != 1) return;
    MainWindowPort& w = s.window;
    // An unfinished round has only its placeholder to remove; a stored round is kept in the file
    // and marked deleted.
    if (s.flags.PENDINGADD != 0) {
        DELETEPENDINGADD(s);
    } else {
        const RecordPosition position = s.selection.CURRENTPOINTER;
        ScorewellFile& file = s.files.SCOREWELL;
        if (isListed(s, position)) {
            // The round leaves the lists only once the file says so; a failed
            // rewrite is shown as a failed save is, and the round stays listed.
            if (file.get(position)) {
                s.GLF.DELETED = 1;
                if (file.put()) {
                    s.liveRounds.remove(position);
                    s.liveRounds.markDead(position);
                    deleteQueueEntries(s, position);
                }
            }
            CHECKERROR(s.files.messages, s.files.error, QStringLiteral("Can't Delete Round"));
        }
        const int count = s.activeCount();
        // Deleting the last of five rows leaves row 5 selected with a count of 4, so row 4 is
        // selected instead.
        if (w.selectedRow() < 1 || w.selectedRow() > count) w.selectRow(count);
        DISPLAYSELECTION(s);
        w.focusList();
    }
    refreshStatistics(s);
    w.focusList();
    SELECTCURRENTENTRY(s);
    DISPLAYSELECTION(s);
}

bool changeRoundPhoto(ProgramState& s, int number, const QString& path) {
    if (number < 1 || number > 3) return false;
    // The field would cut a longer path, and the round would name another file.
    constexpr int width = decltype(ScorewellRecord::GRAPHICFILE)::value_type::width;
    if (Text::charCount(path) > width) {
        s.files.messages.message(
            {QStringLiteral("The path of this photo is %1 characters long, more than the %2 a "
                            "round can hold: %3")
                 .arg(QString::number(Text::charCount(path)), QString::number(width), path),
             QStringLiteral("Can't Save Photo"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
        return false;
    }
    if (!rereadCurrentRound(s)) return false;
    // Set after the reread, which would otherwise overwrite it. Photos 1 to 3 are elements 0 to 2.
    s.GLF.GRAPHICFILE[static_cast<std::size_t>(number - 1)] = path;
    return SAVERECORD(s);
}

bool saveViewedRound(ProgramState& s) {
    // Even with no field changed this adds a new version, with a new position and changed stamp.
    return rereadCurrentRound(s) && SAVERECORD(s);
}

void courseWindowClosed(ProgramState& s) {
    // The statistics pass may leave another round in GLF, so the selected round is shown after it.
    refreshStatistics(s);
    DISPLAYSELECTION(s);
    s.window.redisplayWindow();
}

} // namespace scorewell
