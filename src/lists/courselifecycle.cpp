#include "lists/courselifecycle.h"

#include "lists/programstate.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <algorithm>
#include <limits>

namespace scorewell {

namespace {

// Reads the header record (the first in physical order) into the buffer.
bool readHeader(CourseFile& file) {
    file.setPhysicalOrder();
    return file.next();
}

// Raises the highest number handed out, kept in the header, to `number`
// (or the highest loaded). Inside the caller's transaction; the buffer is
// restored.
bool keepHighestNumber(ProgramState& s, std::int32_t number) {
    CourseFile& file = s.files.COURSE;
    number = std::max(number, s.lists.COURSENUMBER);
    const CourseRecord kept = file.buffer;
    bool ok = readHeader(file);
    if (ok && file.buffer.NUMBER < number) {
        file.buffer.NUMBER = number;
        ok = file.put();
    }
    file.buffer = kept;
    return ok;
}

// Gives a new course (NUMBER 0) the next number and records a carried one
// in the header, so neither is handed out again.
bool numberCourse(ProgramState& s) {
    CourseRecord& COU = s.COU;
    if (COU.NUMBER == 0) {
        const auto number = handOutCourseNumber(s);
        if (!number) return false;
        COU.NUMBER = *number;
        return true;
    }
    return keepHighestNumber(s, COU.NUMBER);
}

} // namespace

std::optional<std::int32_t> handOutCourseNumber(ProgramState& s) {
    CourseFile& file = s.files.COURSE;
    const CourseRecord kept = file.buffer;
    std::optional<std::int32_t> number;
    if (readHeader(file)) {
        const std::int32_t highest = std::max(file.buffer.NUMBER, s.lists.COURSENUMBER);
        if (highest == std::numeric_limits<std::int32_t>::max()) {
            // A number past the last would wrap to the most negative one.
            s.files.error.setFileSystemError(
                QStringLiteral(
                    "every course number up to %1 has been handed out; no new course can be numbered")
                    .arg(highest),
                QString());
        } else {
            file.buffer.NUMBER = highest + 1;
            if (file.put()) number = highest + 1;
        }
    }
    file.buffer = kept;
    return number;
}

void DELETECOURSEQUEUE(ProgramState& s, RecordPosition position) {
    for (int i = 0; i < s.lists.CQUEUE.records();) {
        if (s.lists.CQUEUE.at(i).POINTER == position)
            s.lists.CQUEUE.remove(i);
        else
            ++i;
    }
}

int INSERTCOURSEQUEUE(ProgramState& s, RecordPosition position) {
    CourseEntry entry = courseListEntry(s.COU, position);
    entry.SLOPE = static_cast<std::int16_t>(s.COU.SLOPE.truncated());
    return s.lists.CQUEUE.add(entry);
}

bool ADDCOURSERECORD(ProgramState& s, CourseEditState& c) {
    CourseFile& file = s.files.COURSE;
    s.COU.DELETED = 1;
    if (!file.add()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddRecord());
        return false;
    }
    s.COU.RATING = Decimal(72);
    c.PENDINGCOURSEADD = file.position();
    CourseEntry blank;
    blank.POINTER = c.PENDINGCOURSEADD;
    s.lists.CQUEUE.append(blank); // a blank row at the end of the list
    return true;
}

bool SAVECOURSERECORD(ProgramState& s, CourseEditState& c) {
    CourseFile& file = s.files.COURSE;
    CourseRecord& COU = s.COU;
    const RecordPosition old = c.CURRENTCOURSEPOINTER;
    const std::int32_t highestBefore = s.lists.COURSENUMBER;
    const CourseRecord CHANGE = COU;

    auto failed = [&] {
        CHECKERROR(s.files.messages, s.files.error, cantAddSavedRecord());
        file.rollback();
        COU = CHANGE;
        s.lists.COURSENUMBER = highestBefore;
        return false;
    };

    if (!file.beginTransaction(1)) return failed();
    // Mark the version that was read as superseded.
    if (!file.get(old)) return failed();
    COU.DELETED = 1;
    if (!file.put()) return failed();

    COU = CHANGE;
    if (!numberCourse(s)) return failed();
    COU.DELETED = 0;
    if (!file.add() || !file.commit()) return failed();
    const RecordPosition position = file.position();
    s.lists.COURSENUMBER = std::max(s.lists.COURSENUMBER, COU.NUMBER);

    // The list follows the file only once the save is committed.
    DELETECOURSEQUEUE(s, old);
    INSERTCOURSEQUEUE(s, position);
    c.CURRENTCOURSEPOINTER = position;
    c.PENDINGCOURSEADD = 0;
    return true;
}

bool DELETEPENDINGCOURSEADD(ProgramState& s, CourseEditState& c) {
    if (c.PENDINGCOURSEADD == 0) return false;
    CourseFile& file = s.files.COURSE;
    const bool inTransaction = file.beginTransaction(1);
    const bool found = file.get(c.PENDINGCOURSEADD);
    DELETECOURSEQUEUE(s, c.PENDINGCOURSEADD);
    // A placeholder left behind is flagged deleted and goes at the next load.
    if (found) file.remove();
    if (inTransaction) file.commit();
    c.PENDINGCOURSEADD = 0;
    return true;
}

bool deleteCourseRecord(ProgramState& s, RecordPosition position) {
    CourseFile& file = s.files.COURSE;
    bool ok = file.beginTransaction(1);
    if (ok) {
        ok = file.get(position);
        if (ok) {
            s.COU.DELETED = 1;
            ok = file.put() && file.commit();
        }
    }
    if (!ok) {
        CHECKERROR(s.files.messages, s.files.error, QStringLiteral("Can't Delete Course"));
        file.rollback();
        s.COU.DELETED = 0;
        return false;
    }
    DELETECOURSEQUEUE(s, position);
    return true;
}

std::optional<RecordPosition> addCourse(ProgramState& s) {
    CourseFile& file = s.files.COURSE;
    CourseRecord& COU = s.COU;
    const CourseRecord given = COU;
    const std::int32_t highestBefore = s.lists.COURSENUMBER;
    COU.DELETED = 0;
    if (!file.beginTransaction(1) || !numberCourse(s) || !file.add() || !file.commit()) {
        CHECKERROR(s.files.messages, s.files.error, cantAddRecord());
        file.rollback();
        COU = given;
        s.lists.COURSENUMBER = highestBefore;
        return std::nullopt;
    }
    const RecordPosition position = file.position();
    s.lists.COURSENUMBER = std::max(s.lists.COURSENUMBER, COU.NUMBER);
    INSERTCOURSEQUEUE(s, position);
    return position;
}

} // namespace scorewell
