#pragma once

#include "data/records.h"
#include "lists/listentries.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace scorewell {

// CQUEUE: every live course, kept in ascending order of COURSENAME, then
// TEES (an entry equal to existing ones goes after them). Indexes are
// 0-based. Changes go through the methods so the lookup indexes stay true.
class CourseList {
public:
    const std::vector<CourseEntry>& entries() const { return m_entries; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    int records() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    const CourseEntry& at(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }

    void clear();
    // Sorted add; returns the index the entry went to.
    int add(const CourseEntry& entry);
    // Appends without keeping the order; sort() restores it.
    void append(const CourseEntry& entry);
    void sort();
    // Replaces entry `index` and moves it to its place in the order; returns its new index.
    int replace(int index, const CourseEntry& entry);
    void remove(int index);

    // The index of the LAST entry whose name and tee, each taken as the
    // first 30 characters after leading blanks, equal `course` and `tees`
    // (trailing blanks ignored): the course a round names.
    std::optional<int> findCourse(const QString& course, const QString& tees) const;
    // The index of the FIRST entry with that course number.
    std::optional<int> findNumber(std::int32_t number) const;

    // How rounds find their course here: by the number they were saved
    // with, or by their name and tee when their numbers are another course
    // file's (numbers start again in every course file). clear() keeps it.
    enum class RoundLink { ByNumber, ByNameAndTee };
    void linkRoundsBy(RoundLink link) { m_roundLink = link; }
    RoundLink roundLink() const { return m_roundLink; }
    // The course of a round that holds these fields, as the link says.
    std::optional<int> findOfRound(std::int32_t number, const QString& course, const QString& tees) const;

private:
    void rebuildIndexes() const;

    std::vector<CourseEntry> m_entries;
    RoundLink m_roundLink = RoundLink::ByNumber;
    mutable bool m_indexesValid = false;
    mutable QHash<std::pair<QString, QString>, int> m_byNameAndTee;
    mutable QHash<std::int32_t, int> m_byNumber;
};

// The CQUEUE entry of the course record `COU` at `position`. SLOPE stays 0:
// only the course window fills it.
CourseEntry courseListEntry(const CourseRecord& COU, RecordPosition position);

// The course name and tee a round of `course` holds: their first 30
// characters after leading blanks, as every load sets them. A blank name
// means the next load drops the round.
FixedText<40> roundCourseName(const CourseEntry& course);
FixedText<30> roundTees(const CourseEntry& course);

} // namespace scorewell
