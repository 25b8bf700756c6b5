#include "lists/programstate.h"
#include "lists/roundlist.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace scorewell {

namespace {

// The rank of each entry's course name among the distinct names of the list,
// in the order FixedText compares them (0 for the lowest). The entries of
// one course mostly share one string, so the names are told apart by their
// text's address first and compared as text only once per distinct address.
// Slots of the entries' course names, one per distinct key(name).
template <class Key, class KeyOf>
void courseSlots(const std::vector<AllEntry>& list, KeyOf keyOf, std::vector<const FixedText<40>*>& values,
                 std::vector<std::uint32_t>& slots) {
    QHash<Key, std::uint32_t> slotOf;
    values.clear();
    slots.clear();
    slots.reserve(list.size());
    for (const AllEntry& e : list) {
        const Key key = keyOf(e.COURSE);
        auto it = slotOf.constFind(key);
        if (it == slotOf.constEnd()) {
            it = slotOf.insert(key, static_cast<std::uint32_t>(values.size()));
            values.push_back(&e.COURSE);
        }
        slots.push_back(*it);
    }
}

std::vector<std::uint32_t> courseRanks(const std::vector<AllEntry>& list,
                                       std::vector<CourseTabEntry>* distinctInOrder) {
    std::vector<const FixedText<40>*> values;
    std::vector<std::uint32_t> slots;
    courseSlots<const QChar*>(
        list, [](const FixedText<40>& name) { return name.isBlank() ? nullptr : name.str().constData(); },
        values, slots);
    if (values.size() > 1024 && values.size() > list.size() / 8) // names read one by one share nothing
        courseSlots<QString>(
            list, [](const FixedText<40>& name) { return name.str(); }, values, slots);
    std::vector<std::uint32_t> bySlot(values.size());
    std::iota(bySlot.begin(), bySlot.end(), 0U);
    std::sort(bySlot.begin(), bySlot.end(),
              [&](std::uint32_t a, std::uint32_t b) { return *values[a] < *values[b]; });
    // Equal names held in different strings share their rank.
    std::vector<std::uint32_t> rankOfSlot(values.size());
    std::uint32_t rank = 0;
    if (distinctInOrder) distinctInOrder->clear();
    for (std::size_t i = 0; i < bySlot.size(); ++i) {
        const FixedText<40>& name = *values[bySlot[i]];
        if (i > 0 && !(name == *values[bySlot[i - 1]])) ++rank;
        if (distinctInOrder && !name.isBlank() && (i == 0 || !(name == *values[bySlot[i - 1]])))
            distinctInOrder->push_back({name});
        rankOfSlot[bySlot[i]] = rank;
    }
    for (std::uint32_t& slot : slots)
        slot = rankOfSlot[slot];
    return slots;
}

// A date's digits as a number that orders as the text does: each digit
// becomes 1 to 10, and the positions after the text's end count 0, in base
// 11 over 16 positions. Nothing for a text that is not digits only.
std::optional<std::uint64_t> textOrderOfDigits(const QString& text) {
    constexpr int Positions = 16;
    if (text.size() > Positions) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < Positions; ++i) {
        std::uint64_t digit = 0;
        if (i < text.size()) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9') return std::nullopt;
            digit = static_cast<std::uint64_t>(c - u'0') + 1;
        }
        value = value * 11 + digit;
    }
    return value;
}

// The order of each entry's date: its digits as a number when every date of
// the list is digits only (as the program stores them), else its rank among
// the distinct dates.
std::vector<std::uint64_t> dateOrders(const std::vector<AllEntry>& list) {
    std::vector<std::uint64_t> orders;
    orders.reserve(list.size());
    for (const AllEntry& e : list) {
        const auto order = textOrderOfDigits(e.DATE.str());
        if (!order) break;
        orders.push_back(*order);
    }
    if (orders.size() == list.size()) return orders;

    QHash<QString, std::uint32_t> slotOf;
    std::vector<QString> values;
    std::vector<std::uint32_t> slots;
    for (const AllEntry& e : list) {
        auto it = slotOf.constFind(e.DATE.str());
        if (it == slotOf.constEnd()) {
            it = slotOf.insert(e.DATE.str(), static_cast<std::uint32_t>(values.size()));
            values.push_back(e.DATE.str());
        }
        slots.push_back(*it);
    }
    std::vector<std::uint32_t> bySlot(values.size());
    std::iota(bySlot.begin(), bySlot.end(), 0U);
    std::sort(bySlot.begin(), bySlot.end(),
              [&](std::uint32_t a, std::uint32_t b) { return values[a] < values[b]; });
    std::vector<std::uint64_t> rankOfSlot(values.size());
    for (std::uint32_t rank = 0; rank < bySlot.size(); ++rank)
        rankOfSlot[bySlot[rank]] = rank;
    orders.clear();
    for (const std::uint32_t slot : slots)
        orders.push_back(rankOfSlot[slot]);
    return orders;
}

} // namespace

// The list is sorted on small keys, two numbers per entry made of the rank
// of its course, its score and the order of its date in the order's
// precedence, with ties kept in list order; the entries themselves are moved
// once. This gives the order of listsBefore without comparing texts entry
// by entry.
void sortAllQueue(ProgramState& s, std::vector<CourseTabEntry>* courseNames) {
    std::vector<AllEntry>& list = s.lists.ALLQUEUE;
    const std::vector<std::uint32_t> course = courseRanks(list, courseNames);
    const std::vector<std::uint64_t> date = dateOrders(list);

    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::uint32_t>> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::uint64_t c = course[i];
        const std::uint64_t score = list[i].SCORE;
        const auto index = static_cast<std::uint32_t>(i);
        switch (s.selection.LISTBYSCORE) {
        case ByCourse:
            keys[i] = {c << 8 | score, date[i], index};
            break;
        case ByScore:
            keys[i] = {score << 32 | c, date[i], index};
            break;
        default:
            keys[i] = {date[i], c << 8 | score, index};
            break;
        }
    }
    std::sort(keys.begin(), keys.end());
    // The entries are moved into their places along the cycles of the
    // order, in the list itself: a sorted copy would take as much memory
    // again, fresh, for a moment. A place filled points to itself.
    for (std::size_t start = 0; start < list.size(); ++start) {
        if (std::get<2>(keys[start]) == start) continue;
        AllEntry first = std::move(list[start]);
        std::size_t at = start;
        for (;;) {
            const std::size_t from = std::get<2>(keys[at]);
            std::get<2>(keys[at]) = static_cast<std::uint32_t>(at);
            if (from == start) break;
            list[at] = std::move(list[from]);
            at = from;
        }
        list[at] = std::move(first);
    }
}

} // namespace scorewell
