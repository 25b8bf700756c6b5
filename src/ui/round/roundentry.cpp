/*
 * Runs the course chooser and the round window as modal dialogs on the stack, each centred before
 * exec() blocks until it closes.
 */
#include "ui/round/roundentry.h"

#include "ui/kit/windowplacement.h"
#include "ui/round/choosecoursewindow.h"
#include "ui/round/roundwindow.h"

namespace scorewell {

void CHOOSECOURSE(ProgramState& s, HelpService& help, QWidget* parent) {
    ChooseCourseWindow window(
        s, QStringLiteral("CHOOSECOURSE"),
        [&s, &help](const CourseEntry& chosen, QWidget* chooser) { NEWROUND(s, help, chosen, chooser); },
        parent);
    centreOnScreen(window);
    window.exec();
}

void NEWROUND(ProgramState& s, HelpService& help, const CourseEntry& chosen, QWidget* parent) {
    RoundWindow window(s, help, chosen, parent);
    centreOnScreen(window);
    window.exec();
}

void EDITROUND(ProgramState& s, HelpService& help, QWidget* parent) {
    // Passing no entry is what makes this an edit: the window takes its title from that, and
    // saving leaves the round's course fields alone.
    RoundWindow window(s, help, std::nullopt, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell
