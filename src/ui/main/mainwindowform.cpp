/*
 * Builds the main window's menus and form, and turns clicks and selections on them into dispatch()
 * calls carrying a control number and an event. buildMenus() fills m_actions, while buildForm()
 * fills m_controls, m_tabPages and the statistics panel. control(), action(), placeControl() and
 * designPlacements() then work from those tables, so they are useful only after the building is
 * done. Positions are kept in design units and turned into pixels by m_units. The handicap index
 * follows a path of its own: the first paint, or a panel refresh that finds the index out of date,
 * queues updateHandicapIndex() on the event loop.
 */
#include "ui/main/mainwindow.h"

#include "gui/builtinresources.h"
#include "lists/alltab.h"
#include "lists/currentindex.h"
#include "ui/main/handicaprecordwindow.h"
#include "ui/main/photobox.h"
#include "ui/main/roundlistbox.h"
#include "ui/main/sheettabbar.h"
#include "ui/main/statisticspanel.h"
#include "ui/messages/publisher.h"
#include "ui/trends/trendswindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// The form of the main window: its menus and controls, each with its
// control number and design placement, and how they are found and placed.

namespace scorewell {

// Registers the new action in m_actions under its control, which is what action() searches. The
// lambda holds the control by value, so the choice still reaches dispatch() with the right number
// long after this call has returned.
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
    // A null name marks a separator and is tested first, so the other fields of such an entry are
    // not read.
    auto items = [&](QMenu& m, std::initializer_list<Item> list) {
        for (const Item& i : list) {
            if (i.name == nullptr)
                m.addSeparator();
            else
                addMenuItem(m, i.control, i.name, QString::fromUtf8(i.caption));
        }
    };
    // FILEEXIT only fills the control field here; the null name keeps this entry from becoming a
    // second Exit item.
    const Item separator{MainControl::FILEEXIT, nullptr, nullptr};

    QMenu* file = menu("FILE", "&File");
    items(*file, {{MainControl::FILENEW, "FILENEW", "&New Player File..."},
                  {MainControl::FILEOPEN, "FILEOPEN", "&Open Existing Player File ..."},
                  {MainControl::FILESAVEAS, "FILESAVEAS", "&Save Player File As ..."},
                  {MainControl::FILERESTORE, "FILERESTORE", "&Restore from Backup..."},
                  separator,
                  {MainControl::FILEEXIT, "FILEEXIT", "E&xit"}});

    QMenu* course = menu("COURSEMENU", "&Course");
    items(*course, {{MainControl::COURSE, "COURSE", "Edit/Add Course"}});

    QMenu* round = menu("ROUND", "&Round");
    items(*round, {{MainControl::ROUNDNEW, "ROUNDNEW", "&New\tCtrl N"},
                   {MainControl::EDIT, "EDIT", "Edit Round"},
                   {MainControl::ROUNDDELETE, "ROUNDDELETE", "&Delete\tCtrl D"}});
    // The text after the tab in a caption is only displayed; the key works because of
    // setShortcut(). action() returns null for a control that has no item yet, so these lines have
    // to follow the items() call that adds both.
    action(MainControl::ROUNDNEW)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    action(MainControl::ROUNDDELETE)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    QMenu* reports = menu("REPORTSMENU", "&Reports");
    items(*reports,
          {{MainControl::COURSEREPORT, "COURSEREPORT", "Print Rounds by Course"},
           {MainControl::DATEREPORT, "DATEREPORT", "Print Rounds by Date"},
           {MainControl::SCOREREPORT, "SCOREREPORT", "Print Rounds by Score"},
           separator,
           {MainControl::ROUNDREPORT, "ROUNDREPORT", "Print Selected Round Data"},
           separator,
           {MainControl::TOTALSREPORT, "TOTALSREPORT", "Print Totals"},
           separator,
           {MainControl::COURSELISTREPORT, "COURSELISTREPORT", "Print Course List"},
           {MainControl::COURSEONLYREPORT, "COURSEONLYREPORT", "Print Selected Course"},
           {MainControl::SCORECARDREPORT, "SCORECARDREPORT", "Print Score Card for Course"},
           separator,
           {MainControl::ROUNDCARDREPORT, "ROUNDCARDREPORT", "Print Round Card"},
           {MainControl::SCORECARDSIREPORT, "SCORECARDSIREPORT", "Print Score Card with Stroke Index"}});
    // Beyond the printed reports: the game over time, for the selected tab.
    reports->addSeparator();
    // Trends has no MainControl number: it is not entered in m_actions, cannot be found through
    // action(), and is connected directly instead of through dispatch().
    QAction* trends = reports->addAction(QStringLiteral("&Trends...\tCtrl T"));
    trends->setObjectName(QStringLiteral("TRENDS"));
    trends->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(trends, &QAction::triggered, this, [this] {
        // Since this bypasses dispatch(), it does its own checks: nothing opens while m_leaving is
        // set, while m_handlerDepth is above zero or while a modal window is up. The shortcut
        // triggers the same action and so meets the same checks.
        if (!m_leaving && m_handlerDepth == 0 && !QApplication::activeModalWidget()) TRENDS(*this);
    });
    QAction* handicapRecord = reports->addAction(QStringLiteral("&Handicap Record..."));
    handicapRecord->setObjectName(QStringLiteral("HANDICAPRECORD"));
    // Connected directly like Trends, and held back by the same three conditions.
    connect(handicapRecord, &QAction::triggered, this, [this] {
        if (!m_leaving && m_handlerDepth == 0 && !QApplication::activeModalWidget()) HANDICAPRECORD(*this);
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
    // This caption is put together at run time from the publisher's name, so it cannot go in the
    // Item list, which holds plain character pointers. A direct addMenuItem() call registers it
    // just the same.
    addMenuItem(*help, MainControl::VENDORSITE, "VENDORSITE",
                QStringLiteral("&Go to ") + Publisher::name() + QStringLiteral("..."));
    help->addSeparator();
    addMenuItem(*help, MainControl::HELPABOUT, "HELPABOUT", QStringLiteral("&About Scorewell ..."));
}

// Callers pass 0 as the number inside the placement; it is overwritten here so that the entry and
// its design cannot disagree. The widget may be null for a control that has a number and a place
// but nothing on screen.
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
    // Placed before the icon is sized, because the icon side is worked out from the button's
    // height in pixels.
    m_units.place(*button, x, 20, 33, 37);
    const int textHeight = QFontMetrics(button->font()).height();
    // The icon gets the height left over by the caption and 12 pixels of margin, held between 12
    // and 32. With a 15 pixel font, a button 40 high gives 40 - 15 - 12 = 13, while one 60 high
    // gives 33, which is cut to 32.
    const int side = std::clamp(button->height() - textHeight - 12, 12, 32);
    button->setIconSize(QSize(side, side));
    connect(button, &QToolButton::clicked, this, [this, control] { dispatch(control, Event::Accepted); });
    addControl(number(control), button, {0, x, 20, 33, 37});
    return button;
}

// Adds the pair of buttons for one photo, counted from 1: a captioned one to view it and a small
// one below to add or edit it.
void MainWindow::addPhotoButtons(int photo, double x) {
    // Relies on the enum numbering the view and add buttons alternately from IMAGEBUTTON. Photo 1
    // takes offsets 0 and 1, photo 3 takes 4 and 5. Inserting another control among them would
    // make these casts name the wrong control, and would also upset photoRoom(), which walks the
    // same range.
    const auto view = static_cast<MainControl>(number(MainControl::IMAGEBUTTON) + 2 * (photo - 1));
    const auto add = static_cast<MainControl>(number(view) + 1);
    const QString suffix = photo == 1 ? QString() : QString::number(photo);

    auto* viewButton = new QPushButton(QStringLiteral("Photo #%1").arg(photo), m_form);
    viewButton->setObjectName(QStringLiteral("IMAGEBUTTON") + suffix);
    viewButton->setToolTip(QStringLiteral("View Full Size Photograph #%1").arg(photo));
    viewButton->setAutoDefault(false);
    const QFontMetrics metrics(viewButton->font());
    // The width follows the caption in the current font, so the text is not cut off. The size is
    // therefore left out of the registered placement, and placeControl() only moves the button.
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

// Creates the widgets and registers each with its design placement. The order matters in places:
// some steps measure, look up or signal through what earlier ones have set up.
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
    // Connected after the first tab is added: QTabWidget emits currentChanged when its first page
    // becomes current, and that would otherwise dispatch a selection while the form is still half
    // built.
    connect(m_sheet, &QTabWidget::currentChanged, this,
            [this] { dispatch(MainControl::SHEET, Event::NewSelection); });
    addControl(number(MainControl::SHEET), m_sheet, {0, 3, 3, 417, 245});

    m_panel = std::make_unique<StatisticsPanel>(*m_form, m_state, m_units);
    // The panel gets the last index found at once and never waits for a new one. If
    // statistics.passes has moved on since that index was worked out, one update is queued;
    // m_indexQueued keeps repeated calls from queueing more. Before the first paint nothing is
    // queued here, as eventFilter() sees to that first update.
    m_panel->showIndexFrom([this] {
        if (m_indexPass != m_state.statistics.passes && !m_indexQueued && m_formPainted) {
            m_indexQueued = true;
            QTimer::singleShot(0, this, &MainWindow::updateHandicapIndex);
        }
        return m_index;
    });
    m_form->installEventFilter(this);

    m_photo = new PhotoBox(m_form);
    m_photo->setObjectName(QStringLiteral("GHOLE"));
    m_photo->setBuiltinPicture(QStringLiteral("flag.gif"));
    // naturalSize() depends on the picture, so the flag is set first. No size is registered, since
    // refreshPhoto() changes it with the photo shown.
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
    // Registered with a null widget so that its placement still appears in designPlacements().
    // control() returns null for this number.
    addControl(number(MainControl::LISTBYSCORE), nullptr, {0, 12, 231, std::nullopt, std::nullopt});
    const struct {
        MainControl control;
        const char* name;
        const char* caption;
        double x;
    } radios[] = {{MainControl::LBCOURSE, "LBCOURSE", "Course", 57},
                  {MainControl::LBSCORE, "LBSCORE", "Score", 107},
                  {MainControl::LBDATE, "LBDATE", "Date", 157}};
    // Button ids count up from ByCourse in the order of the rows above, and redisplayWindow()
    // finds the button to check by the LISTBYSCORE value. Reordering the rows would change which
    // id each caption stands for.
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
    // Needs LISTBY and LBCOURSE registered and already adjusted to their final size, as it looks
    // both up by number and measures them.
    alignListByPrompt();
    // idClicked comes from clicks and not from setChecked(), so redisplayWindow() can check a
    // radio button without dispatching another list order.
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

// Joins the form's own placements with the panel's and sorts them by control number, so the result
// does not depend on the order of creation.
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

void MainWindow::alignListByPrompt() {
    // "List By:" reads on the line of its buttons' captions, which are
    // centred in the taller buttons.
    QWidget* prompt = control(number(MainControl::LISTBY));
    const QWidget* button = control(number(MainControl::LBCOURSE));
    // Only the height on the form changes. With the button's centre at y 300 and a prompt 16
    // pixels high, the prompt's top goes to 300 - 8 = 292.
    prompt->move(prompt->x(), button->geometry().center().y() - prompt->height() / 2);
}

// Applies one placement, looking among the form's own controls first and handing a number not
// found there to the panel.
void MainWindow::placeControl(const ControlPlacement& placement) {
    for (const Control& control : m_controls) {
        if (control.number != placement.number) continue;
        // A control without a widget is known but has nothing to move, so the search ends here
        // instead of going on to the panel.
        if (!control.widget) return;
        // Both width and height must be given for a resize; with either missing, the control keeps
        // its present size and is only moved.
        if (placement.width && placement.height)
            m_units.place(*control.widget, placement.x, placement.y, *placement.width, *placement.height);
        else
            m_units.move(*control.widget, placement.x, placement.y);
        return;
    }
    m_panel->place(placement);
}

// Searches the form's controls, then the panel's, then the tab pages, which come and go with the
// courses. Callers must allow for null: the number may be unknown, or belong to an entry without a
// widget.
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

} // namespace scorewell

namespace scorewell {

// Working the index out reads every round, so it waits for the window's
// first paint. While a report or a File command has a data file closed, the
// index stays as last found: reading it then would only report the closed
// file.
void MainWindow::updateHandicapIndex() {
    // Cleared before the early return below, so that a later panel refresh can queue another try.
    // That return also leaves m_indexPass alone, which keeps the index marked as out of date.
    m_indexQueued = false;
    if (!m_files.COURSE.isOpen() || !m_files.SCOREWELL.isOpen()) return;
    m_index = currentIndexKeepingBuffers(m_state);
    // Recorded before the refresh, because the panel may ask for the index again while refreshing;
    // with the pass already matching, that request does not queue another update.
    m_indexPass = m_state.statistics.passes;
    m_panel->refresh();
}

// Watches the form for its first paint only. The update is queued, not run here, so the window is
// drawn before the rounds are read, and the event is passed on so that the paint still takes
// place.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_form && event->type() == QEvent::Paint && !m_formPainted) {
        m_formPainted = true;
        // Set by hand because this call goes round the panel's index callback; a request made
        // during the same paint then finds an update already waiting.
        m_indexQueued = true;
        QTimer::singleShot(0, this, &MainWindow::updateHandicapIndex);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace scorewell
