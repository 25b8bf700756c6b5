#include "lists/programstate.h"
#include "lists/roundlist.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace scorewell {

namespace {

// The rank of each entry's value of `field` among the distinct values of
// the list, in the order FixedText compares them (0 for the lowest). A list
// holds few distinct course names and dates, so ranking them costs a hash
// lookup per entry and a sort of the distinct values only.
template <class Field>
std::vector<std::uint32_t> ranksOf(const std::vector<AllEntry>& list, Field RoundListEntry::*field,
                                   std::vector<Field>* distinctInOrder = nullptr) {
    QHash<QString, std::uint32_t> slotOf;
    std::vector<Field> values;
    std::vector<std::uint32_t> slots;
    slots.reserve(list.size());
    for (const AllEntry& e : list) {
        const Field& value = e.*field;
        auto it = slotOf.constFind(value.str());
        if (it == slotOf.constEnd()) {
            it = slotOf.insert(value.str(), static_cast<std::uint32_t>(values.size()));
            values.push_back(value);
        }
        slots.push_back(*it);
    }
    std::vector<std::uint32_t> bySlot(values.size());
    std::iota(bySlot.begin(), bySlot.end(), 0U);
    std::sort(bySlot.begin(), bySlot.end(), [&](std::uint32_t a, std::uint32_t b) { return values[a] < values[b]; });
    std::vector<std::uint32_t> rankOfSlot(values.size());
    for (std::uint32_t rank = 0; rank < bySlot.size(); ++rank)
        rankOfSlot[bySlot[rank]] = rank;
    if (distinctInOrder) {
        distinctInOrder->clear();
        for (const std::uint32_t slot : bySlot)
            distinctInOrder->push_back(values[slot]);
    }
    for (std::uint32_t& slot : slots)
        slot = rankOfSlot[slot];
    return slots;
}

} // namespace

// The list is sorted on one 64-bit key per entry, made of the ranks of its
// course and date and its score in the order's precedence, with ties kept
// in list order; the entries themselves are moved once. This gives the
// order of listsBefore in a fraction of the time a sort comparing the
// entries' texts takes on a large list.
void sortAllQueue(ProgramState& s, std::vector<CourseTabEntry>* courseNames) {
    std::vector<AllEntry>& list = s.ALLQUEUE;
    std::vector<FixedText<40>> courses;
    const std::vector<std::uint32_t> course = ranksOf(list, &AllEntry::COURSE, courseNames ? &courses : nullptr);
    const std::vector<std::uint32_t> date = ranksOf(list, &AllEntry::DATE);
    if (courseNames) {
        courseNames->clear();
        for (const FixedText<40>& name : courses)
            if (!name.isBlank())
                courseNames->push_back({name});
    }

    // Course ranks take 24 bits, dates 32 and scores 8.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::uint64_t c = course[i];
        const std::uint64_t d = date[i];
        const std::uint64_t score = list[i].SCORE;
        std::uint64_t key = 0;
        switch (s.LISTBYSCORE) {
        case ByCourse: key = c << 40 | score << 32 | d; break;
        case ByScore: key = score << 56 | c << 32 | d; break;
        default: key = d << 32 | c << 8 | score; break;
        }
        keys[i] = {key, static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<AllEntry> sorted;
    sorted.reserve(list.size());
    for (const auto& [key, index] : keys)
        sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}

} // namespace scorewell
