#pragma once

#include "data/records.h"
#include "lists/listentries.h"

#include <cstdint>
#include <vector>

namespace scorewell {

struct ProgramState;

// Composes GLF:COURSEKEY ("<course> - <score>") and GLF:SCOREKEY
// ("<score> - <course>") of a round, each cut to 50; DATEKEY is untouched.
void BUILDKEYS(ScorewellRecord& GLF);

// The ALLQUEUE entry for a round stored at `position`.
AllEntry roundListEntry(const ScorewellRecord& GLF, RecordPosition position);

// True when `a` goes before `b` in list order LISTBYSCORE (1 course,
// score, date; 2 score, course, date; else date, course, score), the score
// compared as a number.
bool listsBefore(const RoundListEntry& a, const RoundListEntry& b, std::uint8_t LISTBYSCORE);

// Adds `entry` to ALLQUEUE in list order, after any entries that compare equal.
void insertQueueEntry(ProgramState& s, const AllEntry& entry);
// Adds the round buffer (the current record of SCOREWELL) to ALLQUEUE that
// way and redisplays the list.
void INSERTQUEUE(ProgramState& s);
// Re-sorts ALLQUEUE by the current order (stable). With `courseNames`,
// also gives the distinct non-blank course names of the list in ascending
// order, as COURSEQUEUE holds them.
void sortAllQueue(ProgramState& s, std::vector<CourseTabEntry>* courseNames = nullptr);

// Rebuilds TABQUEUE from the ALLQUEUE entries of CURRENTTEXT. When none
// is left, selects the tab "ALL" and posts a new selection to the sheet.
void BUILDTABQUEUE(ProgramState& s);

// Removes the entries of the current round (CURRENTPOINTER) from ALLQUEUE,
// and refreshes TABQUEUE on a course tab.
void DELETEQUEUE(ProgramState& s);
// The same for the round stored at `position`.
void deleteQueueEntries(ProgramState& s, RecordPosition position);

// Sets the list box format for LISTBYSCORE and ACT:SORTKEY to the matching key field.
void bindListOrder(ProgramState& s);

// Refreshes the photo box from the round buffer and selects the row of the
// current round (CURRENTPOINTER) when it is listed; otherwise keeps the
// selected row, moved onto the last row when it ran past it.
void SELECTCURRENTENTRY(ProgramState& s);

} // namespace scorewell
