#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "data/records.h"
#include "lists/mainwindowport.h"
#include "lists/programstate.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/windowtimer.h"
#include "ui/main/commandqueue.h"
#include "ui/main/layoutscaling.h"
#include "ui/main/mainwindowcontrols.h"
#include "ui/main/mainwindowprocedures.h"
#include "ui/messages/windowglobals.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QAction;
class QAbstractButton;
class QButtonGroup;
class QEventLoop;
class QTabWidget;

namespace scorewell {

class FileChooser;
class HelpService;
class MessageService;
class PhotoBox;
class RoundListBox;
class RunService;
class ProgramSession;
class SheetWidget;
class StatisticsPanel;
struct DataFiles;

// What the main window works with besides the data files.
struct MainWindowServices {
    MessageService& messages;
    FileChooser& chooser; // player files and photos
    HelpService& help;
    RunService& run; // the two web addresses of the Help menu
};

// The main window of DISPLAYSCOREWELL: the sheet of round-list tabs, the
// round list, the statistics panel with the photo box, the List By
// buttons, the toolbar buttons and the menus. It is the window the list
// routines act on: it attaches itself to the program session, which owns
// the data files and the program state (lists, flags, statistics).
//
// Every command runs as a handler of the window's one event loop, found by
// its control in the event table. Events the routines post (a new
// selection of the sheet, File New, the Insert and Delete keys) wait in the
// window's CommandQueue until no other modal window is open, as they would
// in the main window's own loop.
class MainWindow : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    MainWindow(ProgramSession& session, MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ProgramSession& session() { return m_session; }
    ProgramState& state() { return m_state; }
    WindowGlobals& globals() { return m_globals; }
    MainWindowProcedures& procedures() { return m_procedures; }
    const DialogUnits& units() const { return m_units; }
    MainWindowServices& services() { return m_services; }

    // Start-up of DISPLAYSCOREWELL: opens the window (at `sizeUnits`, or as
    // large as the screen allows in the design's proportions), rescales the
    // layout when it is wider than the design, chooses and loads the data
    // files, shows the splash window and, for a new default player file,
    // the new-file notice. A `playerFile` (from the command line) is opened
    // as File, Open would; when that fails the start goes on without it.
    void startUp(std::optional<QSize> sizeUnits = std::nullopt, const QString& playerFile = {});
    // Runs the event loop until File, Exit or the close box; then closes
    // the player file, the course file and the window. Returns the exit
    // code (non-zero after a stop).
    int runEventLoop();
    void closeDown();
    // True once Exit (or a stop) asked the event loop to end.
    bool leaving() const { return m_leaving; }
    int exitCode() const { return m_exitCode; }

    // Opens the window at a size in dialog units (start-up steps 1 to 3).
    void openWindow(std::optional<QSize> sizeUnits);
    // The size in dialog units the window opens at on a screen with this
    // much room (pixels).
    QSize unitsForScreen(QSize available) const;
    // The layout scaling: spreads the layout over a window wider than 429
    // dialog units. Runs at most once.
    void RESOLUTION();
    // M of the scaling that ran; nullopt when none did.
    const std::optional<Decimal>& scaleFactor() const { return m_scale; }
    // Window width in dialog units.
    int widthUnits() const;

    // Queues an event for a control; handled once no other modal window is open.
    using Event = ControlEvent;
    void post(MainControl control, Event event = Event::Accepted);
    bool hasPostedEvents() const { return !m_queue.empty(); }

    // The window timer in hundredths of a second (0 = off).
    int windowTimer() const { return m_timer.period(); }
    // The photo box size of the last refresh, in dialog units.
    int IWIDTH() const { return m_IWIDTH; }
    int IHEIGHT() const { return m_IHEIGHT; }

    RoundListBox& roundList() const { return *m_list; }
    QTabWidget& sheet() const;
    PhotoBox& photoBox() const { return *m_photo; }
    StatisticsPanel& statisticsPanel() const { return *m_panel; }
    QAction* action(MainControl control) const;
    // A control of the window by number (menus excluded); nullptr for none.
    QWidget* control(int number) const;
    // The design placements of the controls RESOLUTION moves.
    std::vector<ControlPlacement> designPlacements() const;

    // MainWindowPort
    void setWindowTitle(const QString& title) override;
    void setListFormat(const ListFormat& format) override;
    void bindList(BoundList list) override;
    void redisplayList() override;
    void selectRow(int row) override;
    int selectedRow() const override;
    void focusList() override;
    void createCourseTab(int controlNumber) override;
    void destroyCourseTab(int controlNumber) override;
    void setTabText(int controlNumber, const QString& text) override;
    QString tabText(int controlNumber) const override;
    void selectTab(int index) override;
    int selectedTabIndex() const override;
    void postSheetNewSelection() override;
    void postFileNew() override;
    void enableNewRound() override;
    void enableListBy() override;
    void redisplayWindow() override;
    void refreshPhoto(const QString& graphicFile) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Control {
        int number = 0;
        QWidget* widget = nullptr;
        ControlPlacement design;
    };
    // A handler of the event table.
    using Command = std::function<void(MainWindow&)>;

    // The form (mainwindowform.cpp): menus and controls, each registered
    // with its control number and design placement.
    void buildMenus();
    void buildForm();
    QAction* addMenuItem(QMenu& menu, MainControl control, const char* name, const QString& caption);
    QAbstractButton* addToolButton(MainControl control, const char* name, const QString& caption,
                                   const char* icon, const QString& tip, double x);
    void addPhotoButtons(int photo, double x);
    void addControl(int number, QWidget* widget, ControlPlacement design);
    void placeControl(const ControlPlacement& placement);
    // "List By:" on the line of its radio buttons' captions.
    void alignListByPrompt();

    // Start-up and the event loop (mainwindow.cpp).
    void loadFiles(const QString& playerFile);
    // Runs one event of a control: a new selection goes to its routine,
    // an accepted event to the control's handler in the event table.
    void dispatch(MainControl control, Event event);
    void leaveLoop(int exitCode = 0);
    // After every handler: the list box follows its list's length and the
    // panel its values.
    void afterHandler();
    // The purge of the dead records a load left: once the window has shown
    // the lists, and in any case before the next command.
    void schedulePurge();
    void runPendingPurge();

    // The event table and its handlers (mainwindowcommands.cpp).
    void accepted(MainControl control);
    static const std::map<MainControl, Command>& commandTable();
    // A File command: `choose` names the player file to use (false when
    // cancelled), which is then opened and loaded. When it cannot be
    // opened, the file open before is opened again.
    void replacePlayerFile(const std::function<bool()>& choose);
    // No player file is open: no rounds are listed and the title names none.
    void showNoPlayerFile();
    void newRound();
    void editRound();
    void deleteRound();
    void courseWindow();
    void viewPhoto(int photo, bool fromMenu);
    void choosePhoto(int photo);
    void listOrderChosen(int order);
    void alertKey(int keyCode);

    // The Reports menu (mainwindowreports.cpp). The tab and the round
    // selected, by its record: a reload lists them again, on other rows.
    struct Selection {
        FixedText<80> tab;
        std::optional<RecordPosition> round;
    };
    // The eight items of the Reports menu, with the reloads after them;
    // afterwards the tab and the round selected before are selected again,
    // as far as the files still hold them.
    void report(MainControl control);
    Selection selection() const;
    void reselect(const Selection& before);
    // Print Selected Course: whether the selected round's course is in the
    // course list; when it is not, says there is nothing to print.
    bool selectedRoundHasCourse();
    void sayNothingToPrint(const QString& text);

    // The window port (mainwindowport.cpp).
    int tabIndexOfControl(int controlNumber) const;
    // No round is listed: the round buffer, the round's figures and the
    // photo show none.
    void showNoRound();
    // The room the photo box has, in pixels, from its place to the panel's
    // right edge and down to the photo buttons.
    QSize photoRoom() const;

    ProgramSession& m_session;
    DataFiles& m_files;
    MainWindowServices m_services;
    ProgramState& m_state;
    WindowGlobals m_globals;
    MainWindowProcedures m_procedures;
    DialogUnits m_units;
    WindowTimer m_timer; // the focus timer, on while the window is active; its ticks start nothing

    QWidget* m_form = nullptr;
    SheetWidget* m_sheet = nullptr;
    RoundListBox* m_list = nullptr;
    PhotoBox* m_photo = nullptr;
    std::unique_ptr<StatisticsPanel> m_panel;
    // The Handicap Index the panel shows: worked out after the window was
    // first painted, and again only after a pass of the statistics.
    void updateHandicapIndex();
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<Decimal> m_index;
    std::optional<std::uint64_t> m_indexPass;
    bool m_indexQueued = false;
    bool m_formPainted = false;
    QButtonGroup* m_listBy = nullptr;
    std::map<MainControl, QAction*> m_actions;
    std::vector<Control> m_controls;
    // The sheet's pages by control number: a load looks up every tab's
    // page, and asking each page its number in turn grew with the square of
    // the number of tabs.
    std::unordered_map<int, QPointer<QWidget>> m_tabPages;

    int m_handlerDepth = 0;
    CommandQueue m_queue;
    QPointer<QEventLoop> m_loop;
    bool m_leaving = false;
    bool m_painted = false;
    bool m_purgeScheduled = false;
    int m_exitCode = 0;
    std::optional<Decimal> m_scale;
    bool m_explainingOpen = false; // saying why the player file did not open
    int m_IWIDTH = 0;
    int m_IHEIGHT = 0;
};

} // namespace scorewell
