#pragma once

#include "lists/programstate.h"
#include "trends/holefigures.h"
#include "trends/roundtrend.h"

#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// The figures of the trends as the running program has them: its live
// rounds, its course list and the course and player files it holds open.
// They read the files but write nothing, and leave the record buffers GLF
// and COU as they found them, so the round the main window shows is not
// disturbed. A course or round that cannot be read is reported by the
// error check and left out.

// The complete rounds of the tab `tab` over time (see roundTrend).
std::vector<RoundTrendPoint> roundTrendOf(ProgramState& s, const QString& tab);

// The hole figures of the course list entry `courseIndex` over the
// complete rounds played on it (the rounds the statistics find that course
// and tee for), and how many such rounds there are.
struct CourseHoles {
    int rounds = 0;
    HoleTable holes;
};
CourseHoles holeFiguresOf(ProgramState& s, int courseIndex);

} // namespace scorewell
