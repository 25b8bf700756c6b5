#pragma once

#include "data/records.h"

#include <QString>

#include <optional>

namespace scorewell {

struct ProgramState;

// Opens, in place of the course file open now, the "CourseFl" beside the
// player file about to be loaded when there is one, or else the course file
// the program started with, and loads its courses. The files the command
// line reads, as snapshots or in place, stay as they are.
void useCourseFileBeside(ProgramState& s);

// The course file the rounds of the player file were saved with, as its
// header records it, against the course file open now.
class CourseFileOfRounds {
public:
    // Reads both headers (the buffers are restored) and sets how CQUEUE links
    // rounds to their courses: by number when the player file was saved with
    // this course file or records none yet, else by name and tee.
    explicit CourseFileOfRounds(ProgramState& s);

    // Records the open course file in a player file that records none, inside
    // the caller's transaction; false when that write fails.
    bool recordIfNone(ProgramState& s) const;
    // Tells the golfer, once a run for a pair of files, that the rounds came
    // from another course file (not when the command line reads the player
    // file, as a snapshot or in place).
    void tellIfOther(ProgramState& s) const;

private:
    std::optional<RecordPosition> m_header; // of the player file, when read
    QString m_recorded;                     // identity the player file records
    QString m_recordedPath;
    QString m_open; // identity of the open course file
};

} // namespace scorewell
