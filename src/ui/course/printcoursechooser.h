#pragma once

#include <functional>

class QWidget;

namespace scorewell {

struct ProgramState;

// CHOOSEPRINTCOURSE: the course chooser of the score card. Okay reads the
// highlighted course into COU, sets PRINTED to 1 and runs the score card
// report (`SCORECARDREPORT`, given the chooser as the parent of its
// windows), then closes. A course that cannot be read shows the error
// check and prints nothing; Okay with an empty list says there are no
// courses and prints nothing; Exit, Escape and the close box leave
// PRINTED as it was.
void CHOOSEPRINTCOURSE(ProgramState& s, const std::function<void(QWidget*)>& SCORECARDREPORT,
                       QWidget* parent = nullptr);

} // namespace scorewell
