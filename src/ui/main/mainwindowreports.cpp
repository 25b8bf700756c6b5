#include "ui/main/mainwindow.h"

#include "lists/routines.h"
#include "messages/messageservice.h"

#include <algorithm>

// The Reports menu of the main window: each report with the reloads after
// it, and the selection the golfer made, selected again afterwards.

namespace scorewell {

void MainWindow::report(MainControl control) {
    // Each report closes nothing the window holds, but the lists are
    // reloaded (with their purge) from the files it read, and the panel
    // shows the selected round again: a course report leaves the last
    // course it read in COU.
    struct Command {
        MainControl control;
        ReportKind kind;
        bool printsSelection; // shows the selected round first, so the report prints the round on screen
        bool reloadsCourses;
        bool reloadsRounds;
    };
    static constexpr Command commands[] = {
        {MainControl::COURSEREPORT, ReportKind::ByCourse, false, false, true},
        {MainControl::DATEREPORT, ReportKind::ByDate, false, false, true},
        {MainControl::SCOREREPORT, ReportKind::ByScore, false, false, true},
        {MainControl::ROUNDREPORT, ReportKind::Round, true, true, true},
        {MainControl::TOTALSREPORT, ReportKind::Totals, false, true, false},
        {MainControl::COURSELISTREPORT, ReportKind::CourseList, false, true, false},
        {MainControl::COURSEONLYREPORT, ReportKind::CourseOnly, true, true, false},
        {MainControl::ROUNDCARDREPORT, ReportKind::RoundCard, true, true, true},
    };
    ProgramState& s = m_state;
    const Selection before = selection();
    if (control == MainControl::SCORECARDREPORT || control == MainControl::SCORECARDSIREPORT) {
        s.flags.PRINTED = 0;
        if (control == MainControl::SCORECARDREPORT)
            m_procedures.CHOOSEPRINTCOURSE();
        else
            m_procedures.CHOOSESICARDCOURSE();
        if (s.flags.PRINTED == 1) OPENCOURSE(s);
        DISPLAYSELECTION(s);
        reselect(before);
        return;
    }
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [control](const Command& c) { return c.control == control; });
    if (command == std::end(commands)) return;
    if ((command->kind == ReportKind::Round || command->kind == ReportKind::RoundCard) &&
        s.lists.ALLQUEUE.empty()) {
        sayNothingToPrint(QStringLiteral("There is no round to print."));
        return;
    }
    if (command->printsSelection) DISPLAYSELECTION(s);
    if (command->kind == ReportKind::CourseOnly && !selectedRoundHasCourse()) return;
    m_procedures.REPORT(command->kind, this);
    if (command->reloadsCourses) OPENCOURSE(s);
    if (command->reloadsRounds) OPENSCOREWELL(s);
    DISPLAYSELECTION(s);
    reselect(before);
}

bool MainWindow::selectedRoundHasCourse() {
    // The round shown may be one whose course is gone (listed as
    // "Deleted"): its course is looked up afresh, never taken from what the
    // course buffer held before.
    if (m_state.lists.ALLQUEUE.empty()) {
        sayNothingToPrint(QStringLiteral("There is no round selected, so there is no course to print."));
        return false;
    }
    if (lookUpCourse(m_state)) return true;
    sayNothingToPrint(QStringLiteral("The course of the selected round is no longer in the course list, "
                                     "so there is no course to print."));
    return false;
}

void MainWindow::sayNothingToPrint(const QString& text) {
    m_services.messages.message(
        {text, QStringLiteral("Nothing to Print"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
}

MainWindow::Selection MainWindow::selection() const {
    Selection selected{m_state.selection.CURRENTTEXT, std::nullopt};
    const int row = selectedRow();
    if (row >= 1 && row <= m_state.activeCount()) selected.round = m_state.activeEntry(row).POINTER;
    return selected;
}

void MainWindow::reselect(const Selection& before) {
    ProgramState& s = m_state;
    if (!(s.selection.CURRENTTEXT == before.tab.str())) {
        // The course tab, when the reload still has one of its name.
        const int tabs = static_cast<int>(s.lists.COURSEQUEUE.size());
        for (int n = 1; n <= tabs; ++n) {
            if (!(before.tab == tabText(32 + n))) continue;
            selectTab(n + 1);
            sheetNewSelection(s);
            break;
        }
    }
    if (!before.round) return;
    // The round by its record: the reload may have put it on another row.
    const int row = s.activeRowOf(*before.round);
    if (row < 1 || row == selectedRow()) return;
    selectRow(row);
    DISPLAYSELECTION(s);
}

} // namespace scorewell
