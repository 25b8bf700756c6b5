/*
 * Runs a modal course chooser whose callback sets PRINTED and hands the chooser to the caller's
 * report.
 */
#include "ui/course/printcoursechooser.h"

#include "lists/programstate.h"
#include "ui/kit/windowplacement.h"
#include "ui/round/choosecoursewindow.h"

namespace scorewell {

void CHOOSEPRINTCOURSE(ProgramState& s, const std::function<void(QWidget*)>& SCORECARDREPORT,
                       QWidget* parent) {
    ChooseCourseWindow window(
        s, QStringLiteral("CHOOSEPRINTCOURSE"),
        [&s, &SCORECARDREPORT](const CourseEntry&, QWidget* chooser) {
            // Set before the report starts, so code it runs already finds the flag at 1.
            s.flags.PRINTED = 1;
            SCORECARDREPORT(chooser);
        },
        parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell
