#pragma once

#include "data/records.h"

#include <cstdint>
#include <optional>

namespace scorewell {

struct ProgramState;

// The state of the course window between its events. Courses, like rounds,
// are never changed in place: a save supersedes the version read and adds
// the edited course as a new record; a new course starts as a placeholder.
struct CourseEditState {
    std::int32_t PENDINGCOURSEADD = 0; // position of the placeholder of a course being added; 0 when none
    std::uint8_t COURSERECORDCHANGED =
        0; // 1 once a form field had the focus: a move to another row saves first
    std::int32_t CURRENTCOURSEPOINTER = 0; // position of the course on the form
};

// The course-number rule. The course file's header record keeps in its
// NUMBER the highest number ever handed out, so a number is never given
// twice, not even after the course that held it was deleted and the list
// reloaded. The next number is one above both that and COURSENUMBER (the
// highest loaded); the header is rewritten with it. Runs inside the
// caller's transaction on COURSE and leaves the COU buffer as it found it.
std::optional<std::int32_t> handOutCourseNumber(ProgramState& s);

// Removes every CQUEUE entry of the course record at `position`.
void DELETECOURSEQUEUE(ProgramState& s, RecordPosition position);

// Adds the COU buffer, stored at `position`, to CQUEUE in order of name,
// then tee; returns the index (from 0) it went to.
int INSERTCOURSEQUEUE(ProgramState& s, RecordPosition position);

// Writes the COU buffer as the placeholder of a new course and appends a
// blank CQUEUE entry for it; PENDINGCOURSEADD = its position and COU:RATING
// = 72. False (after its error check) when the placeholder could not be
// written; nothing is listed then.
bool ADDCOURSERECORD(ProgramState& s, CourseEditState& c);

// Replaces the course CURRENTCOURSEPOINTER (a live version or the
// placeholder) by the COU buffer, in one transaction: the version read is
// marked deleted and the edited course added as a new live record, a new
// course (NUMBER 0) with the next course number. Then CQUEUE lists the new
// version in place of the old one, CURRENTCOURSEPOINTER = its position and
// PENDINGCOURSEADD = 0. On any failure the error check reports it, the
// transaction is rolled back, CQUEUE stays as it was and COU holds the
// edited course again.
bool SAVECOURSERECORD(ProgramState& s, CourseEditState& c);

// Removes the placeholder and its blank entry, if there is one; returns
// whether there was one. The COU buffer then holds the placeholder as read.
bool DELETEPENDINGCOURSEADD(ProgramState& s, CourseEditState& c);

// Deletes the live course at `position` by marking it, in one transaction.
// Its CQUEUE entries go only once that is committed; after a failure (shown
// by the error check) the course stays live in the file and in the list.
bool deleteCourseRecord(ProgramState& s, RecordPosition position);

// Adds the COU buffer as a new live course in one transaction (the next
// course number unless it carries one) and lists it; returns its position,
// or nullopt after the error check reported a failure.
std::optional<RecordPosition> addCourse(ProgramState& s);

} // namespace scorewell
