/*
 * Lists the courses of CQUEUE in a modal dialog and hands the highlighted one to a callback.
 * Buttons, Return and double-click all go through post(), which checks the row, sets m_acting and
 * queues the work on a zero timer. From there okay() reads the course record and runs the
 * callback, and done() closes the window afterwards. Rows match CQUEUE records by position, so the
 * queue must keep its order while the window is open.
 */
#include "ui/round/choosecoursewindow.h"

#include "common/picture.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "lists/programstate.h"
#include "messages/checkerror.h"
#include "messages/messageservice.h"
#include "ui/kit/dialogunits.h"
#include "ui/round/iconbutton.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace scorewell {

namespace {

// A button that acts when it is clicked and also when it merely receives the
// focus. Focus coming back with its window (after another window closed) is
// not an event of the button.
class AnyEventButton final : public IconButton {
public:
    // A mouse press can reach `act` twice, first through the focus it brings and then through the
    // click, so `act` must tolerate being repeated. Here post() and sayThereAreNoCourses() do so
    // with their flags.
    AnyEventButton(const QString& caption, QStringView iconName, const QString& toolTip, const QFont& font,
                   QWidget* parent, std::function<void()> act)
        : IconButton(caption, iconName, toolTip, font, parent), m_act(std::move(act)) {
        connect(this, &QToolButton::clicked, this, [this] { m_act(); });
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        IconButton::focusInEvent(event);
        // A closing popup that returns the focus is left out too, for the same reason as a
        // returning window: the user did not go to the button.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            m_act();
    }

private:
    std::function<void()> m_act;
};

} // namespace

ChooseCourseWindow::ChooseCourseWindow(ProgramState& s, const QString& procedure, Chosen chosen,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_state(s), m_chosen(std::move(chosen)) {
    setObjectName(procedure);
    setWindowTitle(QStringLiteral("Choose Golf Course"));
    setWindowIcon(builtinIcon(u"ghole.ico"));
    // The font comes before DialogUnits, which is built from it; every size and position below
    // depends on that order.
    setFont(mappedFont(FontFace::SansSerif, 8));
    setModal(true);
    const DialogUnits units(font());
    setFixedSize(units.size(260, 125));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("CHOOSECOURSELIST"));
    m_list->setToolTip(QStringLiteral("Course Names"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({QStringLiteral("Course Name"), QStringLiteral("Tee")});
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setColumnWidth(0, units.x(145));
    m_list->setColumnWidth(1, units.x(40));
    units.place(*m_list, 5, 5, 250, 65);

    const Picture name(u"s50");
    const Picture tees(u"s40");
    // One row per record, in queue order and unsorted, because okay() uses the row number as the
    // index into CQUEUE.
    for (const CourseEntry& entry : s.lists.CQUEUE) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, name.format(entry.COURSENAME.str()));
        row->setText(1, tees.format(entry.TEES.str()));
    }
    // With a current row from the start, Okay works at once. An empty list has none, and
    // rowHighlighted() is then false.
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));

    auto* okay = new AnyEventButton(QStringLiteral("Okay"), u"check3.ICO", QStringLiteral("Okay"), font(),
                                    this, [this] { post(Control::Okay); });
    okay->setObjectName(QStringLiteral("OKAY"));
    units.place(*okay, 80, 80, 33, 37);

    auto* cancel = new AnyEventButton(QStringLiteral("Exit"), u"cancel4.ICO", QStringLiteral("Cancel"),
                                      font(), this, [this] { post(Control::Cancel); });
    cancel->setObjectName(QStringLiteral("CANCEL"));
    units.place(*cancel, 140, 80, 33, 37);

    // Return in the list and a double-click on a row choose, as Okay does.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { post(Control::Okay); });
    // Key_Return is the main key and Key_Enter the keypad's. The widget context limits both to the
    // list, so that Return on the Exit button still presses Exit.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* choose = new QShortcut(QKeySequence(key), m_list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(choose, &QShortcut::activated, this, [this] { post(Control::Okay); });
    }

    // The opening focus belongs in the list, since a button takes arriving focus as a press.
    m_list->setFocus(Qt::OtherFocusReason);
}

bool ChooseCourseWindow::rowHighlighted() const {
    // Without a current item the index is -1, which the lower bound rejects; the upper bound keeps
    // the row usable as an index into CQUEUE.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return row >= 0 && row < m_state.lists.CQUEUE.records();
}

void ChooseCourseWindow::post(Control control) {
    if (m_acting) return;
    // Only Okay needs a row; Exit passes with an empty list as well. Returning here leaves
    // m_acting unset, so the golfer can try again.
    if (control == Control::Okay && !rowHighlighted()) {
        if (m_state.lists.CQUEUE.empty()) sayThereAreNoCourses();
        return;
    }
    // Set before the timer runs and not reset, so the click that follows a focus change finds the
    // request already taken.
    m_acting = true;
    // Handled by the window's own loop, not inside the click or focus change
    // that asked for it.
    QTimer::singleShot(0, this, [this, control] {
        if (control == Control::Okay) okay();
        // Accepted says only that Okay was asked for: okay() may have returned early without
        // calling m_chosen.
        done(control == Control::Okay ? Accepted : Rejected);
    });
}

void ChooseCourseWindow::sayThereAreNoCourses() {
    // m_telling stays set until message() returns, so the focus and the click of one mouse press
    // bring up one box, not two.
    if (m_telling) return;
    m_telling = true;
    QTimer::singleShot(0, this, [this] {
        MessageRequest box;
        box.text = QStringLiteral(
            "There are no golf courses to choose from. Please enter one using the Course button.");
        box.title = windowTitle();
        box.icon = MessageIcon::Exclamation;
        m_state.files.messages.message(box);
        m_telling = false;
    });
}

void ChooseCourseWindow::okay() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // A copy of its own, so the entry passed on does not depend on the queue while the callback
    // runs.
    const CourseEntry chosen = m_state.lists.CQUEUE.at(row);
    if (!m_state.files.COURSE.get(chosen.POINTER)) {
        // Without its record the next window would show another course's
        // pars: nothing is chosen.
        CHECKERROR(m_state.files.messages, m_state.files.error, QStringLiteral("Can't Get Course"));
        return;
    }
    m_chosen(chosen, this);
}

} // namespace scorewell
