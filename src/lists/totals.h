#pragma once

#include <memory>

namespace scorewell {

struct ProgramState;
class RoundBlocks;

// Resets the overall statistics (TOTBEST 500, everything else 0).
void ZEROTOTALS(ProgramState& s);

// Recomputes the overall statistics from the player file for the tab the
// window has selected: every live round with 18 holes under "ALL",
// otherwise those of that tab's course. Sets CURRENTTAB; overwrites the
// GLF and COU buffers and s.statistics.round, so callers show the selected round again.
// The holes are classified by the pars of the rounds' CQUEUE entries.
void TOTALS(ProgramState& s);

// TOTALS when ALLQUEUE holds a round, else ZEROTOTALS.
void refreshStatistics(ProgramState& s);

// refreshStatistics over the program's live rounds in three steps, so that
// the count can run on another thread while the window goes on. start()
// reads what the count needs of the window and sets CURRENTTAB; count()
// reads the live rounds and the course list (whose entries hold the hole
// pars) and changes nothing of the program's; finish() reads the last
// counted round's course into COU, as TOTALS does, and puts the figures in
// place, as TOTALS leaves them. From start() to finish() nothing else may
// change the live rounds or the course list.
class LiveTotals {
public:
    // None where refreshStatistics would not count the live rounds.
    static std::unique_ptr<LiveTotals> start(ProgramState& s);
    ~LiveTotals();

    void count();
    void finish(ProgramState& s);

private:
    struct Pass;
    explicit LiveTotals(ProgramState& s);

    const RoundBlocks& m_rounds;
    std::unique_ptr<Pass> m_pass;
};

} // namespace scorewell
