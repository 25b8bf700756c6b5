#pragma once

namespace scorewell {

struct ProgramState;

// The sheet's new-selection event: switches the round list to the tab the
// window has selected. A course tab with no rounds left is removed and the
// tab "ALL" is shown instead.
void sheetNewSelection(ProgramState& s);

// Adds GLF:COURSE to COURSEQUEUE and a tab for it when it is a new name.
void INSERTCOURSE(ProgramState& s);
// Sets the text of tab 32 + n to COURSEQUEUE entry n, for every entry.
void RENAMECOURSES(ProgramState& s);
// Removes the course name of tab CURRENTTAB and the last course tab.
void DELETECOURSE(ProgramState& s);

// Selects the tab "ALL" and switches the list to it, as if the user had chosen it.
void returnToAllTab(ProgramState& s);

} // namespace scorewell
