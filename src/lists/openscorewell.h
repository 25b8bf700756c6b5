#pragma once

namespace scorewell {

struct ProgramState;

// Sets the window title, reopens the player file (posting File New when it
// cannot be opened), refreshes each round's course name, par and tee from
// CQUEUE, loads ALLQUEUE and COURSEQUEUE with the live rounds in one
// transaction, rebuilds the course tabs, computes the statistics and shows
// the first round on the tab "ALL". Dead records and abandoned placeholders
// are never listed; they are left for purgeDeadRecords.
void OPENSCOREWELL(ProgramState& s);

// OPENSCOREWELL for a caller that wants the statistics of "ALL" alone: the
// same reads, checks, statistics and messages, but ALLQUEUE stays in file
// order and no course tab is made (their order and names change no figure).
void openScorewellForStatistics(ProgramState& s);

} // namespace scorewell
