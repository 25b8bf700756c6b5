#pragma once

#include "common/decimal.h"
#include "data/records.h"

#include <QString>

#include <cstdint>

namespace scorewell {

struct ProgramState;

// (score - rating) x 113 / slope, rounded half away from zero to 1 place:
// 85 on a par of 72 is 13.0, 70 is -2.0.
Decimal handicapFigure(std::uint8_t score, const Decimal& rating, std::uint8_t slope);

// What a round's holes add up to: the strokes (SCORE) and putts (PUTTS),
// which a caller checks against their bytes before storing them, the holes
// played (those with strokes, HOLES) and the par of those holes on `COU`
// (PARHOLES).
struct HoleTotals {
    int score = 0;
    int putts = 0;
    int holes = 0;
    int parHoles = 0;
};
HoleTotals sumHoles(const ScorewellRecord& GLF, const CourseRecord& COU);

// Writes a placeholder for the cleared round buffer, lists it as a blank
// row of the active list and shows it; PENDINGADD = its position. False
// (after its error check) when the placeholder could not be written.
bool ADDRECORD(ProgramState& s);

// Replaces the round CURRENTPOINTER (as read into CURRENTRECORD) by the
// round buffer, in one transaction: the old version is marked deleted and
// the new one added with its keys, slope, handicap and changed stamp. Then
// lists it, adds its course tab and re-selects it. Does nothing when
// CURRENTPOINTER is not a listed round. After a failure the old version
// stays live and listed, and GLF holds the edited round again.
bool SAVERECORD(ProgramState& s);

// Removes the placeholder of a round being added, if there is one.
void DELETEPENDINGADD(ProgramState& s);

// The New round command, split around the course chooser and round entry:
// beginNewRound returns false when there are no courses (the window shows
// the no-courses notice; nothing is written); otherwise it clears GLF,
// writes and shows the placeholder. The window then runs the chooser
// (which leaves SAVEROUND and GLF) and calls finishNewRound, which saves
// the round or removes the placeholder, refreshes the statistics and shows
// the selected round.
bool beginNewRound(ProgramState& s);
void finishNewRound(ProgramState& s);

// The Edit command: beginEditRound returns false when there are no rounds
// (the window shows the no-rounds notice); otherwise the window runs round
// entry on GLF (SAVEROUND = 0 first) and calls finishEditRound.
bool beginEditRound(ProgramState& s);
void finishEditRound(ProgramState& s);

// The Delete command: beginDeleteRound returns false when there are no
// rounds (no-rounds notice); otherwise the window asks for confirmation
// (setting RDELETE) and calls finishDeleteRound.
bool beginDeleteRound(ProgramState& s);
void finishDeleteRound(ProgramState& s);

// The photo commands: New Photo n (after the file dialog chose `path`)
// and View Photo n from the Photos menu, which saves the round afterwards.
// Both read the shown round again first, so they save that round and no
// other; false when there is none or the save failed.
bool changeRoundPhoto(ProgramState& s, int number, const QString& path);
bool saveViewedRound(ProgramState& s);

// After the course window closed: statistics refresh and the selected
// round shown again against the courses as they now are.
void courseWindowClosed(ProgramState& s);

} // namespace scorewell
