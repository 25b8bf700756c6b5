/*
 * Shows one of two round lists as a table and keeps track of the selected row. The model holds no
 * entries of its own: it reads the program state whenever the view asks, so other code can change
 * the lists directly and then have them shown again. The view keeps its own row number, counted
 * from 1, because a model reset clears Qt's selection; after such a reset it selects that row
 * again. A flag separates these selections from the user's, which alone are announced.
 */
#include "ui/main/roundlistbox.h"

#include "common/picture.h"
#include "lists/programstate.h"
#include "ui/main/mainwindowcontrols.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace scorewell {

namespace {

// Indents the text of the first column, as the list format asks.
class IndentDelegate : public QStyledItemDelegate {
public:
    IndentDelegate(int indent, QObject* parent) : QStyledItemDelegate(parent), m_indent(indent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option passed in is const, so the index's text and state are filled into a copy.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        if (index.column() != 0 || m_indent == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        // The row's background and focus across the whole cell, then the
        // text after the indent.
        const QString text = item.text;
        item.text.clear();
        // First pass without text: it paints the background and focus frame over the full width of
        // the cell.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        item.text = text;
        item.rect.adjust(m_indent, 0, 0, 0);
        // The second pass draws in the narrowed rectangle, where a focus frame would show up as a
        // second one inside the first.
        item.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }

private:
    int m_indent;
};

} // namespace

RoundListModel::RoundListModel(const ProgramState& state, QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_format(listFormatFor(ByCourse)) {}

void RoundListModel::setFormat(const ListFormat& format) {
    // A reset would clear the view's selection for nothing when the format is the same.
    if (format == m_format) return;
    beginResetModel();
    m_format = format;
    endResetModel();
}

void RoundListModel::bind(BoundList list) {
    beginResetModel();
    m_bound = list;
    endResetModel();
}

// The entries have already been changed elsewhere; an empty reset makes the view ask for the
// counts and cells again.
void RoundListModel::reload() {
    beginResetModel();
    endResetModel();
}

int RoundListModel::entryCount() const {
    return static_cast<int>(m_bound == BoundList::All ? m_state.lists.ALLQUEUE.size()
                                                      : m_state.lists.TABQUEUE.size());
}

int RoundListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : entryCount();
}

int RoundListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_format.size());
}

QVariant RoundListModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the list as it is now, since the list may have become shorter
    // since the view last asked for the count.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= entryCount() ||
        index.column() >= static_cast<int>(m_format.size()))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // The cast gives both choices a common type, so the reference leads to the entry in the list.
    const RoundListEntry& entry = m_bound == BoundList::All
                                      ? static_cast<const RoundListEntry&>(m_state.lists.ALLQUEUE[row])
                                      : m_state.lists.TABQUEUE[row];
    const ListColumn& column = m_format[static_cast<std::size_t>(index.column())];
    const Picture picture(column.picture);
    // The placeholder of a round being added is a blank row: it has no score yet.
    const bool placeholder = m_state.flags.PENDINGADD != 0 && entry.POINTER == m_state.flags.PENDINGADD;
    switch (column.field) {
    case ListField::Course:
        return picture.format(entry.COURSE.str());
    case ListField::Score:
        // Only the score is blanked here; course and date go through their pictures as for other
        // rows.
        if (placeholder) return QString();
        return picture.format(static_cast<long long>(entry.SCORE));
    case ListField::Date:
        return picture.format(entry.DATE.str());
    }
    return {};
}

QVariant RoundListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_format.size()))
        return {};
    if (role == Qt::DisplayRole) return m_format[static_cast<std::size_t>(section)].header;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

RoundListBox::RoundListBox(const ProgramState& state, const DialogUnits& units, QWidget* parent)
    : QTreeView(parent), m_model(state), m_units(units) {
    setModel(&m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setItemDelegate(new IndentDelegate(m_units.x(1), this));
    // Must come after setModel(), which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { userMovedTo(current); });
    // The model already has this format and returns early; the call is made for the column widths
    // set after that.
    setFormat(m_model.format());
}

void RoundListBox::setFormat(const ListFormat& format) {
    m_model.setFormat(format);
    // The score and date columns take their width from the format, or more
    // where their widest text needs it; the course column takes what is
    // left, so every column shows without scrolling sideways.
    const QFontMetrics cells(font());
    const QFontMetrics headings(header()->font());
    // Room on both sides of the text: the style's focus margin plus one pixel, twice.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int headingMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    for (int column = 0; column < static_cast<int>(format.size()); ++column) {
        const ListColumn& spec = format[static_cast<std::size_t>(column)];
        if (spec.field == ListField::Course) {
            header()->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        header()->setSectionResizeMode(column, QHeaderView::Interactive);
        // Digits are the widest characters a score or a date shows.
        const QString widest(Picture(spec.picture).width(), u'0');
        // A picture 5 characters wide is measured as "00000". If that needs 52 pixels, the heading
        // 45 and the format asks for 40, the column gets 52.
        const int needed = std::max(cells.horizontalAdvance(widest) + margins,
                                    headings.horizontalAdvance(spec.header) + headingMargins);
        header()->resizeSection(column, std::max(m_units.x(spec.width), needed));
    }
    // A changed format has reset the model and cleared the selection, so the row is selected
    // again.
    showRow(m_row);
}

void RoundListBox::bind(BoundList list) {
    m_model.bind(list);
    showRow(m_row);
}

void RoundListBox::redisplay() {
    m_model.reload();
    // With row 5 of 5 selected and one entry removed, 5 is greater than 4 and the selection
    // becomes none. A row that still exists keeps its number, even if another entry now stands
    // there.
    if (m_row > m_model.entryCount()) m_row = 0;
    showRow(m_row);
}

void RoundListBox::sync() {
    if (m_model.rowCount() != m_model.entryCount())
        redisplay();
    else
        viewport()->update();
}

void RoundListBox::selectRow(int row) {
    // Negative rows become 0. A row past the end is remembered, but showRow() then selects
    // nothing.
    m_row = row < 0 ? 0 : row;
    showRow(m_row);
}

QString RoundListBox::cellText(int row, int column) const {
    // Row 0 or a row past the end gives an invalid index, for which the text is empty.
    return m_model.data(m_model.index(row - 1, column)).toString();
}

void RoundListBox::showRow(int row) {
    // The selection model signals a change before its call returns, so the flag has to be up
    // around both calls for userMovedTo() to ignore it.
    m_programmatic = true;
    if (row >= 1 && row <= m_model.rowCount()) {
        // Rows count from 1 here and from 0 in the model, so row 1 is model row 0.
        const QModelIndex index = m_model.index(row - 1, 0);
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    m_programmatic = false;
}

void RoundListBox::userMovedTo(const QModelIndex& current) {
    // An invalid index means that no row is current, which is not a choice to report.
    if (m_programmatic || !current.isValid()) return;
    // Stored before the signal, so a receiver that asks for selectedRow() gets the new row.
    m_row = current.row() + 1;
    Q_EMIT newSelection();
}

void RoundListBox::keyPressEvent(QKeyEvent* event) {
    // The numeric keypad's Insert and Delete carry KeypadModifier and count as the plain keys.
    // With Shift, Ctrl or Alt held, the key goes to the tree view instead.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Insert) {
            Q_EMIT alertKey(InsertKey);
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            Q_EMIT alertKey(DeleteKey);
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

} // namespace scorewell
