#pragma once

#include "reports/reportcatalogue.h"

#include <functional>

class QWidget;

namespace scorewell {

class MainWindow;

// The window procedures the main window's commands open. Each runs its
// modal window to the end and exchanges data through the program state
// (SAVEROUND, RDELETE, GRAPHICNUMBER, the buffers and lists), as the
// procedures always have. Tests may replace one; standardProcedures()
// gives the program's own.
struct MainWindowProcedures {
    std::function<void()> CHOOSECOURSE;   // course chooser, leading into Add Round
    std::function<void()> EDITROUND;      // Edit Round on the round buffer
    std::function<void()> COURSE2;        // the course window
    std::function<void()> TOTALS;         // the Totals window
    std::function<void()> GOLFSPLASH;     // the splash window
    std::function<void()> ABOUTSCOREWELL; // the About window
    std::function<void()> VIEWGRAPHIC;    // photo GRAPHICNUMBER of the round buffer
    std::function<void()> NEWFILEOPENED;  // the new-file notice
    std::function<void()> DELETEWARNING;  // sets RDELETE
    std::function<void()> NOROUNDS;
    std::function<void()> NOCOURSES;
    // A report with its progress window and preview; the windows open over
    // the parent given. GLOBALRESPONSE is left as the preview left it.
    std::function<void(ReportKind, QWidget* parent)> REPORT;
    // The score card's course chooser; it runs REPORT(ScoreCard) on Okay.
    std::function<void()> CHOOSEPRINTCOURSE;
    // The same chooser for the score card with stroke index.
    std::function<void()> CHOOSESICARDCOURSE;
};

MainWindowProcedures standardProcedures(MainWindow& window);

} // namespace scorewell
