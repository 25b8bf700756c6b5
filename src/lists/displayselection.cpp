/*
 * Turns the selected list row into the current round: row to entry, entry to file position,
 * position to the record in GLF, which the statistics and the photo then use. While ALLQUEUE is
 * empty nothing changes.
 */
#include "lists/displayselection.h"

#include "lists/coursetabs.h"
#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "lists/roundlist.h"
#include "messages/checkerror.h"

namespace scorewell {

void DISPLAYSELECTION(ProgramState& s) {
    if (s.lists.ALLQUEUE.empty()) return;
    MainWindowPort& w = s.window;
    if (s.activeCount() == 0 && !s.onAllTab()) {
        // The course tab has no rounds left: drop it and show "ALL" at once,
        // which shows its selected round in turn.
        DELETECOURSE(s);
        returnToAllTab(s);
        return;
    }
    int row = w.selectedRow();
    // A row outside the list, such as 5 of 3, becomes row 1 before activeEntry is asked for it.
    if (row < 1 || row > s.activeCount()) {
        row = 1;
        w.selectRow(row);
    }
    s.selection.CURRENTPOINTER = s.activeEntry(row).POINTER;

    if (!s.files.SCOREWELL.get(s.selection.CURRENTPOINTER))
        CHECKERROR(s.files.messages, s.files.error, QStringLiteral("Can't Select Scorewell"));
    computeRoundStatistics(s);
    w.redisplayWindow();
    s.selection.CURRENTRECORD = s.GLF;
    bindListOrder(s);
    w.refreshPhoto(s.GLF.GRAPHICFILE[0]);
}

void roundListNewSelection(ProgramState& s) {
    const int row = s.window.selectedRow();
    // A row out of range leaves NEWSORTKEY as it was; either way it is cleared once
    // DISPLAYSELECTION returns.
    if (row >= 1 && row <= s.activeCount()) s.selection.NEWSORTKEY = s.sortKeyOf(s.activeEntry(row));
    DISPLAYSELECTION(s);
    s.selection.NEWSORTKEY.clear();
}

} // namespace scorewell
