#pragma once

#include "lists/listentries.h"

class QWidget;

namespace scorewell {

class HelpService;
struct ProgramState;

// The round entry procedures the main window calls. Each runs a modal window
// on the program state and returns when it closes; message boxes go through
// s.files.messages and help through `help`.

// The first step of adding a round, after the New command has cleared GLF
// and written its placeholder. Lists CQUEUE (expects at least one entry)
// with the first row highlighted. Okay reads the highlighted course into COU
// and runs NEWROUND on it, then closes; Exit (or the close box) closes
// without touching SAVEROUND. The caller then calls finishNewRound.
void CHOOSECOURSE(ProgramState& s, HelpService& help, QWidget* parent = nullptr);

// "Add Round" on the course `chosen` (its record already in COU). Sets
// SAVEROUND to 0, then to 1 when the golfer saves; Save fills SCORE, HOLES,
// PARHOLES, NUMBER, COURSE, TEES and COURSERATING of GLF.
void NEWROUND(ProgramState& s, HelpService& help, const CourseEntry& chosen, QWidget* parent = nullptr);

// "Edit Round" on the round in GLF and its course in COU. Sets SAVEROUND to
// 0, then to 1 when the golfer saves; Save recomputes SCORE only.
void EDITROUND(ProgramState& s, HelpService& help, QWidget* parent = nullptr);

} // namespace scorewell
