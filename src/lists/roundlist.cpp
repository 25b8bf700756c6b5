/*
 * Keeps the in-memory round lists: ALLQUEUE holds the rounds in the order LISTBYSCORE names, and
 * TABQUEUE is a copy of the entries of one course. Changes go into ALLQUEUE first and TABQUEUE is
 * rebuilt from it. Entries are tied to their records by POINTER, the file position, which is also
 * how the selected row is found.
 */
#include "lists/roundlist.h"

#include "lists/programstate.h"

#include <algorithm>

namespace scorewell {

void BUILDKEYS(ScorewellRecord& GLF) {
    // The number has no leading zeros, so as text "100 - Oak" sorts before "85 - Oak"; listsBefore
    // therefore compares SCORE itself.
    const QString score = QString::number(GLF.SCORE);
    GLF.COURSEKEY = GLF.COURSE.str() + QStringLiteral(" - ") + score;
    GLF.SCOREKEY = score + QStringLiteral(" - ") + GLF.COURSE.str();
}

AllEntry roundListEntry(const ScorewellRecord& GLF, RecordPosition position) {
    AllEntry e;
    e.COURSE = GLF.COURSE;
    e.SCORE = GLF.SCORE;
    e.DATE = GLF.DATE;
    e.POINTER = position;
    // The keys are copied as they stand, so BUILDKEYS must have run since the course or score last
    // changed.
    e.COURSEKEY = GLF.COURSEKEY.str();
    e.SCOREKEY = GLF.SCOREKEY.str();
    e.PUTTS = GLF.PUTTS;
    e.MONEY = GLF.MONEY;
    e.NUMBER = GLF.NUMBER;
    return e;
}

bool listsBefore(const RoundListEntry& a, const RoundListEntry& b, std::uint8_t LISTBYSCORE) {
    // Each field is compared only when the ones before it are equal: the
    // texts are the costly part of sorting a large list.
    const auto course = [&] { return a.COURSE <=> b.COURSE; };
    const auto score = [&] { return a.SCORE <=> b.SCORE; };
    const auto date = [&] { return a.DATE <=> b.DATE; };
    const auto firstDifference = [](auto first, auto second, auto third) {
        if (const auto order = first(); order != 0) return order < 0;
        if (const auto order = second(); order != 0) return order < 0;
        // Entries equal in all three fields give false both ways, as the standard sorting and
        // searching algorithms require.
        return third() < 0;
    };
    switch (LISTBYSCORE) {
    case ByCourse:
        return firstDifference(course, score, date);
    case ByScore:
        return firstDifference(score, course, date);
    default:
        return firstDifference(date, course, score);
    }
}

void insertQueueEntry(ProgramState& s, const AllEntry& entry) {
    const auto order = s.selection.LISTBYSCORE;
    // The binary search needs ALLQUEUE already sorted by this order. A blank placeholder at the
    // end can break that, so SAVERECORD erases the old entry before inserting.
    auto it =
        std::upper_bound(s.lists.ALLQUEUE.begin(), s.lists.ALLQUEUE.end(), entry,
                         [order](const AllEntry& a, const AllEntry& b) { return listsBefore(a, b, order); });
    s.lists.ALLQUEUE.insert(it, entry);
}

void INSERTQUEUE(ProgramState& s) {
    insertQueueEntry(s, roundListEntry(s.GLF, s.files.SCOREWELL.position()));
    s.window.redisplayList();
}

void BUILDTABQUEUE(ProgramState& s) {
    // Every copied entry has the same course, so a sorted add on TAB:COURSE
    // keeps the order of ALLQUEUE.
    s.lists.TABQUEUE.clear();
    for (const AllEntry& e : s.lists.ALLQUEUE)
        if (e.COURSE == s.selection.CURRENTTEXT.str())
            s.lists.TABQUEUE.push_back(static_cast<const TabEntry&>(e));
    s.window.redisplayList();
    if (s.lists.TABQUEUE.empty()) {
        s.window.selectTab(1);
        s.window.postSheetNewSelection();
    }
}

void deleteQueueEntries(ProgramState& s, RecordPosition position) {
    std::erase_if(s.lists.ALLQUEUE, [position](const AllEntry& e) { return e.POINTER == position; });
    s.window.redisplayList();
    // Runs after the erase because it copies from ALLQUEUE; if the course has no rounds left, it
    // switches to the tab "ALL".
    if (!s.onAllTab()) BUILDTABQUEUE(s);
}

void DELETEQUEUE(ProgramState& s) {
    // Goes by the record the file is currently on, so reading another round beforehand changes
    // which entries go.
    deleteQueueEntries(s, s.files.SCOREWELL.position());
}

void bindListOrder(ProgramState& s) {
    s.window.setListFormat(listFormatFor(s.selection.LISTBYSCORE));
    switch (s.selection.LISTBYSCORE) {
    case ByCourse:
        s.lists.ACTSORTKEY = SortKeyField::CourseKey;
        break;
    case ByScore:
        s.lists.ACTSORTKEY = SortKeyField::ScoreKey;
        break;
    default:
        s.lists.ACTSORTKEY = SortKeyField::DateKey;
        break;
    }
}

void SELECTCURRENTENTRY(ProgramState& s) {
    if (!s.selection.NEWSORTKEY.isBlank()) s.selection.CURRENTSORTKEY = s.selection.NEWSORTKEY;
    s.window.refreshPhoto(s.GLF.GRAPHICFILE[0]);
    // The sort keys do not tell rounds apart (date keys are all blank), so
    // the current round is found by its position.
    const int count = s.activeCount();
    int row = s.activeRowOf(s.selection.CURRENTPOINTER);
    // With 4 rows, a selected row of 5 becomes 4 and 0 becomes 1. An empty list makes both bounds
    // 0, and nothing is selected.
    if (row == 0) row = std::clamp(s.window.selectedRow(), std::min(1, count), count);
    if (row > 0) s.window.selectRow(row);
}

} // namespace scorewell
