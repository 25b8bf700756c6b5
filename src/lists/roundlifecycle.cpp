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

bool isListed(const ProgramState& s, RecordPosition position) {
    if (position == 0) return false;
    auto at = [position](const auto& e) { return e.POINTER == position; };
    return std::any_of(s.ALLQUEUE.begin(), s.ALLQUEUE.end(), at) ||
           std::any_of(s.TABQUEUE.begin(), s.TABQUEUE.end(), at);
}

// Reads the round the panel shows back into GLF and CURRENTRECORD, so a
// command saves that round whatever the buffer held since.
bool rereadCurrentRound(ProgramState& s) {
    if (!isListed(s, s.CURRENTPOINTER) || !s.files.SCOREWELL.get(s.CURRENTPOINTER)) return false;
    s.CURRENTRECORD = s.GLF;
    return true;
}

} // namespace

Decimal handicapFigure(std::uint8_t score, const Decimal& rating, std::uint8_t slope) {
    return ((Decimal(score) - rating) * Decimal(113) / Decimal(slope)).rounded(1);
}

HoleTotals sumHoles(const ScorewellRecord& GLF, const CourseRecord& COU) {
    HoleTotals t;
    for (std::size_t h = 0; h < HoleCount; ++h) {
        t.score += GLF.STROKES[h];
        t.putts += GLF.HOLEPUTTS[h];
        if (GLF.STROKES[h] != 0) {
            ++t.holes;
            t.parHoles += COU.HAND[h];
        }
    }
    return t;
}

bool ADDRECORD(ProgramState& s) {
    ScorewellRecord& GLF = s.GLF;
    GLF.DELETED = 1;
    GLF.CREATEDDATE = s.files.clock.today();
    GLF.CREATEDTIME = s.files.clock.now();
    GLF.copyCreatedToChanged();
    if (!s.files.SCOREWELL.add()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddRecord());
        return false;
    }
    s.PENDINGADD = s.files.SCOREWELL.position();
    s.liveRounds.markDead(s.PENDINGADD);

    AllEntry blank;
    blank.POINTER = s.PENDINGADD;
    if (s.ACTQUEUE == BoundList::All)
        s.ALLQUEUE.push_back(blank);
    else
        s.TABQUEUE.push_back(blank);
    s.window.redisplayList();
    s.window.selectRow(s.activeCount());
    DISPLAYSELECTION(s);
    return true;
}

bool SAVERECORD(ProgramState& s) {
    const RecordPosition old = s.CURRENTPOINTER;
    if (!isListed(s, old)) return false;
    ScorewellFile& file = s.files.SCOREWELL;
    ScorewellRecord& GLF = s.GLF;
    s.CHANGE = GLF;

    if (!file.beginTransaction(1)) {
        CHECKERROR(s.files.messages, s.files.error, cantAddSavedRecord());
        return false;
    }
    // Mark the version that was read as superseded.
    bool superseded = file.get(old);
    if (superseded) {
        GLF = s.CURRENTRECORD;
        GLF.DELETED = 1;
        superseded = file.put();
    }
    if (!superseded) {
        file.rollback();
        GLF = s.CHANGE;
        return false;
    }
    if (s.afterSupersedeHook) s.afterSupersedeHook();

    // Add the edited round as the new version.
    GLF = s.CHANGE;
    GLF.DATEKEY = GLF.DATEKEY.str().left(46);
    BUILDKEYS(GLF);
    GLF.SLOPE = 113;
    GLF.HANDICAP = handicapFigure(GLF.SCORE, GLF.COURSERATING, GLF.SLOPE);
    GLF.DELETED = 0;
    GLF.CHANGEDDATE = s.files.clock.today();
    GLF.CHANGEDTIME = s.files.clock.now();
    if (!file.add() || !file.commit()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddSavedRecord());
        file.rollback();
        GLF = s.CHANGE;
        return false;
    }
    const RecordPosition position = file.position();

    // The lists follow the file only once the save is committed.
    s.liveRounds.remove(old);
    s.liveRounds.markDead(old);
    s.liveRounds.add(position, GLF);
    std::erase_if(s.ALLQUEUE, [old](const AllEntry& e) { return e.POINTER == old; });
    insertQueueEntry(s, roundListEntry(GLF, position));
    INSERTCOURSE(s);
    MainWindowPort& w = s.window;
    if (!(s.CURRENTTEXT == w.tabText(s.CURRENTTAB))) {
        ++s.CURRENTTAB;
        w.selectTab(s.CURRENTTAB - 31);
    }
    s.CURRENTPOINTER = position;
    s.CURRENTRECORD = GLF;
    bindListOrder(s);
    s.PENDINGADD = 0;
    if (!s.onAllTab()) BUILDTABQUEUE(s);
    w.redisplayList();
    w.enableNewRound();
    SELECTCURRENTENTRY(s);
    return true;
}

void DELETEPENDINGADD(ProgramState& s) {
    if (s.PENDINGADD == 0) return;
    ScorewellFile& file = s.files.SCOREWELL;
    const bool inTransaction = file.beginTransaction(1);
    const bool found = file.get(s.PENDINGADD);
    deleteQueueEntries(s, s.PENDINGADD);
    if (found && file.remove()) s.liveRounds.forgetDead(s.PENDINGADD);
    if (inTransaction) file.commit();
    s.PENDINGADD = 0;
    s.window.enableNewRound();
}

bool beginNewRound(ProgramState& s) {
    if (s.CQUEUE.empty()) return false;
    s.GLF.clear();
    s.SAVEROUND = 0;
    if (!ADDRECORD(s)) return false;
    s.CURRENTPOINTER = s.PENDINGADD;
    return true;
}

void finishNewRound(ProgramState& s) {
    MainWindowPort& w = s.window;
    if (s.SAVEROUND == 1 && !s.GLF.COURSE.isBlank()) {
        const std::int32_t placeholder = s.PENDINGADD;
        s.PENDINGADD = 0;
        if (SAVERECORD(s)) {
            DISPLAYSELECTION(s);
            w.focusList();
            refreshStatistics(s);
        } else {
            s.PENDINGADD = placeholder;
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
    if (s.ALLQUEUE.empty()) return false;
    // The statistics pass may have left another round in the buffer.
    DISPLAYSELECTION(s);
    s.SAVEROUND = 0;
    return true;
}

void finishEditRound(ProgramState& s) {
    if (s.SAVEROUND == 1) {
        s.PENDINGADD = 0;
        SAVERECORD(s);
        TOTALS(s);
    }
    // After Cancel the buffer holds the abandoned changes: read the round again.
    DISPLAYSELECTION(s);
    s.window.focusList();
}

bool beginDeleteRound(ProgramState& s) {
    s.RDELETE = 0;
    return !s.ALLQUEUE.empty();
}

void finishDeleteRound(ProgramState& s) {
    if (s.RDELETE != 1) return;
    MainWindowPort& w = s.window;
    if (s.PENDINGADD != 0) {
        DELETEPENDINGADD(s);
    } else {
        const RecordPosition position = s.CURRENTPOINTER;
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
    s.GLF.GRAPHICFILE[static_cast<std::size_t>(number - 1)] = path;
    return SAVERECORD(s);
}

bool saveViewedRound(ProgramState& s) {
    return rereadCurrentRound(s) && SAVERECORD(s);
}

void courseWindowClosed(ProgramState& s) {
    refreshStatistics(s);
    DISPLAYSELECTION(s);
    s.window.redisplayWindow();
}

} // namespace scorewell
