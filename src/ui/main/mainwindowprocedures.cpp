/*
 * Connects the main window's table of procedures to the functions that open the actual windows.
 * Each entry holds a reference to the window and asks it for state, globals and services only when
 * called, so it works on the values of that moment. The two score card entries lead back into
 * REPORT through the window's own table.
 */
#include "ui/main/mainwindowprocedures.h"

#include "ui/course/coursewindow.h"
#include "ui/course/printcoursechooser.h"
#include "ui/main/mainwindow.h"
#include "ui/main/totalswindow.h"
#include "ui/messages/aboutwindow.h"
#include "ui/messages/noticewindows.h"
#include "ui/messages/photoviewer.h"
#include "ui/messages/splashwindow.h"
#include "ui/reports/reportcommand.h"
#include "ui/reports/reportprinter.h"
#include "ui/round/roundentry.h"

namespace scorewell {

// The entries keep a reference to the window, so the table must not be used after the window is
// gone.
MainWindowProcedures standardProcedures(MainWindow& w) {
    MainWindowProcedures p;
    p.CHOOSECOURSE = [&w] { CHOOSECOURSE(w.state(), w.services().help, &w); };
    p.EDITROUND = [&w] { EDITROUND(w.state(), w.services().help, &w); };
    p.COURSE2 = [&w] { COURSE2(w.state(), w.globals(), w.services().help, &w); };
    p.TOTALS = [&w] { TOTALS(&w, w.state().statistics.totals); };
    p.GOLFSPLASH = [&w] { GOLFSPLASH(&w, w.globals()); };
    p.ABOUTSCOREWELL = [&w] { ABOUTSCOREWELL(&w, w.services().run); };
    p.VIEWGRAPHIC = [&w] { VIEWGRAPHIC(&w, w.state().selection.GRAPHICNUMBER, w.state().GLF); };
    p.NEWFILEOPENED = [&w] { NEWFILEOPENED(&w); };
    p.DELETEWARNING = [&w] { DELETEWARNING(&w, w.globals(), w.state().flags.RDELETE); };
    p.NOROUNDS = [&w] { NOROUNDS(&w, w.globals()); };
    p.NOCOURSES = [&w] { NOCOURSES(&w, w.globals()); };
    p.REPORT = [&w](ReportKind kind, QWidget* parent) {
        // Made afresh for each report and kept on the stack, so it lasts exactly until
        // runReportWindows() returns.
        SystemReportPrinter printer;
        runReportWindows(w.session(), kind, {w.services().messages, w.services().chooser, printer},
                         w.globals(), parent);
    };
    // The print-course chooser, running `kind` on Okay.
    const auto chooseCourseFor = [&w](ReportKind kind) {
        // The kind is held by value because the parameter is gone once this lambda has been
        // returned. REPORT is looked up through w.procedures() when the chooser calls back; the
        // local p is not captured, as it would no longer exist by then. The chooser is passed as
        // parent, so the report's windows open over it and not over the main window.
        return [&w, kind] {
            CHOOSEPRINTCOURSE(
                w.state(), [&w, kind](QWidget* chooser) { w.procedures().REPORT(kind, chooser); }, &w);
        };
    };
    p.CHOOSEPRINTCOURSE = chooseCourseFor(ReportKind::ScoreCard);
    p.CHOOSESICARDCOURSE = chooseCourseFor(ReportKind::ScoreCardSI);
    return p;
}

} // namespace scorewell
