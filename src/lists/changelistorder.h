#pragma once

namespace scorewell {

struct ProgramState;

// The List By radio buttons (LISTBYSCORE already holds the new order):
// drops a pending new round, reloads ALLQUEUE in the new order (purging
// dead records), rebinds the selected tab's list and shows row 1.
void changeListOrder(ProgramState& s);

} // namespace scorewell
