#pragma once

#include "data/recordfields.h"

namespace scorewell {

struct ProgramState;

// What a load of the round list reads of each record of the player file.
const RecordFields<ScorewellRecord>& roundListFields();

// Opens (or creates) the course file, purges dead and nameless course
// records in one transaction and loads CQUEUE; sets COURSENUMBER.
void OPENCOURSE(ProgramState& s);

// Sets the window title, reopens the player file (posting File New when it
// cannot be opened), purges dead records and abandoned placeholders in one
// transaction, refreshes each round's course name, par and tee from CQUEUE,
// loads ALLQUEUE and COURSEQUEUE, rebuilds the course tabs, computes the
// statistics and shows the first round on the tab "ALL".
void OPENSCOREWELL(ProgramState& s);

// The List By radio buttons (LISTBYSCORE already holds the new order):
// drops a pending new round, reloads ALLQUEUE in the new order (purging
// dead records), rebinds the selected tab's list and shows row 1.
void changeListOrder(ProgramState& s);

} // namespace scorewell
