#pragma once

namespace scorewell {

struct ProgramState;

// Resets the overall statistics (TOTBEST 500, everything else 0).
void ZEROTOTALS(ProgramState& s);

// Recomputes the overall statistics from the player file for the tab the
// window has selected: every live round with 18 holes under "ALL",
// otherwise those of that tab's course. Sets CURRENTTAB; overwrites the
// GLF and COU buffers and s.round, so callers show the selected round again.
void TOTALS(ProgramState& s);

// TOTALS when ALLQUEUE holds a round, else ZEROTOTALS.
void refreshStatistics(ProgramState& s);

} // namespace scorewell
