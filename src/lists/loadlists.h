#pragma once

#include "data/recordfields.h"

namespace scorewell {

struct ProgramState;

// What a load of the round list reads of each record of the player file.
const RecordFields<ScorewellRecord>& roundListFields();

// Opens (or creates) the course file and loads CQUEUE with its live
// courses in one transaction; sets COURSENUMBER. Dead and nameless course
// records are left for purgeDeadRecords.
void OPENCOURSE(ProgramState& s);

// Sets the window title, reopens the player file (posting File New when it
// cannot be opened), refreshes each round's course name, par and tee from
// CQUEUE, loads ALLQUEUE and COURSEQUEUE with the live rounds in one
// transaction, rebuilds the course tabs, computes the statistics and shows
// the first round on the tab "ALL". Dead records and abandoned placeholders
// are never listed; they are left for purgeDeadRecords.
void OPENSCOREWELL(ProgramState& s);

// Deletes the dead records the last loads found, each file in a
// transaction of its own, and clears purgePending. The window runs it once
// it shows the lists, before any command: a load does not wait for the
// purge, and a purge that fails or never runs only leaves dead records for
// the next load to find.
void purgeDeadRecords(ProgramState& s);

// The List By radio buttons (LISTBYSCORE already holds the new order):
// drops a pending new round, reloads ALLQUEUE in the new order (purging
// dead records), rebinds the selected tab's list and shows row 1.
void changeListOrder(ProgramState& s);

} // namespace scorewell
