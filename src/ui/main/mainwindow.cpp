#include "ui/main/mainwindow.h"

#include "data/filecommands.h"
#include "data/playerfile.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "lists/alltab.h"
#include "lists/programsession.h"
#include "lists/routines.h"
#include "messages/messageservice.h"
#include "ui/kit/helpservice.h"
#include "ui/main/failedopen.h"
#include "ui/main/roundlistbox.h"
#include "ui/main/sheettabbar.h"
#include "ui/main/statisticspanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace scorewell {

namespace {

// Our choice of the design height: room for the sheet and the photo
// buttons below the panel, also once the layout is spread.
constexpr int MainWindowDesignHeight = 262;

// Room kept for the window frame when the window is fitted to the screen.
constexpr int FrameAllowance = 48;

} // namespace

MainWindow::MainWindow(ProgramSession& session, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_files(session.files), m_services(services),
      m_state(session.state), m_units(mappedFont(FontFace::SansSerif, 8)),
      m_queue(
          *this, [this] { return m_handlerDepth > 0; },
          [this](MainControl control, Event event) { dispatch(control, event); }) {
    setObjectName(QStringLiteral("DISPLAYSCOREWELL"));
    setFont(mappedFont(FontFace::SansSerif, 8));
    buildMenus();
    buildForm();
    m_procedures = standardProcedures(*this);
    m_session.attachWindow(*this);
}

MainWindow::~MainWindow() {
    m_session.detachWindow();
}

// ----------------------------------------------------------------- start-up

void MainWindow::startUp(std::optional<QSize> sizeUnits, const QString& playerFile) {
    m_services.help.setHelpFile(QStringLiteral("golf.hlp"));
    openWindow(sizeUnits);
    m_state.selection.CURRENTTEXT = allTabText();
    selectTab(1);
    m_state.selection.LISTBYSCORE = ByCourse;
    redisplayWindow();

    ++m_handlerDepth; // the loads run as a command does
    loadFiles(playerFile);
    if (!m_files.SCOREWELL.isOpen()) showNoPlayerFile();
    --m_handlerDepth;
    afterHandler();

    m_procedures.GOLFSPLASH();
    if (m_files.NEWFILE == 1) {
        m_procedures.NEWFILEOPENED();
        m_files.NEWFILE = 0;
    }
}

void MainWindow::loadFiles(const QString& playerFile) {
    if (playerFile.isEmpty()) {
        choosePlayerFileAtStartup(m_files);
        OPENCOURSE(m_state);
        OPENSCOREWELL(m_state);
        return;
    }
    OPENCOURSE(m_state);
    usePlayerFile(m_files, playerFile);
    OPENSCOREWELL(m_state);
    if (m_files.SCOREWELL.isOpen() && m_files.SCOREWELLFILE == playerFile) return;
    // The open failed and said why as File, Open does (a missing file is
    // named here, as no new file is offered in its place); the program
    // then starts as it would without one named.
    if (!m_files.SCOREWELL.isOpen()) reportMissingPlayerFile(m_files);
    m_queue.withdraw(MainControl::FILENEW);
    choosePlayerFileAtStartup(m_files);
    OPENSCOREWELL(m_state);
}

// A size passed in wins over the one fitted to the screen; with neither, the design size stays.
// The menu bar's height is added because the units cover the form alone.
void MainWindow::openWindow(std::optional<QSize> sizeUnits) {
    QSize size(MainWindowDesignWidth, MainWindowDesignHeight);
    if (sizeUnits)
        size = *sizeUnits;
    else if (const QScreen* screen = QApplication::primaryScreen())
        size = unitsForScreen(screen->availableGeometry().size());
    resize(m_units.x(size.width()), m_units.y(size.height()) + menuBar()->sizeHint().height());
    show();
    setWindowIcon(builtinIcon(u"ghole.ico"));
    // The factor is taken from the width the window has after it is shown, not from the size that
    // was asked for.
    if (layoutScaleFactor(widthUnits())) RESOLUTION();
}

QSize MainWindow::unitsForScreen(QSize available) const {
    // As large as the screen allows, in the proportions of the design.
    const double across = double(available.width()) / m_units.x(MainWindowDesignWidth);
    const double down = double(available.height() - FrameAllowance - menuBar()->sizeHint().height()) /
                        m_units.y(MainWindowDesignHeight);
    const double grow = std::max(1.0, std::min(across, down));
    return QSize(static_cast<int>(std::floor(MainWindowDesignWidth * grow)),
                 static_cast<int>(std::floor(MainWindowDesignHeight * grow)));
}

int MainWindow::widthUnits() const {
    return m_units.unitsX(width());
}

// Spreads the layout at most once: m_scale is set on the first success and later calls return at
// once. A window no wider than the design leaves it unset, so nothing is moved.
void MainWindow::RESOLUTION() {
    if (m_scale) return;
    const std::optional<Decimal> M = layoutScaleFactor(widthUnits());
    if (!M) return;
    m_scale = M;
    for (const ControlPlacement& placement : scaledPlacements(designPlacements(), *M))
        placeControl(placement);
    m_panel->setTextPointSize(10);
    // The prompt and the buttons were moved separately from design heights of 231 and 232, so the
    // prompt has to be lined up again.
    alignListByPrompt();
}

// ----------------------------------------------------------- the event loop

int MainWindow::runEventLoop() {
    if (!m_leaving) {
        QEventLoop loop;
        m_loop = &loop;
        m_queue.runOwnLoop(loop);
        m_loop = nullptr;
    }
    closeDown();
    return m_exitCode;
}

void MainWindow::closeDown() {
    m_files.SCOREWELL.close();
    m_files.COURSE.close();
    // The loop can also end without leaveLoop, as when the application quits, so the mark is set
    // here too and later input is ignored.
    m_leaving = true;
    hide();
}

void MainWindow::leaveLoop(int exitCode) {
    m_leaving = true;
    m_exitCode = exitCode;
    m_queue.clear();
    if (m_loop) m_loop->quit();
}

// The exit code already held is passed back in, so one set by a ProgramStop is not lost when the
// window closes afterwards.
void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program as Exit does.
    leaveLoop(m_exitCode);
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // Gaining and losing activation arrive as the same event type, so isActiveWindow decides which
    // period is set.
    if (event->type() == QEvent::ActivationChange) m_timer.setPeriod(isActiveWindow() ? 40 : 0);
    QMainWindow::changeEvent(event);
}

void MainWindow::post(MainControl control, Event event) {
    m_queue.post(control, event);
}

void MainWindow::dispatch(MainControl control, Event event) {
    // While a handler runs, the window takes no input of its own: what its
    // controls report then (a list taking the focus picks a row) comes from
    // the routines and must not run a second handler inside them.
    if (m_leaving || m_handlerDepth > 0) return;
    // This must come before the depth is raised, since runPendingPurge does nothing while a
    // handler runs. The command then starts on lists that have already been purged.
    runPendingPurge();
    ++m_handlerDepth;
    try {
        // An accepted event may come from many controls; a new selection has a handler for the
        // sheet and the round list alone, and from another control it is ignored.
        if (event == Event::Accepted) {
            accepted(control);
        } else if (control == MainControl::SHEET) {
            sheetNewSelection(m_state);
        } else if (control == MainControl::GOLFLIST) {
            roundListNewSelection(m_state);
        }
    } catch (const ProgramStop& stop) {
        // A stop ends the program cleanly; it never crosses the event loop.
        leaveLoop(stop.exitCode());
    }
    // Also reached after a stop, so the depth is restored and the widgets are updated once more
    // before the loop ends.
    --m_handlerDepth;
    afterHandler();
}

void MainWindow::afterHandler() {
    m_sheet->releaseLayout();
    m_list->sync();
    // With no round listed there is none to show, whatever was shown before.
    if (m_state.lists.ALLQUEUE.empty()) showNoRound();
    m_panel->setRoundShown(!m_state.lists.ALLQUEUE.empty());
    // The statistics may have been zeroed without a round to show (an
    // empty player file): the panel shows them as they now are.
    m_panel->refresh();
    // The keyboard goes on in the round list after every command.
    if (!m_leaving && !QApplication::activeModalWidget()) m_list->setFocus(Qt::OtherFocusReason);
    if (m_painted) schedulePurge(); // else at the first paint
}

// Watches for the first paint, so that a purge left pending by the start-up load waits until the
// window has been drawn. From then on afterHandler schedules the purges itself.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        schedulePurge();
    }
    return QMainWindow::event(event);
}

void MainWindow::schedulePurge() {
    // At most one timer is under way, however many commands end before it fires.
    if (!m_state.purgePending || m_purgeScheduled) return;
    m_purgeScheduled = true;
    // After the paint in hand has reached the screen.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the purge is tried, so a purge that cannot run now can be scheduled again
        // when the command ends.
        m_purgeScheduled = false;
        runPendingPurge();
    });
}

void MainWindow::runPendingPurge() {
    // Inside a command its own window runs this loop; its end schedules again.
    if (!m_state.purgePending || m_leaving || m_handlerDepth > 0) return;
    purgeDeadRecords(m_state);
}

} // namespace scorewell
