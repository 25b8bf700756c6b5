/*
 * Shows how the holes of one tee have played, as a bar chart above a score-card table, or a
 * centred note when there is nothing to show. The constructor builds both pages of a stack and
 * fills the tee box from the course list; from then on each change of the box runs showTee, which
 * works out the figures, picks the page and emits changed. The position of a choice in the box is
 * also its position in m_courseIndexes, so the two must grow together.
 */
#include "ui/trends/holeview.h"

#include "common/text.h"
#include "lists/programstate.h"
#include "ui/trends/holechart.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace scorewell {

namespace {

// The rows of the table, one per figure of a hole.
const char* const Rows[] = {"Par",   "Rounds",   "Strokes",    "Over par",
                            "Putts", "Greens %", "Fairways %", "Penalties"};
// Position of "Over par" in Rows, and of its value in the cells showTee builds; adding or moving a
// row above it means changing this number too.
constexpr int OverParRow = 3;

// Makes a right-aligned item that can be selected but not edited. It has no owner until the caller
// hands it to the table with setItem.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

HoleView::HoleView(ProgramState& state, const QString& course, QWidget* parent)
    : QWidget(parent), m_state(state), m_course(course) {
    setObjectName(QStringLiteral("HOLEPAGE"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Tee:"), this);
    m_tee = new QComboBox(this);
    m_tee->setObjectName(QStringLiteral("TEE"));
    label->setBuddy(m_tee);
    row->addWidget(label);
    row->addWidget(m_tee);
    row->addSpacing(12);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("HOLECAPTION"));
    row->addWidget(m_caption, 1);
    layout->addLayout(row);

    m_stack = new QStackedWidget(this);
    // The chart above a table laid out as a score card: one column per hole.
    auto* figures = new QWidget(m_stack);
    auto* column = new QVBoxLayout(figures);
    column->setContentsMargins(0, 0, 0, 0);
    m_chart = new QChartView(figures);
    m_chart->setObjectName(QStringLiteral("HOLECHART"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    column->addWidget(m_chart, 1);
    m_table = new QTableWidget(static_cast<int>(std::size(Rows)), HoleCount, figures);
    m_table->setObjectName(QStringLiteral("HOLETABLE"));
    QStringList holes, rows;
    for (int h = 1; h <= HoleCount; ++h)
        holes << QString::number(h);
    for (const char* row : Rows)
        rows << QString::fromLatin1(row);
    m_table->setHorizontalHeaderLabels(holes);
    m_table->setVerticalHeaderLabels(rows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column is a hole, so a click selects all the figures of that hole.
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Stretch shares the width among the 18 columns; this minimum keeps each wide enough for a
    // negative average such as "-0.25".
    m_table->horizontalHeader()->setMinimumSectionSize(
        m_table->fontMetrics().horizontalAdvance(QStringLiteral("-0.00")) + 4);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, nothing could bring a hidden row into view, so the height is
    // fixed to the header, all the rows and the frame. The chart, which has the stretch factor,
    // takes the rest of the page.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            m_table->verticalHeader()->defaultSectionSize() * m_table->rowCount() +
                            m_table->frameWidth() * 2 + 2);
    column->addWidget(m_table);
    m_stack->addWidget(figures);
    m_note = new QLabel(m_stack);
    m_note->setObjectName(QStringLiteral("HOLENOTE"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_stack->addWidget(m_note);
    layout->addWidget(m_stack, 1);

    // One choice per tee of the course, as the course list orders them.
    const CourseList& courses = m_state.lists.CQUEUE;
    // Only the first 30 characters of an entry's name are compared with the course. findCourse
    // turns the name and tee into an index, and an entry whose index is already taken is skipped,
    // so a tee listed twice is offered once.
    for (const CourseEntry& entry : courses) {
        if (!Text::equalPadded(Text::firstChars(entry.COURSENAME, 30), m_course)) continue;
        const auto index = courses.findCourse(m_course, entry.TEES);
        if (!index ||
            std::find(m_courseIndexes.begin(), m_courseIndexes.end(), *index) != m_courseIndexes.end())
            continue;
        m_courseIndexes.push_back(*index);
        m_tee->addItem(entry.TEES.str());
    }
    // Connected after the box is filled, because adding the first item already changes the current
    // index from -1 to 0. The direct call below then shows the first tee, or the note when the box
    // is empty and the index is -1. Its changed signal comes before an owner can connect, so the
    // owner has to read the first state itself.
    connect(m_tee, &QComboBox::currentIndexChanged, this, &HoleView::showTee);
    showTee(m_tee->currentIndex());
}

QString HoleView::teeShown() const {
    return m_tee->currentText();
}

// While the note is up, m_chart may still hold the chart of a tee chosen earlier, so the page
// decides the answer and not the chart.
QChartView* HoleView::shownChart() const {
    return m_stack->currentWidget() == m_note ? nullptr : m_chart;
}

// Every way out of here sets the page before emitting changed, so a receiver that asks shownChart
// gets the new state.
void HoleView::showTee(int choice) {
    if (choice < 0 || choice >= static_cast<int>(m_courseIndexes.size())) {
        m_note->setText(QStringLiteral("The course list has no tee of %1, so its holes have no pars to show.")
                            .arg(m_course));
        m_stack->setCurrentWidget(m_note);
        m_caption->clear();
        Q_EMIT changed();
        return;
    }
    const CourseHoles figures = holeFiguresOf(m_state, m_courseIndexes[static_cast<std::size_t>(choice)]);
    // The wording follows the count: 0 reads "has no complete 18-hole rounds", 1 reads "has only
    // one complete 18-hole round".
    if (figures.rounds < 2) {
        m_note->setText(
            QStringLiteral("%1, tee %2, has %3 complete 18-hole round%4: the holes need at least two.")
                .arg(m_course, m_tee->itemText(choice))
                .arg(figures.rounds == 0 ? QStringLiteral("no") : QStringLiteral("only one"))
                .arg(figures.rounds == 0 ? QStringLiteral("s") : QString()));
        m_stack->setCurrentWidget(m_note);
        m_caption->clear();
        Q_EMIT changed();
        return;
    }
    // Shares in whole per cent: "100.00" would not fit a hole's column.
    const auto share = [](const Decimal& percent) { return percent.rounded(0).toString(0); };
    for (int h = 0; h < HoleCount; ++h) {
        const HoleFigure& f = figures.holes[static_cast<std::size_t>(h)];
        // A par 3 has no fairway to hit from the tee.
        const bool fairway = f.par != 3;
        // The order must match Rows, since the position in this array is the table row. A hole
        // without par leaves its par blank, and one without an average over par leaves that cell
        // blank.
        const QString cells[] = {f.par > 0 ? QString::number(f.par) : QString(),
                                 QString::number(f.rounds),
                                 f.averageStrokes.toString(2),
                                 f.averageOverPar ? f.averageOverPar->toString(2) : QString(),
                                 f.averagePutts.toString(2),
                                 share(f.greenShare),
                                 fairway ? share(f.fairwayShare) : QStringLiteral("-"),
                                 QString::number(f.penalties)};
        // setItem deletes the item it replaces, so the band colour of the tee shown before goes
        // with it.
        for (int row = 0; row < static_cast<int>(std::size(cells)); ++row)
            m_table->setItem(row, h, cell(cells[row]));
        // Tints the cell with a lighter shade of its band's colour in the chart. It must follow
        // the loop above, which creates the item.
        if (f.averageOverPar && f.rounds > 0)
            m_table->item(OverParRow, h)
                ->setBackground(
                    holeBands()[static_cast<std::size_t>(holeBandOf(f.averageOverPar->toDouble()))]
                        .color.lighter(150));
    }
    m_caption->setText(
        QStringLiteral("Over all %1 complete 18-hole rounds on this tee; the shares are per cent "
                       "of the rounds that played the hole.")
            .arg(figures.rounds));
    // setChart gives the new chart to the view and hands the old one back to the caller, so the
    // old one is deleted here, once the view no longer shows it.
    QChart* old = m_chart->chart();
    m_chart->setChart(makeHoleChart(figures.holes).release());
    delete old;
    // Page 0 is the chart and table, the first page added to the stack.
    m_stack->setCurrentIndex(0);
    Q_EMIT changed();
}

} // namespace scorewell
