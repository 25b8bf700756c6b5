#include "lists/programstate.h"
#include "lists/alltab.h"

#include <algorithm>

namespace scorewell {

ProgramState::ProgramState(DataFiles& files, MainWindowPort& window)
    : files(files), window(window), GLF(files.SCOREWELL.buffer), COU(files.COURSE.buffer) {}

int ProgramState::activeCount() const {
    return static_cast<int>(ACTQUEUE == BoundList::All ? ALLQUEUE.size() : TABQUEUE.size());
}

const RoundListEntry& ProgramState::activeEntry(int row) const {
    const auto index = static_cast<std::size_t>(row - 1);
    if (ACTQUEUE == BoundList::All) return ALLQUEUE.at(index);
    return TABQUEUE.at(index);
}

const FixedText<80>& ProgramState::sortKeyOf(const RoundListEntry& entry) const {
    switch (ACTSORTKEY) {
    case SortKeyField::CourseKey:
        return entry.COURSEKEY;
    case SortKeyField::ScoreKey:
        return entry.SCOREKEY;
    case SortKeyField::DateKey:
        break;
    }
    return entry.DATEKEY;
}

int ProgramState::activeRowOf(RecordPosition position) const {
    auto find = [position](const auto& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [position](const auto& e) { return e.POINTER == position; });
        return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
    };
    return ACTQUEUE == BoundList::All ? find(ALLQUEUE) : find(TABQUEUE);
}

bool ProgramState::onAllTab() const {
    return CURRENTTEXT == allTabText();
}

} // namespace scorewell
