/*
 * Answers queries on the active list, where ACTQUEUE picks ALLQUEUE or TABQUEUE at the time of the
 * call.
 */
#include "lists/programstate.h"
#include "lists/alltab.h"

#include <algorithm>

namespace scorewell {

// GLF and COU are references to the file buffers, so reading another record changes what they
// show.
ProgramState::ProgramState(DataFiles& files, MainWindowPort& window)
    : files(files), window(window), GLF(files.SCOREWELL.buffer), COU(files.COURSE.buffer) {}

int ProgramState::activeCount() const {
    return static_cast<int>(lists.ACTQUEUE == BoundList::All ? lists.ALLQUEUE.size() : lists.TABQUEUE.size());
}

const RoundListEntry& ProgramState::activeEntry(int row) const {
    // Row 1 is index 0; row 0 wraps to a huge index, for which at() throws.
    const auto index = static_cast<std::size_t>(row - 1);
    if (lists.ACTQUEUE == BoundList::All) return lists.ALLQUEUE.at(index);
    return lists.TABQUEUE.at(index);
}

const FixedText<80>& ProgramState::sortKeyOf(const RoundListEntry& entry) const {
    switch (lists.ACTSORTKEY) {
    case SortKeyField::CourseKey:
        return entry.COURSEKEY;
    case SortKeyField::ScoreKey:
        return entry.SCOREKEY;
    case SortKeyField::DateKey:
        // Leaves the switch to share the return below, which also serves a value outside the enum.
        break;
    }
    return entry.DATEKEY;
}

int ProgramState::activeRowOf(RecordPosition position) const {
    auto find = [position](const auto& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [position](const auto& e) { return e.POINTER == position; });
        // A match at index 2 gives row 3, which keeps 0 free for no match.
        return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
    };
    return lists.ACTQUEUE == BoundList::All ? find(lists.ALLQUEUE) : find(lists.TABQUEUE);
}

bool ProgramState::onAllTab() const {
    return selection.CURRENTTEXT == allTabText();
}

} // namespace scorewell
