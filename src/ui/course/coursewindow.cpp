/*
 * Runs the modal window in which golf courses are added, edited and deleted, keeping the course
 * file and the list rows in step. Data moves through one shared buffer, COU:
 * DISPLAYCOURSESELECTION reads the highlighted course into it, the fields edit it in place, and a
 * save writes it out. A new course starts as a placeholder, whose position PENDINGCOURSEADD holds
 * until the course is saved or dropped. Row n of the list stands for entry n of CQUEUE, so
 * redisplayList has to follow a change to the queue. CURRENTCOURSEPOINTER, not a row number,
 * identifies the course on the form, because sorting moves rows.
 */
#include "ui/course/coursewindow.h"

#include "common/picture.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "lists/programstate.h"
#include "messages/messageservice.h"
#include "ui/course/coursedeletionwarnings.h"
#include "ui/course/teeratingswindow.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/picturelineedit.h"
#include "ui/kit/windowplacement.h"
#include "ui/messages/noticewindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace scorewell {

namespace {

// The constructor measures its dialog units with this font before setFont runs, so both take it
// from here; two different fonts would put the controls out of scale with their text.
QFont windowFont() {
    return mappedFont(FontFace::SansSerif, 8);
}

// Names longer than this are not supported: they are cut when the course
// list is next loaded. A longer name already stored is shown whole.
constexpr int TypedNameLength = 30;

// A focus change that selects a field, not one that merely comes back to
// it when the window or a popup returns.
bool selectsField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

CourseWindow::CourseWindow(ProgramState& s, WindowGlobals& globals, HelpService& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_s(s), m_globals(globals), m_help(help), m_units(windowFont()),
      m_exclamation([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("COURSEWINDOW"));
    setWindowTitle(QStringLiteral("Add or Edit Golf Course"));
    setFont(windowFont());
    setFixedSize(m_units.size(314, 240));
    setWindowIcon(builtinIcon(u"ghole.ico"));
    buildControls();

    // With an empty list DISPLAYCOURSESELECTION returns before it disables Save, so the button is
    // switched off here first.
    m_save->setEnabled(false);
    OPENCOURSE();
    highlightRow(0);
    m_c.COURSERECORDCHANGED = 0;
    // The list, not a form field, has the focus on opening: entering a
    // field is what enables Save.
    m_list->setFocus(Qt::OtherFocusReason);
}

// The event filter is what turns entering the field into fieldSelected. The window as parent lets
// hasUnsavedChanges find the field through findChildren.
PictureLineEdit* CourseWindow::entry(const QString& name, QStringView picture, double x, double y,
                                     double width) {
    auto* field = new PictureLineEdit(picture, this);
    field->setObjectName(name);
    m_units.place(*field, x, y, width, 10);
    field->installEventFilter(this);
    return field;
}

void CourseWindow::buildControls() {
    // The fields are bound to this one buffer by reference, so loading another course means
    // refilling COU and calling refreshForm, not binding again.
    CourseRecord& COU = m_s.COU;
    auto text = [this](const QString& name, const QString& content, double x, double y) {
        auto* label = new QLabel(content, this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        label->move(m_units.point(x, y));
        return label;
    };

    // The panel goes first so that the grid lies on top of it.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PANEL1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_units.place(*panel, 5, 57, 255, 113);

    text(QStringLiteral("STRING1"), QStringLiteral("Course:"), 10, 16);
    m_name = entry(QStringLiteral("COU:COURSENAME"), u"s40", 44, 16, 145);
    m_name->bindText(COU.COURSENAME);
    m_name->setAccepts(PictureLineEdit::textAccepts(TypedNameLength));
    // A keystroke the length limit refuses says why.
    connect(m_name, &QLineEdit::inputRejected, this, [this] { m_name->showAccepts(); });
    text(QStringLiteral("STRING4"), QStringLiteral("Par:"), 204, 16);
    entry(QStringLiteral("COU:RATING"), u"n3", 240, 16, 20)
        ->bindDecimal(COU.RATING, CourseParShape.digits, CourseParShape.places);

    text(QStringLiteral("STRING6"), QStringLiteral("Tee:"), 10, 40);
    m_tees = new QComboBox(this);
    m_tees->setObjectName(QStringLiteral("COU:TEES"));
    m_tees->setEditable(true);
    m_tees->setInsertPolicy(QComboBox::NoInsert);
    m_tees->setCompleter(nullptr); // the tee is stored as typed
    m_tees->addItems({QStringLiteral("Blue"), QStringLiteral("White"), QStringLiteral("Red"),
                      QStringLiteral("Gold"), QStringLiteral("Ladies Red"), QStringLiteral("Ladies White"),
                      QStringLiteral("Championship")});
    m_tees->lineEdit()->setMaxLength(30);
    m_tees->view()->setMinimumWidth(m_units.x(120));
    m_units.place(*m_tees, 44, 40, 80, 10);
    // The combo box and its inner line edit are both watched, so the focus event is seen whichever
    // of the two receives it.
    m_tees->installEventFilter(this);
    m_tees->lineEdit()->installEventFilter(this);
    // The tee goes into COU with each keystroke, unlike the picture fields, whose text can still
    // be waiting for commitAll.
    connect(m_tees, &QComboBox::editTextChanged, this,
            [this](const QString& typed) { m_s.COU.TEES = typed; });

    // The tee's ratings and stroke indexes have a window of their own,
    // opened from the room between the tee and the length.
    auto* ratings = new QPushButton(QStringLiteral("Ratings..."), this);
    ratings->setObjectName(QStringLiteral("RATINGSBUTTON"));
    ratings->setToolTip(QStringLiteral("Course Rating, Slope and Stroke Index of this Tee"));
    m_units.place(*ratings, 132, 39, 50, 12);
    connect(ratings, &QPushButton::clicked, this, &CourseWindow::ratingsPressed);

    text(QStringLiteral("STRING5"), QStringLiteral("Length:"), 199, 40);
    entry(QStringLiteral("COU:LENGTH"), u"n5", 232, 40, 28)->bindDecimal(COU.LENGTH, 5, 0);

    for (int n = 1; n <= 9; ++n)
        text(QString(), QString::number(n), 63 + 22 * (n - 1), 67);
    text(QStringLiteral("STRING7"), QStringLiteral("Length:"), 13, 78);
    for (int n = 1; n <= 9; ++n)
        entry(QStringLiteral("COU:LENGTH%1").arg(n), u"n-7", 56 + 22 * (n - 1), 79, 20)
            ->bindWhole(COU.HOLELENGTH[static_cast<std::size_t>(n - 1)]);
    text(QStringLiteral("STRING8"), QStringLiteral("Par:"), 13, 97);
    // The row captioned Par is the one stored in HAND; the course's total par is in RATING.
    for (int n = 1; n <= 9; ++n)
        entry(QStringLiteral("COU:HAND%1").arg(n), u"n3", 56 + 22 * (n - 1), 97, 20)
            ->bindWhole(COU.HAND[static_cast<std::size_t>(n - 1)]);
    for (int n = 10; n <= 18; ++n)
        text(QString(), QString::number(n), 61 + 22 * (n - 10), 127);
    text(QStringLiteral("STRING9"), QStringLiteral("Length:"), 13, 137);
    // The second nine starts again at the left edge but goes on in the same arrays: hole 10 stands
    // at x = 56 and uses index 9, hole 18 at x = 232 and uses index 17.
    for (int n = 10; n <= 18; ++n)
        entry(QStringLiteral("COU:LENGTH%1").arg(n), u"n-7", 56 + 22 * (n - 10), 137, 20)
            ->bindWhole(COU.HOLELENGTH[static_cast<std::size_t>(n - 1)]);
    text(QStringLiteral("STRING10"), QStringLiteral("Par:"), 13, 153);
    for (int n = 10; n <= 18; ++n)
        entry(QStringLiteral("COU:HAND%1").arg(n), u"n3", 56 + 22 * (n - 10), 153, 20)
            ->bindWhole(COU.HAND[static_cast<std::size_t>(n - 1)]);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("COURSELIST"));
    m_list->setToolTip(QStringLiteral("Course Names"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Course Name"), QStringLiteral("Tee")});
    m_list->setRootIsDecorated(false);
    m_list->setIndentation(0);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setColumnWidth(0, m_units.x(145));
    m_list->setColumnWidth(1, m_units.x(40));
    m_units.place(*m_list, 5, 178, 255, 55);
    // Watched for the Insert and Delete keys only; eventFilter leaves out the list's own focus
    // events, so entering the list does not enable Save.
    m_list->installEventFilter(this);
    // Handled once the list has finished its own move, so the handler may
    // rebuild the rows.
    connect(
        m_list, &QTreeWidget::currentItemChanged, this, [this] { highlightMoved(); }, Qt::QueuedConnection);

    auto button = [this](const QString& name, const QString& caption, QStringView icon, const QString& tip,
                         double y, void (CourseWindow::*pressed)()) {
        auto* push = new QToolButton(this);
        push->setObjectName(name);
        push->setText(caption);
        push->setIcon(builtinIcon(icon));
        push->setIconSize(QSize(24, 24));
        push->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        push->setToolTip(tip);
        // A QToolButton by default takes the focus from Tab but not from a click. With StrongFocus
        // a click also takes it away from the field being edited.
        push->setFocusPolicy(Qt::StrongFocus);
        m_units.place(*push, 272, y, 33, 37);
        connect(push, &QToolButton::clicked, this, pressed);
        return push;
    };
    m_new = button(QStringLiteral("COURSEADD"), QStringLiteral("New"), u"aghole.ICO",
                   QStringLiteral("Add New Course"), 16, &CourseWindow::newPressed);
    m_save = button(QStringLiteral("COURSESAVE"), QStringLiteral("Save"), u"save.ICO",
                    QStringLiteral("Save Course"), 61, &CourseWindow::savePressed);
    m_delete = button(QStringLiteral("COURSEDELETE"), QStringLiteral("Delete"), u"cancel.ICO",
                      QStringLiteral("Delete Course"), 106, &CourseWindow::deletePressed);
    button(QStringLiteral("CANCEL"), QStringLiteral("Exit"), u"check3.ICO", QStringLiteral("Exit"), 151,
           &CourseWindow::exitPressed);
    button(QStringLiteral("HELPCOURSE"), QStringLiteral("Help"), u"Help4.ICO", QStringLiteral("Help"), 196,
           &CourseWindow::helpPressed);
}

// --- routines

void CourseWindow::OPENCOURSE() {
    m_new->setEnabled(true);
    // The buffer is emptied and shown before the list is read, so with no courses the form opens
    // blank instead of showing what COU held before.
    m_s.COU.clear();
    refreshForm();
    redisplayList();
    highlightRow(0);
    DISPLAYCOURSESELECTION();
}

// Loads the highlighted course into COU and shows it, choosing the first row when none is
// highlighted. It replaces whatever the form held, so callers save or drop that first.
void CourseWindow::DISPLAYCOURSESELECTION() {
    if (m_s.lists.CQUEUE.empty()) return; // the form keeps what it shows
    int row = highlightedRow();
    if (row < 0) {
        row = 0;
        highlightRow(row);
    }
    m_c.CURRENTCOURSEPOINTER = m_s.lists.CQUEUE.at(row).POINTER;
    m_s.files.COURSE.get(m_c.CURRENTCOURSEPOINTER);
    refreshForm();
    m_c.COURSERECORDCHANGED = 0;
    // The form now matches the file. Save comes back through fieldSelected as soon as a field is
    // entered.
    m_save->setEnabled(false);
}

void CourseWindow::ADDCOURSERECORD() {
    // The namespace is spelled out because the plain name would find this method itself; the free
    // function does the work on the file and the queue.
    if (!scorewell::ADDCOURSERECORD(m_s, m_c)) return;
    m_new->setEnabled(false);
    redisplayList();
    // The placeholder is taken to be the last entry of the queue, which holds as long as nothing
    // sorts the queue between the add and this line.
    highlightRow(m_s.lists.CQUEUE.records() - 1);
    // Entering the name field runs fieldSelected, but the DISPLAYCOURSESELECTION below resets the
    // changed flag and Save again. That is why newPressed calls fieldSelected once more at its
    // end.
    m_name->setFocus(Qt::OtherFocusReason);
    DISPLAYCOURSESELECTION(); // reads the placeholder back: an empty course with par 72
}

// Returns false, with the list and the New button left as they were, when the course is not saved.
// Both callers set PENDINGCOURSEADD to 0 beforehand and put it back if a new course fails to save.
bool CourseWindow::SAVECOURSERECORD() {
    m_exclamation();
    if (!scorewell::SAVECOURSERECORD(m_s, m_c)) return false;
    m_new->setEnabled(true);
    redisplayList();
    SELECTCURRENTCOURSEENTRY();
    return true;
}

// Leaving the window calls this whether or not a placeholder is pending; when the free function
// returns false, the list and the New button stay untouched.
void CourseWindow::DELETEPENDINGCOURSEADD() {
    if (!scorewell::DELETEPENDINGCOURSEADD(m_s, m_c)) return;
    m_new->setEnabled(true);
    redisplayList();
}

// The saved course is highlighted, wherever the save moved it.
void CourseWindow::SELECTCURRENTCOURSEENTRY() {
    // If the course is no longer in the queue, the highlight stays where it is.
    if (const int row = rowOf(m_c.CURRENTCOURSEPOINTER); row >= 0) highlightRow(row);
}

// --- events

void CourseWindow::fieldSelected() {
    if (!m_s.lists.CQUEUE.empty()) {
        m_save->setEnabled(true);
        m_c.COURSERECORDCHANGED = 1;
        return;
    }
    // Several focus changes can arrive before the timer fires; the flag keeps them to a single
    // notice.
    if (m_noticePending) return;
    // Shown once the focus change is over: a window opening inside it
    // would take the focus away half-way.
    m_noticePending = true;
    QTimer::singleShot(0, this, [this] {
        m_noticePending = false;
        PRESSADD(this);
    });
}

// Moving the highlight saves or drops the course on the form, then shows the one moved to. Calls
// are queued, so after a quick move from A through B to C the first call already handles C, and
// the second finds the target current and returns.
void CourseWindow::highlightMoved() {
    const int row = highlightedRow();
    if (row < 0 || row >= m_s.lists.CQUEUE.records()) return;
    // The position is kept rather than the row, because the save or the removal below rebuilds the
    // list and can shift the rows.
    const RecordPosition target = m_s.lists.CQUEUE.at(row).POINTER;
    if (target == m_c.CURRENTCOURSEPOINTER) return;
    // A field holding what it cannot store keeps the form where it is.
    if (!PictureLineEdit::commitAll(*this)) {
        SELECTCURRENTCOURSEENTRY();
        return;
    }

    const std::int32_t placeholder = m_c.PENDINGCOURSEADD;
    if (placeholder != 0) {
        // A new course is kept only if it has a name. Without one the placeholder is removed and
        // the flag cleared, so the save below is skipped.
        if (!m_s.COU.COURSENAME.isBlank()) {
            m_c.PENDINGCOURSEADD = 0; // saved below
            m_c.COURSERECORDCHANGED = 1;
        } else {
            DELETEPENDINGCOURSEADD();
            m_c.COURSERECORDCHANGED = 0;
        }
    }
    if (m_c.COURSERECORDCHANGED == 1 && !SAVECOURSERECORD() && placeholder != 0) {
        // The new course could not be saved; its placeholder goes.
        m_c.PENDINGCOURSEADD = placeholder;
        DELETEPENDINGCOURSEADD();
    }
    // The target's row is looked up afresh: if a placeholder above it was removed, a course that
    // stood on row 5 is now on row 4.
    highlightRow(rowOf(target));
    DISPLAYCOURSESELECTION();
}

void CourseWindow::newPressed() {
    if (!m_new->isEnabled()) return; // the Insert key while a new course is pending
    CourseRecord& COU = m_s.COU;
    COU.clear();
    // The defaults are set before the add because that call takes the snapshot m_shown. Set
    // afterwards, they would count as unsaved changes to a course nobody has touched.
    COU.SLOPE = Decimal(113);
    COU.RATING = Decimal(72);
    ADDCOURSERECORD();
    // Still 0 means that no placeholder was added, so there is no new course to make current.
    if (m_c.PENDINGCOURSEADD == 0) return;
    m_c.CURRENTCOURSEPOINTER = m_c.PENDINGCOURSEADD;
    m_name->setFocus(Qt::OtherFocusReason);
    fieldSelected(); // also when the name field had the focus already
}

void CourseWindow::ratingsPressed() {
    // Like entering a field: with no course it explains how to add one.
    fieldSelected();
    if (m_s.lists.CQUEUE.empty()) return;
    // The ratings window edits a copy, and on OK only the rating fields come back, so the name,
    // tee and lengths in COU stay as typed. The file changes with the next save; until then the
    // comparison with m_shown reports the difference.
    TeeRatingsWindow window(m_s.COU, this);
    centreOnScreen(window);
    if (window.exec() == QDialog::Accepted) copyTeeRatings(window.course(), m_s.COU);
}

// The button helper takes methods that return nothing; the result of saveForm matters to mayLeave,
// not here.
void CourseWindow::savePressed() {
    saveForm();
}

// Fields are committed first, because the test for a blank name and the save itself read COU, not
// the text on the screen. False means the form is still unsaved, which also keeps the window open
// when mayLeave asked.
bool CourseWindow::saveForm() {
    if (!PictureLineEdit::commitAll(*this)) return false;
    if (m_s.lists.CQUEUE.empty()) {
        PRESSADD(this); // nothing to save
        return false;
    }
    // A new course without a name is dropped instead of saved. This counts as success, so
    // answering Yes on leaving still closes the window.
    if (m_c.PENDINGCOURSEADD != 0 && m_s.COU.COURSENAME.isBlank()) {
        DELETEPENDINGCOURSEADD();
        showFirstCourse();
        return true;
    }
    // Remembered so that a failed save can make the course pending again; otherwise its
    // placeholder would stay in the list when the window is left.
    const std::int32_t placeholder = m_c.PENDINGCOURSEADD;
    m_c.PENDINGCOURSEADD = 0;
    if (!SAVECOURSERECORD()) {
        // The form keeps the course, so the save can be tried again.
        m_c.PENDINGCOURSEADD = placeholder;
        return false;
    }
    m_c.COURSERECORDCHANGED = 0;
    // Done before DISPLAYCOURSESELECTION disables Save, since Qt passes the focus on from a widget
    // that is disabled while holding it. The list is a place where arriving focus does not mark
    // the course as changed.
    m_list->setFocus(Qt::OtherFocusReason);
    // A changed name can alter the order, so the rows are built again and the course is found by
    // its position.
    m_s.lists.CQUEUE.sort();
    redisplayList();
    SELECTCURRENTCOURSEENTRY();
    DISPLAYCOURSESELECTION();
    return true;
}

void CourseWindow::deletePressed() {
    if (m_s.lists.CQUEUE.empty()) return; // no course to delete
    // An unsaved new course goes without either question, since only its placeholder is removed.
    if (m_c.PENDINGCOURSEADD != 0) {
        DELETEPENDINGCOURSEADD();
        showFirstCourse();
        return;
    }
    // Guards against a current position that no longer belongs to a listed course, for which there
    // would be nothing to delete.
    if (rowOf(m_c.CURRENTCOURSEPOINTER) < 0) return;
    std::uint8_t CDELETE = 0;
    DELETECOURSEWARNING(this, m_globals, CDELETE);
    if (CDELETE != 1) return;
    std::uint8_t RCNDELETE = 0;
    DELETEROUNDSNOCOURSEWARNING(this, m_globals, RCNDELETE);
    // Both questions must be confirmed; up to this line neither the file nor the queue has been
    // touched.
    if (RCNDELETE != 1) return;
    if (!deleteCourseRecord(m_s, m_c.CURRENTCOURSEPOINTER)) return;
    m_s.lists.CQUEUE.sort();
    redisplayList();
    highlightRow(0);
    DISPLAYCOURSESELECTION(); // with no course left, the form keeps the deleted one
}

// After Yes the placeholder is already saved or dropped and the second step finds none; after No,
// this is where it goes. accept() does not pass through reject(), so the question is asked once.
void CourseWindow::exitPressed() {
    if (!mayLeave()) return;
    DELETEPENDINGCOURSEADD();
    accept();
}

// QDialog sends both Escape and the close box here. Returning without calling the base class keeps
// the window open.
void CourseWindow::reject() {
    if (!mayLeave()) return;
    DELETEPENDINGCOURSEADD();
    QDialog::reject();
}

void CourseWindow::helpPressed() {
    m_help.showTopic(courseWindowHelpTopic());
}

bool CourseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched != m_list) {
        if (selectsField(static_cast<QFocusEvent*>(event)->reason())) fieldSelected();
    } else if (event->type() == QEvent::KeyPress && watched == m_list) {
        // The list reports these two keys to the window, as presses of New and Delete.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
            // The press is put off until the key event is over, because the handlers rebuild the
            // rows and can open modal windows. Returning true keeps the list from acting on the
            // key as well.
            QTimer::singleShot(
                0, this, key == Qt::Key_Insert ? &CourseWindow::newPressed : &CourseWindow::deletePressed);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- helpers

void CourseWindow::showFirstCourse() {
    highlightRow(0);
    DISPLAYCOURSESELECTION();
}

void CourseWindow::refreshForm() {
    // QLineEdit cuts its text to the maximum length, so the limit is widened before the name is
    // filled in. Afterwards a stored name of 35 characters gets a limit of 35, and one of 12 gets
    // 30.
    m_name->setMaxLength(FixedText<40>::width); // shown whole, then limited
    PictureLineEdit::refreshAll(*this);
    m_name->setMaxLength(std::max<int>(TypedNameLength, static_cast<int>(m_name->text().size())));
    // Without the blocker, setEditText would fire editTextChanged and write the displayed text
    // back into COU.TEES.
    const QSignalBlocker blocker(m_tees);
    m_tees->setEditText(m_s.COU.TEES.str());
    // Taken last, as the state that hasUnsavedChanges compares with.
    m_shown = m_s.COU;
}

bool CourseWindow::hasUnsavedChanges() const {
    // With no course in the list, what is typed belongs to no course.
    if (m_s.lists.CQUEUE.empty()) return false;
    // Text still in a field, or refused by it, has not reached COU, so comparing the records alone
    // would miss it.
    for (const PictureLineEdit* field : findChildren<PictureLineEdit*>())
        if (field->isModified() || field->isRefused()) return true;
    return !(m_s.COU == m_shown);
}

// A new course left untouched equals m_shown and goes without a question.
bool CourseWindow::mayLeave() {
    if (!hasUnsavedChanges()) return true;
    MessageRequest box;
    box.text = QStringLiteral("Save the changes to this course?");
    box.title = windowTitle();
    box.icon = MessageIcon::Question;
    box.buttons = ButtonYes | ButtonNo | ButtonCancel;
    box.defaultButton = ButtonYes;
    switch (m_s.files.messages.message(box)) {
    case ButtonYes:
        // A refused field or a failed save returns false, and the window stays open with the input
        // intact.
        return saveForm();
    case ButtonNo:
        return true;
    default:
        return false;
    }
}

// Rebuilds the rows from CQUEUE with the list's signals blocked, so clearing and refilling do not
// start highlightMoved.
void CourseWindow::redisplayList() {
    const Picture name(u"s50");
    const Picture tee(u"s40");
    const int row = highlightedRow();
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    for (const CourseEntry& e : m_s.lists.CQUEUE)
        items << new QTreeWidgetItem(QStringList{name.format(e.COURSENAME.str()), tee.format(e.TEES.str())});
    m_list->addTopLevelItems(items);
    // This keeps the row number, not the course: with row 4 highlighted and four courses left, it
    // becomes row 3. Callers that need a certain course highlight it afterwards.
    highlightRow(std::min(row, m_s.lists.CQUEUE.records() - 1));
}

// A row out of range is ignored, so the -1 from rowOf or from an empty list can be passed in.
void CourseWindow::highlightRow(int row) {
    if (row < 0 || row >= m_list->topLevelItemCount()) return;
    // Blockers may nest: this one restores the state it found, so signals stay blocked when
    // redisplayList is the caller.
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

int CourseWindow::highlightedRow() const {
    QTreeWidgetItem* current = m_list->currentItem();
    return current ? m_list->indexOfTopLevelItem(current) : -1;
}

int CourseWindow::rowOf(RecordPosition position) const {
    for (int row = 0; row < m_s.lists.CQUEUE.records(); ++row)
        if (m_s.lists.CQUEUE.at(row).POINTER == position) return row;
    return -1;
}

// Returns only when the window is closed, so the references it is given need to last no longer
// than this call.
void COURSE2(ProgramState& s, WindowGlobals& globals, HelpService& help, QWidget* parent) {
    CourseWindow window(s, globals, help, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell
