#pragma once

namespace scorewell {

struct ProgramState;

// Makes the round at the selected row the current round: reads it into GLF
// and CURRENTRECORD (CURRENTPOINTER = its position), looks up its course,
// computes its statistics into s.statistics.round, redisplays the window and refreshes
// the photo box. A course tab whose list has become empty is removed first
// and the list returns to "ALL".
void DISPLAYSELECTION(ProgramState& s);

// The round list's new-selection event (the user picked a row).
void roundListNewSelection(ProgramState& s);

} // namespace scorewell
