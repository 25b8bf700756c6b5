/*
 * Carries out accepted events: the control is looked up in one table and its entry runs against
 * the window passed in. The handlers share data through the program state rather than by return
 * values: a routine prepares the state, a window procedure runs, and a second routine finishes
 * from that state. The File commands instead pass a choosing function to one common routine, which
 * opens the chosen file and falls back when that fails. Commands run from dispatch, which keeps a
 * second handler from starting meanwhile and refreshes the list and panel afterwards, so the
 * handlers leave that to it.
 */
#include "ui/main/mainwindow.h"

#include "data/filechooser.h"
#include "data/filecommands.h"
#include "data/firstwritebackups.h"
#include "lists/programsession.h"
#include "lists/routines.h"
#include "messages/messageservice.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/runservice.h"
#include "ui/main/photofilter.h"
#include "ui/main/restorebackupwindow.h"
#include "ui/main/restoreplayerfile.h"
#include "ui/main/roundlistbox.h"
#include "ui/messages/publisher.h"

#include <QButtonGroup>

// What the commands of the main window do: the event table that maps a
// control's accepted event to its handler, and the handlers.

namespace scorewell {

// A ProgramStop thrown by a handler passes through here to dispatch, which turns it into an exit
// code.
void MainWindow::accepted(MainControl control) {
    const auto& table = commandTable();
    // Every other event ends normally.
    if (const auto command = table.find(control); command != table.end()) command->second(*this);
}

// Menu items and buttons for the same command have separate entries with the same handler, as
// ROUNDNEW (8) and NEW (589) both run newRound. A change to one entry usually needs the same
// change to its twin.
const std::map<MainControl, MainWindow::Command>& MainWindow::commandTable() {
    using C = MainControl;
    // A handler that calls a member function with the arguments given.
    const auto call = [](auto handler, auto... args) -> Command {
        // Handler and arguments are captured by copy because the table outlives this call. With
        // viewPhoto, 2 and false, the entry later runs w.viewPhoto(2, false).
        return [handler, args...](MainWindow& w) { (w.*handler)(args...); };
    };
    // Built on the first call and shared by every window, so no entry may capture a particular
    // window; it arrives as w.
    static const std::map<MainControl, Command> table = {
        {C::FILENEW,
         [](MainWindow& w) {
             w.replacePlayerFile([&w] {
                 if (!newPlayerFile(w.m_files, w.m_services.chooser)) return false;
                 // Reached only once a file has been chosen, and before replacePlayerFile opens
                 // it.
                 w.enableNewRound();
                 return true;
             });
         }},
        {C::FILEOPEN,
         [](MainWindow& w) {
             w.replacePlayerFile([&w] { return openExistingPlayerFile(w.m_files, w.m_services.chooser); });
         }},
        {C::FILESAVEAS,
         [](MainWindow& w) {
             w.replacePlayerFile([&w] { return savePlayerFileAs(w.m_files, w.m_services.chooser); });
         }},
        {C::FILERESTORE,
         [](MainWindow& w) {
             const auto choose = [&w](const QString& file, const std::vector<Backup>& backups) {
                 return RESTOREBACKUP(&w, file, backups, w.m_services.messages);
             };
             // Capturing the local choose by reference works because replacePlayerFile calls the
             // function before returning and does not keep it.
             w.replacePlayerFile(
                 [&w, &choose] { return restorePlayerFile(w.m_files, backupStoreOf(w.m_files), choose); });
         }},
        {C::FILEEXIT, call(&MainWindow::leaveLoop, 0)},
        {C::COURSE, call(&MainWindow::courseWindow)},
        {C::COURSENEW, call(&MainWindow::courseWindow)},
        {C::ROUNDNEW, call(&MainWindow::newRound)},
        {C::NEW, call(&MainWindow::newRound)},
        {C::EDIT, call(&MainWindow::editRound)},
        {C::EDITROUND, call(&MainWindow::editRound)},
        {C::ROUNDDELETE, call(&MainWindow::deleteRound)},
        {C::DELETE, call(&MainWindow::deleteRound)},
        {C::GRAPHICVIEW, call(&MainWindow::viewPhoto, 1, true)},
        {C::GRAPHICVIEW2, call(&MainWindow::viewPhoto, 2, true)},
        {C::GRAPHICVIEW3, call(&MainWindow::viewPhoto, 3, true)},
        {C::IMAGEBUTTON, call(&MainWindow::viewPhoto, 1, false)},
        {C::IMAGEBUTTON2, call(&MainWindow::viewPhoto, 2, false)},
        {C::IMAGEBUTTON3, call(&MainWindow::viewPhoto, 3, false)},
        {C::GRAPHICNEW, call(&MainWindow::choosePhoto, 1)},
        {C::ADDBUTTON, call(&MainWindow::choosePhoto, 1)},
        {C::GRAPHICNEW2, call(&MainWindow::choosePhoto, 2)},
        {C::ADDBUTTON2, call(&MainWindow::choosePhoto, 2)},
        {C::GRAPHICNEW3, call(&MainWindow::choosePhoto, 3)},
        {C::ADDBUTTON3, call(&MainWindow::choosePhoto, 3)},
        {C::HELPSEARCH, [](MainWindow& w) { w.m_services.help.showSearch(); }},
        {C::HOMEPAGE, [](MainWindow& w) { w.m_services.run.openAddress(Publisher::productHomePage()); }},
        {C::VENDORSITE, [](MainWindow& w) { w.m_services.run.openAddress(Publisher::webAddress()); }},
        {C::HELPABOUT, [](MainWindow& w) { w.m_procedures.ABOUTSCOREWELL(); }},
        {C::LISTBYSCORE, [](MainWindow& w) { w.listOrderChosen(w.m_listBy->checkedId()); }},
        {C::TOTALS, [](MainWindow& w) { w.m_procedures.TOTALS(); }},
        {C::COURSEREPORT, call(&MainWindow::report, C::COURSEREPORT)},
        {C::DATEREPORT, call(&MainWindow::report, C::DATEREPORT)},
        {C::SCOREREPORT, call(&MainWindow::report, C::SCOREREPORT)},
        {C::ROUNDREPORT, call(&MainWindow::report, C::ROUNDREPORT)},
        {C::TOTALSREPORT, call(&MainWindow::report, C::TOTALSREPORT)},
        {C::COURSELISTREPORT, call(&MainWindow::report, C::COURSELISTREPORT)},
        {C::COURSEONLYREPORT, call(&MainWindow::report, C::COURSEONLYREPORT)},
        {C::SCORECARDREPORT, call(&MainWindow::report, C::SCORECARDREPORT)},
        {C::ROUNDCARDREPORT, call(&MainWindow::report, C::ROUNDCARDREPORT)},
        {C::SCORECARDSIREPORT, call(&MainWindow::report, C::SCORECARDSIREPORT)},
    };
    return table;
}

void MainWindow::newRound() {
    if (m_state.lists.CQUEUE.empty()) {
        m_procedures.NOCOURSES();
        return;
    }
    // A refusal here ends the command without a window, unlike the empty course list above.
    if (!beginNewRound(m_state)) return;
    m_procedures.CHOOSECOURSE();
    finishNewRound(m_state);
}

void MainWindow::editRound() {
    if (!beginEditRound(m_state)) {
        m_procedures.NOROUNDS();
        return;
    }
    m_procedures.EDITROUND();
    finishEditRound(m_state);
}

void MainWindow::deleteRound() {
    if (!beginDeleteRound(m_state)) {
        m_procedures.NOROUNDS();
        return;
    }
    // The procedure's outcome is not passed on here; finishDeleteRound runs after it in every case
    // and has only the state to go by.
    m_procedures.DELETEWARNING();
    finishDeleteRound(m_state);
}

void MainWindow::courseWindow() {
    m_procedures.COURSE2();
    courseWindowClosed(m_state);
}

void MainWindow::viewPhoto(int photo, bool fromMenu) {
    // VIEWGRAPHIC takes no argument, so the photo number, 1 to 3, must be in the state before the
    // call.
    m_state.selection.GRAPHICNUMBER = static_cast<std::int16_t>(photo);
    m_procedures.VIEWGRAPHIC();
    // Only the menu items save the round afterwards; the image buttons pass false and just show
    // the photo.
    if (fromMenu) saveViewedRound(m_state);
}

void MainWindow::choosePhoto(int photo) {
    const std::optional<QString> path = m_services.chooser.choose(
        {QStringLiteral("Pick a Graphic File"), photoFilter(), FileChooserKind::Open});
    if (!path) return;
    // A cut path would name another file, or none: refuse it whole.
    if (path->size() > FixedText<180>::width) {
        m_services.messages.message(
            {QStringLiteral("The name of this photo file is too long to be kept with the "
                            "round (at most %1 characters, with its folders).")
                 .arg(FixedText<180>::width),
             QStringLiteral("Photo Not Added"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
        return;
    }
    changeRoundPhoto(m_state, photo, *path);
}

void MainWindow::listOrderChosen(int order) {
    // QButtonGroup gives -1 when no button is checked. The range test comes before the narrowing
    // below, which would turn -1 into 255. Choosing the order already in force does not rebuild
    // the lists.
    if (order < ByCourse || order > ByDate || order == m_state.selection.LISTBYSCORE) return;
    m_state.selection.LISTBYSCORE = static_cast<std::uint8_t>(order);
    changeListOrder(m_state);
}

// Posting rather than calling newRound or deleteRound sends the key through the queue and
// dispatch, like the menu item. Other key codes do nothing.
void MainWindow::alertKey(int keyCode) {
    if (keyCode == InsertKey)
        m_queue.post(MainControl::ROUNDNEW);
    else if (keyCode == DeleteKey)
        m_queue.post(MainControl::ROUNDDELETE);
}

void MainWindow::replacePlayerFile(const std::function<bool()>& choose) {
    const bool wasOpen = m_files.SCOREWELL.isOpen();
    // Taken before choose runs, since choosing puts the new name into SCOREWELLFILE.
    const QString previous = m_files.SCOREWELLFILE;
    if (!choose()) return;
    OPENSCOREWELL(m_state);
    if (m_files.SCOREWELL.isOpen()) return;
    // The file that was open before is opened again, so the title, the
    // lists and the panel show the file that is really open.
    if (wasOpen) {
        // OPENSCOREWELL is given no name, so the old one must be back in place before it is
        // called.
        m_files.SCOREWELLFILE = previous;
        OPENSCOREWELL(m_state);
        if (m_files.SCOREWELL.isOpen()) return;
    }
    // Reached when no file was open before, or when the previous one could not be opened again
    // either.
    showNoPlayerFile();
}

// Also used by startUp when loading leaves no file open. Emptying ALLQUEUE is what makes
// afterHandler clear the round and photo display.
void MainWindow::showNoPlayerFile() {
    m_state.lists.ALLQUEUE.clear();
    m_state.lists.TABQUEUE.clear();
    m_state.liveRounds.invalidate();
    ZEROTOTALS(m_state);
    // Counts as a pass of the statistics, so the Handicap Index worked out for an earlier pass no
    // longer stands.
    ++m_state.statistics.passes;
    // The quoted name has 11 characters, so 29 blanks follow it before the empty brackets.
    setWindowTitle(QStringLiteral("'Scorewell'").leftJustified(40) + QStringLiteral(" ()"));
    m_list->redisplay();
}

} // namespace scorewell
