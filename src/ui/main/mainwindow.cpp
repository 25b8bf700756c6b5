#include "ui/main/mainwindow.h"

#include "data/filechooser.h"
#include "data/filecommands.h"
#include "data/playerfile.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "lists/alltab.h"
#include "lists/programsession.h"
#include "lists/routines.h"
#include "messages/messageservice.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/runservice.h"
#include "ui/main/failedopen.h"
#include "ui/main/photobox.h"
#include "ui/main/roundlistbox.h"
#include "ui/main/sheettabbar.h"
#include "ui/main/statisticspanel.h"
#include "ui/messages/publisher.h"
#include "ui/trends/trendswindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace scorewell {

namespace {

// Our choice of the design height: room for the sheet and the photo
// buttons below the panel, also once the layout is spread.
constexpr int MainWindowDesignHeight = 262;

// The photo box limits of the selected round panel.
constexpr int PhotoWidth = 165;
constexpr int PhotoHeight = 90;
constexpr int FlagWidth = 100;
constexpr int FlagHeight = 60;

// Room kept for the window frame when the window is fitted to the screen.
constexpr int FrameAllowance = 48;

QString photoFilter() {
    return QStringLiteral(
        "ALL|*.*|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows Metafile|*.WMF|Icon|*.ICO");
}

// A tab caption shows '&' literally, not as a mnemonic.
QString tabCaption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

const char* const ControlNumberProperty = "controlNumber";
const char* const TabTextProperty = "tabText";

} // namespace

MainWindow::MainWindow(ProgramSession& session, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_files(session.files), m_services(services), m_state(session.state),
      m_units(mappedFont(FontFace::SansSerif, 8)) {
    setObjectName(QStringLiteral("DISPLAYSCOREWELL"));
    setFont(mappedFont(FontFace::SansSerif, 8));
    buildMenus();
    buildForm();
    m_procedures = standardProcedures(*this);
    m_session.attachWindow(*this);
}

MainWindow::~MainWindow() { m_session.detachWindow(); }

// ---------------------------------------------------------------- building

QAction* MainWindow::addMenuItem(QMenu& menu, MainControl control, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty(ControlNumberProperty, number(control));
    connect(action, &QAction::triggered, this, [this, control] { dispatch(control, Event::Accepted); });
    m_actions[control] = action;
    return action;
}

void MainWindow::buildMenus() {
    struct Item {
        MainControl control;
        const char* name;
        const char* caption;
    };
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto items = [&](QMenu& m, std::initializer_list<Item> list) {
        for (const Item& i : list) {
            if (i.name == nullptr)
                m.addSeparator();
            else
                addMenuItem(m, i.control, i.name, QString::fromUtf8(i.caption));
        }
    };
    const Item separator{MainControl::FILEEXIT, nullptr, nullptr};

    QMenu* file = menu("FILE", "&File");
    items(*file, {{MainControl::FILENEW, "FILENEW", "&New Player File..."},
                  {MainControl::FILEOPEN, "FILEOPEN", "&Open Existing Player File ..."},
                  {MainControl::FILESAVEAS, "FILESAVEAS", "&Save Player File As ..."},
                  separator,
                  {MainControl::FILEEXIT, "FILEEXIT", "E&xit"}});

    QMenu* course = menu("COURSEMENU", "&Course");
    items(*course, {{MainControl::COURSE, "COURSE", "Edit/Add Course"}});

    QMenu* round = menu("ROUND", "&Round");
    items(*round, {{MainControl::ROUNDNEW, "ROUNDNEW", "&New\tCtrl N"},
                   {MainControl::EDIT, "EDIT", "Edit Round"},
                   {MainControl::ROUNDDELETE, "ROUNDDELETE", "&Delete\tCtrl D"}});
    action(MainControl::ROUNDNEW)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    action(MainControl::ROUNDDELETE)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    QMenu* reports = menu("REPORTSMENU", "&Reports");
    items(*reports, {{MainControl::COURSEREPORT, "COURSEREPORT", "Print Rounds by Course"},
                     {MainControl::DATEREPORT, "DATEREPORT", "Print Rounds by Date"},
                     {MainControl::SCOREREPORT, "SCOREREPORT", "Print Rounds by Score"},
                     separator,
                     {MainControl::ROUNDREPORT, "ROUNDREPORT", "Print Selected Round Data"},
                     separator,
                     {MainControl::TOTALSREPORT, "TOTALSREPORT", "Print Totals"},
                     separator,
                     {MainControl::COURSELISTREPORT, "COURSELISTREPORT", "Print Course List"},
                     {MainControl::COURSEONLYREPORT, "COURSEONLYREPORT", "Print Selected Course"},
                     {MainControl::SCORECARDREPORT, "SCORECARDREPORT", "Print Score Card for Course"}});
    // Beyond the printed reports: the game over time, for the selected tab.
    reports->addSeparator();
    QAction* trends = reports->addAction(QStringLiteral("&Trends...\tCtrl T"));
    trends->setObjectName(QStringLiteral("TRENDS"));
    trends->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(trends, &QAction::triggered, this, [this] {
        if (!m_leaving && m_handlerDepth == 0 && !QApplication::activeModalWidget()) TRENDS(*this);
    });

    QMenu* photos = menu("PHOTOSMENU", "&Photos");
    items(*photos, {{MainControl::GRAPHICVIEW, "GRAPHICVIEW", "View Main Photo #1\tCtrl I"},
                    {MainControl::GRAPHICNEW, "GRAPHICNEW", "New Main Photo #1\tCtrl G"},
                    separator,
                    {MainControl::GRAPHICVIEW2, "GRAPHICVIEW2", "View Photo #2"},
                    {MainControl::GRAPHICNEW2, "GRAPHICNEW2", "New Photo #2"},
                    separator,
                    {MainControl::GRAPHICVIEW3, "GRAPHICVIEW3", "View Photo #3"},
                    {MainControl::GRAPHICNEW3, "GRAPHICNEW3", "New Photo #3"}});
    action(MainControl::GRAPHICVIEW)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    action(MainControl::GRAPHICNEW)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

    QMenu* help = menu("HELP", "&Help");
    items(*help, {{MainControl::HELPSEARCH, "HELPSEARCH", "&Search Scorewell Help..."},
                  separator,
                  {MainControl::HOMEPAGE, "HOMEPAGE", "&Go to Scorewell Home Page..."}});
    addMenuItem(*help, MainControl::VENDORSITE, "VENDORSITE",
                QStringLiteral("&Go to ") + Publisher::name() + QStringLiteral("..."));
    help->addSeparator();
    addMenuItem(*help, MainControl::HELPABOUT, "HELPABOUT", QStringLiteral("&About Scorewell ..."));
}

void MainWindow::addControl(int controlNumber, QWidget* widget, ControlPlacement design) {
    if (widget) widget->setProperty(ControlNumberProperty, controlNumber);
    design.number = controlNumber;
    m_controls.push_back({controlNumber, widget, design});
}

QAbstractButton* MainWindow::addToolButton(MainControl control, const char* name, const QString& caption,
                                           const char* icon, const QString& tip, double x) {
    auto* button = new QToolButton(m_form);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(builtinIcon(QString::fromLatin1(icon)));
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_units.place(*button, x, 20, 33, 37);
    const int textHeight = QFontMetrics(button->font()).height();
    const int side = std::clamp(button->height() - textHeight - 12, 12, 32);
    button->setIconSize(QSize(side, side));
    connect(button, &QToolButton::clicked, this, [this, control] { dispatch(control, Event::Accepted); });
    addControl(number(control), button, {0, x, 20, 33, 37});
    return button;
}

void MainWindow::addPhotoButtons(int photo, double x) {
    const auto view = static_cast<MainControl>(number(MainControl::IMAGEBUTTON) + 2 * (photo - 1));
    const auto add = static_cast<MainControl>(number(view) + 1);
    const QString suffix = photo == 1 ? QString() : QString::number(photo);

    auto* viewButton = new QPushButton(QStringLiteral("Photo #%1").arg(photo), m_form);
    viewButton->setObjectName(QStringLiteral("IMAGEBUTTON") + suffix);
    viewButton->setToolTip(QStringLiteral("View Full Size Photograph #%1").arg(photo));
    viewButton->setAutoDefault(false);
    const QFontMetrics metrics(viewButton->font());
    viewButton->resize(metrics.horizontalAdvance(viewButton->text()) + m_units.x(4), m_units.y(11));
    m_units.move(*viewButton, x, 230);
    connect(viewButton, &QPushButton::clicked, this, [this, view] { dispatch(view, Event::Accepted); });
    addControl(number(view), viewButton, {0, x, 230, std::nullopt, std::nullopt});

    auto* addButton = new QToolButton(m_form);
    addButton->setObjectName(QStringLiteral("ADDBUTTON") + suffix);
    addButton->setIcon(builtinIcon(u"plus1.gif"));
    addButton->setIconSize(QSize(12, 12));
    addButton->setToolTip(QStringLiteral("Add/Edit Photograph #%1").arg(photo));
    addButton->resize(18, 18);
    m_units.move(*addButton, x + 3, 242);
    connect(addButton, &QToolButton::clicked, this, [this, add] { dispatch(add, Event::Accepted); });
    addControl(number(add), addButton, {0, x + 3, 242, std::nullopt, std::nullopt});
}

void MainWindow::buildForm() {
    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("FORM"));
    setCentralWidget(m_form);

    m_sheet = new SheetWidget(m_form);
    m_sheet->setObjectName(QStringLiteral("SHEET"));
    m_units.place(*m_sheet, 3, 3, 417, 245);
    auto* all = new QWidget;
    all->setObjectName(allTabText());
    all->setProperty(ControlNumberProperty, number(MainControl::ALL));
    all->setProperty(TabTextProperty, allTabText());
    m_sheet->addTab(all, allTabText());
    m_tabPages[number(MainControl::ALL)] = all;
    connect(m_sheet, &QTabWidget::currentChanged, this,
            [this] { dispatch(MainControl::SHEET, Event::NewSelection); });
    addControl(number(MainControl::SHEET), m_sheet, {0, 3, 3, 417, 245});

    m_panel = std::make_unique<StatisticsPanel>(*m_form, m_state, m_units);

    m_photo = new PhotoBox(m_form);
    m_photo->setObjectName(QStringLiteral("GHOLE"));
    m_photo->setBuiltinPicture(QStringLiteral("flag.gif"));
    m_photo->resize(m_photo->naturalSize());
    m_units.move(*m_photo, 320, 170);
    addControl(number(MainControl::GHOLE), m_photo, {0, 320, 170, std::nullopt, std::nullopt});

    auto* title = new QLabel(QStringLiteral("Round Listing"), m_form);
    title->setObjectName(QStringLiteral("LISTTITLE"));
    styleHeading(*title);
    m_units.move(*title, 70, 60);
    addControl(number(MainControl::LISTTITLE), title, {0, 70, 60, std::nullopt, std::nullopt});

    m_list = new RoundListBox(m_state, m_units, m_form);
    m_list->setObjectName(QStringLiteral("GOLFLIST"));
    m_list->setFormat({ListColumn{QStringLiteral("Course"), 120, QStringLiteral("s55"), ListField::Course},
                       ListColumn{QStringLiteral("Score"), 30, QStringLiteral("n3"), ListField::Score},
                       ListColumn{QStringLiteral("Date"), 50, QStringLiteral("d01"), ListField::Date}});
    m_units.place(*m_list, 9, 73, 185, 152);
    connect(m_list, &RoundListBox::newSelection, this,
            [this] { dispatch(MainControl::GOLFLIST, Event::NewSelection); });
    connect(m_list, &RoundListBox::alertKey, this, [this](int key) { alertKey(key); });
    addControl(number(MainControl::GOLFLIST), m_list, {0, 9, 73, 185, 152});

    auto* listBy = new QLabel(QStringLiteral("List By:"), m_form);
    listBy->setObjectName(QStringLiteral("LISTBY"));
    m_units.move(*listBy, 12, 231);
    listBy->adjustSize();
    addControl(number(MainControl::LISTBY), listBy, {0, 12, 231, std::nullopt, std::nullopt});

    // The radio group has no box of its own; its buttons carry the places.
    m_listBy = new QButtonGroup(this);
    m_listBy->setObjectName(QStringLiteral("LISTBYSCORE"));
    addControl(number(MainControl::LISTBYSCORE), nullptr, {0, 12, 231, std::nullopt, std::nullopt});
    const struct {
        MainControl control;
        const char* name;
        const char* caption;
        double x;
    } radios[] = {{MainControl::LBCOURSE, "LBCOURSE", "Course", 57},
                  {MainControl::LBSCORE, "LBSCORE", "Score", 107},
                  {MainControl::LBDATE, "LBDATE", "Date", 157}};
    int value = ByCourse;
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(QString::fromLatin1(radio.caption), m_form);
        button->setObjectName(QString::fromLatin1(radio.name));
        m_units.move(*button, radio.x, 232);
        button->adjustSize();
        m_listBy->addButton(button, value++);
        addControl(number(radio.control), button, {0, radio.x, 232, std::nullopt, std::nullopt});
    }
    m_listBy->button(ByCourse)->setChecked(true);
    alignListByPrompt();
    connect(m_listBy, &QButtonGroup::idClicked, this,
            [this] { dispatch(MainControl::LISTBYSCORE, Event::Accepted); });

    addToolButton(MainControl::NEW, "NEW", QStringLiteral("New"), "aghole.ICO",
                  QStringLiteral("Add New Round"), 11);
    addToolButton(MainControl::EDITROUND, "EDITROUND", QStringLiteral("Edit"), "reedit.ICO",
                  QStringLiteral("View/Edit Round"), 48);
    addToolButton(MainControl::COURSENEW, "COURSENEW", QStringLiteral("Course"), "course.ICO",
                  QStringLiteral("Create New Course"), 85);
    addToolButton(MainControl::DELETE, "DELETE", QStringLiteral("Delete"), "cancel.ICO",
                  QStringLiteral("Delete Round"), 122);
    addToolButton(MainControl::TOTALS, "TOTALS", QStringLiteral("Totals"), "total.ICO",
                  QStringLiteral("Display Totals"), 159);

    addPhotoButtons(1, 300);
    addPhotoButtons(2, 335);
    addPhotoButtons(3, 370);
}

// ----------------------------------------------------------------- start-up

void MainWindow::startUp(std::optional<QSize> sizeUnits, const QString& playerFile) {
    m_services.help.setHelpFile(QStringLiteral("golf.hlp"));
    openWindow(sizeUnits);
    m_state.CURRENTTEXT = allTabText();
    selectTab(1);
    m_state.LISTBYSCORE = ByCourse;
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
    // The open failed and said so as File, Open does; instead of offering a
    // new file the program starts as it would without one named.
    withdrawPosted(MainControl::FILENEW);
    choosePlayerFileAtStartup(m_files);
    OPENSCOREWELL(m_state);
}

void MainWindow::openWindow(std::optional<QSize> sizeUnits) {
    QSize size(MainWindowDesignWidth, MainWindowDesignHeight);
    if (sizeUnits)
        size = *sizeUnits;
    else if (const QScreen* screen = QApplication::primaryScreen())
        size = unitsForScreen(screen->availableGeometry().size());
    resize(m_units.x(size.width()), m_units.y(size.height()) + menuBar()->sizeHint().height());
    show();
    setWindowIcon(builtinIcon(u"ghole.ico"));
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

std::vector<ControlPlacement> MainWindow::designPlacements() const {
    std::vector<ControlPlacement> design;
    for (const Control& control : m_controls)
        design.push_back(control.design);
    for (const StatisticsPanel::Control& control : m_panel->controls())
        design.push_back(control.design);
    std::sort(design.begin(), design.end(),
              [](const ControlPlacement& a, const ControlPlacement& b) { return a.number < b.number; });
    return design;
}

void MainWindow::RESOLUTION() {
    if (m_scale) return;
    const std::optional<Decimal> M = layoutScaleFactor(widthUnits());
    if (!M) return;
    m_scale = M;
    for (const ControlPlacement& placement : scaledPlacements(designPlacements(), *M))
        placeControl(placement);
    m_panel->setTextPointSize(10);
    alignListByPrompt();
}

void MainWindow::alignListByPrompt() {
    // "List By:" reads on the line of its buttons' captions, which are
    // centred in the taller buttons.
    QWidget* prompt = control(number(MainControl::LISTBY));
    const QWidget* button = control(number(MainControl::LBCOURSE));
    prompt->move(prompt->x(), button->geometry().center().y() - prompt->height() / 2);
}

void MainWindow::placeControl(const ControlPlacement& placement) {
    for (const Control& control : m_controls) {
        if (control.number != placement.number) continue;
        if (!control.widget) return;
        if (placement.width && placement.height)
            m_units.place(*control.widget, placement.x, placement.y, *placement.width, *placement.height);
        else
            m_units.move(*control.widget, placement.x, placement.y);
        return;
    }
    m_panel->place(placement);
}

QWidget* MainWindow::control(int controlNumber) const {
    for (const Control& control : m_controls)
        if (control.number == controlNumber) return control.widget;
    for (const StatisticsPanel::Control& control : m_panel->controls())
        if (control.number == controlNumber) return control.widget;
    const int tab = tabIndexOfControl(controlNumber);
    return tab >= 0 ? m_sheet->widget(tab) : nullptr;
}

QAction* MainWindow::action(MainControl control) const {
    auto it = m_actions.find(control);
    return it == m_actions.end() ? nullptr : it->second;
}

// ----------------------------------------------------------- the event loop

int MainWindow::runEventLoop() {
    if (!m_leaving) {
        QEventLoop loop;
        m_loop = &loop;
        const int outerLevel = m_ownLoopLevel;
        m_ownLoopLevel = QThread::currentThread()->loopLevel() + 1;
        if (!m_posted.empty()) QTimer::singleShot(0, this, &MainWindow::runPostedEvents);
        loop.exec();
        m_ownLoopLevel = outerLevel;
        m_loop = nullptr;
    }
    closeDown();
    return m_exitCode;
}

void MainWindow::closeDown() {
    m_files.SCOREWELL.close();
    m_files.COURSE.close();
    m_leaving = true;
    hide();
}

void MainWindow::leaveLoop(int exitCode) {
    m_leaving = true;
    m_exitCode = exitCode;
    m_posted.clear();
    if (m_loop) m_loop->quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program as Exit does.
    leaveLoop(m_exitCode);
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) m_timer.setPeriod(isActiveWindow() ? 40 : 0);
    QMainWindow::changeEvent(event);
}

void MainWindow::post(MainControl control, Event event) {
    m_posted.push_back({control, event});
    if (!m_postScheduled) {
        m_postScheduled = true;
        QTimer::singleShot(0, this, &MainWindow::runPostedEvents);
    }
}

void MainWindow::runPostedEvents() {
    m_postScheduled = false;
    if (m_posted.empty()) return;
    QWidget* modal = QApplication::activeModalWidget();
    // A window just closed is no longer the active one, but its loop may
    // still be ending on top of ours, in the middle of the routine that
    // opened it: the nesting of the loops tells.
    const bool nestedLoop = QThread::currentThread()->loopLevel() > m_ownLoopLevel;
    if (m_handlerDepth > 0 || nestedLoop || (modal && modal != this)) {
        // Another window's loop is running: the main loop gets it later.
        m_postScheduled = true;
        QTimer::singleShot(20, this, &MainWindow::runPostedEvents);
        return;
    }
    const Posted next = m_posted.front();
    m_posted.pop_front();
    dispatch(next.control, next.event);
    if (!m_posted.empty() && !m_postScheduled) {
        m_postScheduled = true;
        QTimer::singleShot(0, this, &MainWindow::runPostedEvents);
    }
}

void MainWindow::withdrawPosted(MainControl control) {
    std::erase_if(m_posted, [control](const Posted& posted) { return posted.control == control; });
}

void MainWindow::dispatch(MainControl control, Event event) {
    // While a handler runs, the window takes no input of its own: what its
    // controls report then (a list taking the focus picks a row) comes from
    // the routines and must not run a second handler inside them.
    if (m_leaving || m_handlerDepth > 0) return;
    runPendingPurge();
    ++m_handlerDepth;
    try {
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
    --m_handlerDepth;
    afterHandler();
}

void MainWindow::afterHandler() {
    m_sheet->releaseLayout();
    m_list->sync();
    // With no round listed there is none to show, whatever was shown before.
    if (m_state.ALLQUEUE.empty()) showNoRound();
    m_panel->setRoundShown(!m_state.ALLQUEUE.empty());
    // The statistics may have been zeroed without a round to show (an
    // empty player file): the panel shows them as they now are.
    m_panel->refresh();
    // The keyboard goes on in the round list after every command.
    if (!m_leaving && !QApplication::activeModalWidget()) m_list->setFocus(Qt::OtherFocusReason);
    if (m_painted) schedulePurge(); // else at the first paint
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        schedulePurge();
    }
    return QMainWindow::event(event);
}

void MainWindow::schedulePurge() {
    if (!m_state.purgePending || m_purgeScheduled) return;
    m_purgeScheduled = true;
    // After the paint in hand has reached the screen.
    QTimer::singleShot(0, this, [this] {
        m_purgeScheduled = false;
        runPendingPurge();
    });
}

void MainWindow::runPendingPurge() {
    // Inside a command its own window runs this loop; its end schedules again.
    if (!m_state.purgePending || m_leaving || m_handlerDepth > 0) return;
    purgeDeadRecords(m_state);
}

void MainWindow::accepted(MainControl control) {
    switch (control) {
    case MainControl::FILENEW:
        replacePlayerFile([this] {
            if (!newPlayerFile(m_files, m_services.chooser)) return false;
            enableNewRound();
            return true;
        });
        break;
    case MainControl::FILEOPEN:
        replacePlayerFile([this] { return openExistingPlayerFile(m_files, m_services.chooser); });
        break;
    case MainControl::FILESAVEAS:
        replacePlayerFile([this] { return savePlayerFileAs(m_files, m_services.chooser); });
        break;
    case MainControl::FILEEXIT:
        leaveLoop();
        break;
    case MainControl::COURSE:
    case MainControl::COURSENEW:
        courseWindow();
        break;
    case MainControl::ROUNDNEW:
    case MainControl::NEW:
        newRound();
        break;
    case MainControl::EDIT:
    case MainControl::EDITROUND:
        editRound();
        break;
    case MainControl::ROUNDDELETE:
    case MainControl::DELETE:
        deleteRound();
        break;
    case MainControl::GRAPHICVIEW:
        viewPhoto(1, true);
        break;
    case MainControl::GRAPHICVIEW2:
        viewPhoto(2, true);
        break;
    case MainControl::GRAPHICVIEW3:
        viewPhoto(3, true);
        break;
    case MainControl::IMAGEBUTTON:
        viewPhoto(1, false);
        break;
    case MainControl::IMAGEBUTTON2:
        viewPhoto(2, false);
        break;
    case MainControl::IMAGEBUTTON3:
        viewPhoto(3, false);
        break;
    case MainControl::GRAPHICNEW:
    case MainControl::ADDBUTTON:
        choosePhoto(1);
        break;
    case MainControl::GRAPHICNEW2:
    case MainControl::ADDBUTTON2:
        choosePhoto(2);
        break;
    case MainControl::GRAPHICNEW3:
    case MainControl::ADDBUTTON3:
        choosePhoto(3);
        break;
    case MainControl::HELPSEARCH:
        m_services.help.showSearch();
        break;
    case MainControl::HOMEPAGE:
        m_services.run.openAddress(Publisher::productHomePage());
        break;
    case MainControl::VENDORSITE:
        m_services.run.openAddress(Publisher::webAddress());
        break;
    case MainControl::HELPABOUT:
        m_procedures.ABOUTSCOREWELL();
        break;
    case MainControl::LISTBYSCORE:
        listOrderChosen(m_listBy->checkedId());
        break;
    case MainControl::TOTALS:
        m_procedures.TOTALS();
        break;
    case MainControl::COURSEREPORT:
    case MainControl::DATEREPORT:
    case MainControl::SCOREREPORT:
    case MainControl::ROUNDREPORT:
    case MainControl::TOTALSREPORT:
    case MainControl::COURSELISTREPORT:
    case MainControl::COURSEONLYREPORT:
    case MainControl::SCORECARDREPORT:
        report(control);
        break;
    default:
        break; // every other event ends normally
    }
}

void MainWindow::newRound() {
    if (m_state.CQUEUE.empty()) {
        m_procedures.NOCOURSES();
        return;
    }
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
    m_procedures.DELETEWARNING();
    finishDeleteRound(m_state);
}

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
    };
    ProgramState& s = m_state;
    if (control == MainControl::SCORECARDREPORT) {
        s.PRINTED = 0;
        m_procedures.CHOOSEPRINTCOURSE();
        if (s.PRINTED == 1) OPENCOURSE(s);
        DISPLAYSELECTION(s);
        return;
    }
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [control](const Command& c) { return c.control == control; });
    if (command == std::end(commands)) return;
    if (command->kind == ReportKind::Round && s.ALLQUEUE.empty()) {
        m_procedures.NOROUNDS();
        return;
    }
    if (command->printsSelection) DISPLAYSELECTION(s);
    m_procedures.REPORT(command->kind, this);
    if (command->reloadsCourses) OPENCOURSE(s);
    if (command->reloadsRounds) OPENSCOREWELL(s);
    DISPLAYSELECTION(s);
}

void MainWindow::courseWindow() {
    m_procedures.COURSE2();
    courseWindowClosed(m_state);
}

void MainWindow::viewPhoto(int photo, bool fromMenu) {
    m_state.GRAPHICNUMBER = static_cast<std::int16_t>(photo);
    m_procedures.VIEWGRAPHIC();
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
    if (order < ByCourse || order > ByDate || order == m_state.LISTBYSCORE) return;
    m_state.LISTBYSCORE = static_cast<std::uint8_t>(order);
    changeListOrder(m_state);
}

void MainWindow::alertKey(int keyCode) {
    if (keyCode == InsertKey)
        post(MainControl::ROUNDNEW);
    else if (keyCode == DeleteKey)
        post(MainControl::ROUNDDELETE);
}

// ------------------------------------------------------ the window routines

void MainWindow::setWindowTitle(const QString& title) {
    QMainWindow::setWindowTitle(title);
}

void MainWindow::setListFormat(const ListFormat& format) {
    m_list->setFormat(format);
}

void MainWindow::bindList(BoundList list) {
    m_list->bind(list);
}

void MainWindow::redisplayList() {
    m_list->redisplay();
}

void MainWindow::selectRow(int row) {
    m_list->selectRow(row);
}

int MainWindow::selectedRow() const {
    return m_list->selectedRow();
}

QTabWidget& MainWindow::sheet() const {
    return *m_sheet;
}

void MainWindow::focusList() {
    m_list->setFocus();
}

int MainWindow::tabIndexOfControl(int controlNumber) const {
    const auto page = m_tabPages.find(controlNumber);
    if (page == m_tabPages.end() || !page->second) return -1;
    // Tab 32 + n is nearly always at index n: a load sets the text of every tab.
    const int expected = controlNumber - number(MainControl::ALL);
    if (expected >= 0 && expected < m_sheet->count() && m_sheet->widget(expected) == page->second) return expected;
    return m_sheet->indexOf(page->second);
}

void MainWindow::createCourseTab(int controlNumber) {
    if (tabIndexOfControl(controlNumber) >= 0) return;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TAB%1").arg(controlNumber));
    page->setProperty(ControlNumberProperty, controlNumber);
    page->setProperty(TabTextProperty, QString());
    const QSignalBlocker blocker(m_sheet);
    m_sheet->addPage(page, QString());
    m_tabPages[controlNumber] = page;
}

void MainWindow::destroyCourseTab(int controlNumber) {
    if (controlNumber == number(MainControl::ALL)) return;
    const int index = tabIndexOfControl(controlNumber);
    if (index < 0) return;
    const QSignalBlocker blocker(m_sheet);
    QWidget* page = m_sheet->widget(index);
    m_sheet->removePage(index);
    m_tabPages.erase(controlNumber);
    delete page;
}

void MainWindow::setTabText(int controlNumber, const QString& text) {
    const int index = tabIndexOfControl(controlNumber);
    if (index < 0) return;
    m_sheet->widget(index)->setProperty(TabTextProperty, text);
    m_sheet->renamePage(index, tabCaption(text));
}

QString MainWindow::tabText(int controlNumber) const {
    const int index = tabIndexOfControl(controlNumber);
    return index < 0 ? QString() : m_sheet->widget(index)->property(TabTextProperty).toString();
}

void MainWindow::selectTab(int index) {
    if (index < 1 || index > m_sheet->count()) return;
    const QSignalBlocker blocker(m_sheet);
    m_sheet->setCurrentIndex(index - 1);
}

int MainWindow::selectedTabIndex() const {
    return m_sheet->currentIndex() + 1;
}

void MainWindow::postSheetNewSelection() {
    post(MainControl::SHEET, Event::NewSelection);
}

void MainWindow::postFileNew() {
    // Why the player file could not be opened comes first. Keys rebuilt
    // there let the load run again instead.
    if (!m_explainingOpen) {
        m_explainingOpen = true;
        const bool repaired = explainFailedPlayerFileOpen(m_files);
        if (repaired) OPENSCOREWELL(m_state);
        m_explainingOpen = false;
        if (repaired && m_files.SCOREWELL.isOpen()) return;
    }
    withdrawPosted(MainControl::FILENEW);
    post(MainControl::FILENEW);
}

void MainWindow::replacePlayerFile(const std::function<bool()>& choose) {
    const bool wasOpen = m_files.SCOREWELL.isOpen();
    const QString previous = m_files.SCOREWELLFILE;
    if (!choose()) return;
    OPENSCOREWELL(m_state);
    if (m_files.SCOREWELL.isOpen()) return;
    // The file that was open before is opened again, so the title, the
    // lists and the panel show the file that is really open.
    if (wasOpen) {
        m_files.SCOREWELLFILE = previous;
        OPENSCOREWELL(m_state);
        if (m_files.SCOREWELL.isOpen()) return;
    }
    showNoPlayerFile();
}

void MainWindow::showNoPlayerFile() {
    m_state.ALLQUEUE.clear();
    m_state.TABQUEUE.clear();
    m_state.liveRounds.invalidate();
    ZEROTOTALS(m_state);
    setWindowTitle(QStringLiteral("'Scorewell'").leftJustified(40) + QStringLiteral(" ()"));
    m_list->redisplay();
}

void MainWindow::showNoRound() {
    m_state.GLF.clear();
    m_state.round = RoundStatistics{};
    if (!m_photo->isBuiltin() || m_photo->pictureName() != QLatin1String("flag.gif")) refreshPhoto(QString());
}

void MainWindow::enableNewRound() {
    if (QWidget* button = control(number(MainControl::NEW))) button->setEnabled(true);
    action(MainControl::ROUNDNEW)->setEnabled(true);
}

void MainWindow::enableListBy() {
    for (QAbstractButton* button : m_listBy->buttons())
        button->setEnabled(true);
}

void MainWindow::redisplayWindow() {
    m_panel->refresh();
    if (QAbstractButton* radio = m_listBy->button(m_state.LISTBYSCORE)) radio->setChecked(true);
    m_list->viewport()->update();
}

QSize MainWindow::photoRoom() const {
    const QWidget& panel = *control(number(MainControl::PANEL));
    const int gap = m_units.x(2);
    int bottom = panel.geometry().bottom() + 1;
    for (int button = number(MainControl::IMAGEBUTTON); button <= number(MainControl::ADDBUTTON3); ++button)
        bottom = std::min(bottom, control(button)->y());
    const auto* frame = qobject_cast<const QFrame*>(&panel);
    const int right = panel.geometry().right() + 1 - (frame ? frame->frameWidth() : 0);
    return QSize(std::max(0, right - gap - m_photo->x()), std::max(0, bottom - gap - m_photo->y()));
}

void MainWindow::refreshPhoto(const QString& graphicFile) {
    m_IWIDTH = PhotoWidth;
    m_IHEIGHT = PhotoHeight;
    m_photo->resize(m_units.size(m_IWIDTH, m_IHEIGHT));
    if (FixedText<180>(graphicFile).isBlank())
        m_photo->setBuiltinPicture(QStringLiteral("flag.gif"));
    else
        m_photo->setPictureFile(graphicFile);
    m_photo->setCentred(true);
    // The box takes the size of the picture it shows, within the limits;
    // a file that shows nothing leaves it as it was.
    if (m_photo->hasPicture()) {
        const QSize natural = m_units.units(m_photo->naturalSize());
        m_IWIDTH = natural.width();
        m_IHEIGHT = natural.height();
    }
    m_IWIDTH = std::min(m_IWIDTH, PhotoWidth);
    m_IHEIGHT = std::min(m_IHEIGHT, PhotoHeight);
    if (m_photo->isBuiltin() && m_photo->pictureName() == QLatin1String("flag.gif")) {
        m_IWIDTH = FlagWidth;
        m_IHEIGHT = FlagHeight;
    }
    // The box never reaches past the panel or onto the photo buttons: in
    // a smaller room the photo is reduced to fit, whole.
    const QSize room = photoRoom();
    m_IWIDTH = std::min(m_IWIDTH, room.width() * 4 / m_units.baseWidth());
    m_IHEIGHT = std::min(m_IHEIGHT, room.height() * 8 / m_units.baseHeight());
    m_photo->resize(m_units.size(m_IWIDTH, m_IHEIGHT));
    m_photo->update();
}

} // namespace scorewell
