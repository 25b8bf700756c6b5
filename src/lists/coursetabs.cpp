/*
 * Keeps one tab per name in COURSEQUEUE and switches the round list between all rounds and those
 * of one course. A tab has no lasting tie to a name: adding or deleting a name makes or destroys
 * the last tab, then every course text is set again. Choosing a tab whose queue comes out empty
 * deletes its name and runs the selection again for "ALL".
 */
#include "lists/coursetabs.h"

#include "lists/alltab.h"
#include "lists/displayselection.h"
#include "lists/programstate.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"
#include "lists/totals.h"
#include "messages/checkerror.h"

#include <algorithm>

namespace scorewell {

void sheetNewSelection(ProgramState& s) {
    MainWindowPort& w = s.window;
    // Tab index 1 is control 32, so index 3 gives CURRENTTAB 34, which is COURSEQUEUE entry 2.
    s.selection.CURRENTTAB = static_cast<std::int16_t>(w.selectedTabIndex() + 31);
    const QString text = w.tabText(s.selection.CURRENTTAB);
    if (s.selection.CURRENTTEXT == text) return;
    DELETEPENDINGADD(s);
    if (isAllTab(text)) {
        w.bindList(BoundList::All);
        s.selection.CURRENTTEXT = allTabText();
        bindListOrder(s);
        s.lists.ACTQUEUE = BoundList::All;
    } else {
        s.selection.CURRENTTEXT = text;
        w.bindList(BoundList::Tab);
        bindListOrder(s);
        s.lists.ACTQUEUE = BoundList::Tab;
        BUILDTABQUEUE(s);
        if (s.lists.TABQUEUE.empty()) {
            // CURRENTTAB must still name the empty tab here, since DELETECOURSE works out its
            // entry from it.
            DELETECOURSE(s);
            returnToAllTab(s);
            return;
        }
    }
    TOTALS(s);
    w.redisplayList();
    w.selectRow(1);
    DISPLAYSELECTION(s);
    w.enableNewRound();
}

void returnToAllTab(ProgramState& s) {
    s.window.selectTab(1);
    sheetNewSelection(s);
}

void INSERTCOURSE(ProgramState& s) {
    const FixedText<40>& course = s.GLF.COURSE;
    if (course.isBlank()) return;
    CourseTabEntry entry{course};
    auto it = std::lower_bound(
        s.lists.COURSEQUEUE.begin(), s.lists.COURSEQUEUE.end(), entry,
        [](const CourseTabEntry& a, const CourseTabEntry& b) { return a.COURSE < b.COURSE; });
    // lower_bound gives the first name not below the new one, so an equal name can only stand
    // there.
    if (it != s.lists.COURSEQUEUE.end() && it->COURSE == course) return;
    s.lists.COURSEQUEUE.insert(it, entry);
    s.window.createCourseTab(32 + static_cast<int>(s.lists.COURSEQUEUE.size()));
    RENAMECOURSES(s);
}

void RENAMECOURSES(ProgramState& s) {
    for (int n = 1; n <= static_cast<int>(s.lists.COURSEQUEUE.size()); ++n)
        s.window.setTabText(32 + n, s.lists.COURSEQUEUE[static_cast<std::size_t>(n - 1)].COURSE);
}

void DELETECOURSE(ProgramState& s) {
    const int entry = s.selection.CURRENTTAB - 32;
    if (entry < 1 || entry > static_cast<int>(s.lists.COURSEQUEUE.size())) {
        s.files.error.set(RecordNotAvailable);
        CHECKERROR(s.files.messages, s.files.error, QStringLiteral("Can't Get Sheet Choice"));
        return;
    }
    // With three names and CURRENTTAB 34, entry 2 goes, tab 35 is destroyed, and tabs 33 and 34
    // get the two names left.
    s.lists.COURSEQUEUE.erase(s.lists.COURSEQUEUE.begin() + (entry - 1));
    s.window.destroyCourseTab(33 + static_cast<int>(s.lists.COURSEQUEUE.size()));
    RENAMECOURSES(s);
}

} // namespace scorewell
