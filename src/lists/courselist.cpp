/*
 * Holds the course entries in a vector, ordered by name and then tee, with two indexes that map
 * name and tee, or number, to a position in it. Edits only mark the indexes stale, and the next
 * lookup rebuilds both. A position found is good only until the next edit, since insertions,
 * removals and sorts shift entries.
 */
#include "lists/courselist.h"

#include "common/text.h"
#include "lists/handicaprounds.h"

#include <algorithm>

namespace scorewell {

namespace {

bool coursesBefore(const CourseEntry& a, const CourseEntry& b) {
    if (a.COURSENAME != b.COURSENAME) return a.COURSENAME < b.COURSENAME;
    return a.TEES < b.TEES;
}

// How a round holds a course's name and tee.
QString cut30(const QString& text) {
    return Text::firstChars(text, 30);
}

// Name and tee: looked up without composing a string, since TOTALS looks up
// every round it counts.
std::pair<QString, QString> lookupKey(const QString& course, const QString& tees) {
    return {course, tees};
}

} // namespace

void CourseList::clear() {
    m_entries.clear();
    m_indexesValid = false;
}

// The binary search needs the entries already in order. An entry equal in name and tee goes after
// those present.
int CourseList::add(const CourseEntry& entry) {
    auto it = std::upper_bound(m_entries.begin(), m_entries.end(), entry, coursesBefore);
    it = m_entries.insert(it, entry);
    m_indexesValid = false;
    return static_cast<int>(it - m_entries.begin());
}

// Goes last whatever its name, so the order add() searches by is not kept here.
void CourseList::append(const CourseEntry& entry) {
    m_entries.push_back(entry);
    m_indexesValid = false;
}

void CourseList::sort() {
    std::stable_sort(m_entries.begin(), m_entries.end(), coursesBefore);
    m_indexesValid = false;
}

// The entry may land at another index when its name or tee changed. It must not refer to an
// element of this list, because the removal shifts or destroys that element before it is added.
int CourseList::replace(int index, const CourseEntry& entry) {
    remove(index);
    return add(entry);
}

void CourseList::remove(int index) {
    m_entries.erase(m_entries.begin() + index);
    m_indexesValid = false;
}

std::optional<int> CourseList::findCourse(const QString& course, const QString& tees) const {
    rebuildIndexes();
    // Compared as they are indexed: their first 30 characters after leading blanks.
    auto it = m_byNameAndTee.constFind(lookupKey(cut30(course), cut30(tees)));
    if (it == m_byNameAndTee.constEnd()) return std::nullopt;
    return it.value();
}

std::optional<int> CourseList::findNumber(std::int32_t number) const {
    rebuildIndexes();
    auto it = m_byNumber.constFind(number);
    if (it == m_byNumber.constEnd()) return std::nullopt;
    return it.value();
}

std::optional<int> CourseList::findOfRound(std::int32_t number, const QString& course,
                                           const QString& tees) const {
    return m_roundLink == RoundLink::ByNumber ? findNumber(number) : findCourse(course, tees);
}

void CourseList::rebuildIndexes() const {
    if (m_indexesValid) return;
    m_byNameAndTee.clear();
    m_byNumber.clear();
    m_byNameAndTee.reserve(static_cast<qsizetype>(m_entries.size()));
    m_byNumber.reserve(static_cast<qsizetype>(m_entries.size()));
    for (int i = 0; i < records(); ++i) {
        const CourseEntry& e = m_entries[static_cast<std::size_t>(i)];
        // Names that differ only after 30 characters share a key: if entries 3 and 7 do, the
        // lookup gives 7, whereas a number they share gives 3.
        m_byNameAndTee.insert(lookupKey(cut30(e.COURSENAME), cut30(e.TEES)), i); // a later entry wins
        if (!m_byNumber.contains(e.NUMBER)) m_byNumber.insert(e.NUMBER, i);      // the first entry wins
    }
    m_indexesValid = true;
}

// The whole-number fields drop fractions, so a rating of 72.4 is listed as 72. TEE is built from
// the record itself, not from these cut values.
CourseEntry courseListEntry(const CourseRecord& COU, RecordPosition position) {
    CourseEntry e;
    e.POINTER = position;
    e.COURSENAME = COU.COURSENAME.str();
    e.LENGTH = static_cast<std::int32_t>(COU.LENGTH.truncated());
    e.PAR = static_cast<std::int16_t>(COU.PAR.truncated());
    e.RATING = static_cast<std::int16_t>(COU.RATING.truncated());
    e.TEES = COU.TEES;
    e.CUSTOM = COU.CUSTOM.str();
    e.NUMBER = COU.NUMBER;
    e.HAND = COU.HAND;
    e.TEE = ratedTee(handicapTee(COU));
    return e;
}

// Cuts to the same 30 characters findCourse() uses for its keys, so a round holding this text
// still matches its course.
FixedText<40> roundCourseName(const CourseEntry& course) {
    return Text::firstChars(course.COURSENAME, 30);
}

FixedText<30> roundTees(const CourseEntry& course) {
    return Text::firstChars(course.TEES, 30);
}

} // namespace scorewell
