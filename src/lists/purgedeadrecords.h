#pragma once

namespace scorewell {

struct ProgramState;

// Deletes the dead records the last loads found, each file in a
// transaction of its own, and clears purgePending. The window runs it once
// it shows the lists, before any command: a load does not wait for the
// purge, and a purge that fails or never runs only leaves dead records for
// the next load to find.
void purgeDeadRecords(ProgramState& s);

} // namespace scorewell
