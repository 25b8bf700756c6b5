/*
 * Builds the statistics panel on the window's form and refits its rows as values, places and text
 * size change. A static table gives the label and value pairs their places, pictures and sources;
 * the constructor turns them into widgets and adds the Handicap Index row last. Data is pulled: on
 * a refresh the values read the program state through their bound sources, and the rows are then
 * fitted again, because new texts have new widths. Moving the panel takes place() for its controls
 * and then setTextPointSize(), which fits the rows and puts the values beside their labels.
 */
#include "ui/main/statisticspanel.h"

#include "gui/fontmap.h"
#include "handicap/indextext.h"
#include "lists/programstate.h"
#include "ui/kit/picturelabel.h"
#include "ui/kit/textcolour.h"
#include "ui/main/mainwindowcontrols.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <functional>

namespace scorewell {

namespace {

using Value = std::function<QString(const Picture&, const ProgramState&)>;

// The cast brings counts of whatever integer type to the one type handed to the picture; decimal()
// passes its number on as it is.
template <class Number> Value whole(Number value) {
    return [value](const Picture& picture, const ProgramState& s) {
        return picture.format(static_cast<long long>(value(s)));
    };
}

template <class Number> Value decimal(Number value) {
    return [value](const Picture& picture, const ProgramState& s) { return picture.format(value(s)); };
}

// Places are in dialog units, and label and value share the line y. The row has no control number:
// that follows from its position in the table.
struct Definition {
    const char* label;
    double labelX;
    double y;
    const char* name;
    double valueX;
    const char* picture;
    Value value;
};

// In control-number order: the overall rows, then "Par:" ... "Green
// Fees:", then "Strokes:" ... "Par 5 Average:".
const std::vector<Definition>& definitions() {
    // Position carries meaning here: it gives a row its control numbers, puts the first
    // OverallRows rows in the overall half, and is what NumberOfRoundsRow and WorstRoundRow refer
    // to. A row inserted or moved means checking all three.
    static const std::vector<Definition> table = {
        {"Handicap (avg strokes over par):", 203, 41, "AVESTROKESOVER", 290, "n-5.1",
         decimal([](const ProgramState& s) { return s.statistics.totals.AVESTROKESOVER; })},
        {"Average Strokes per round:", 203, 53, "AVESTROKES", 290, "n_5.1",
         decimal([](const ProgramState& s) { return s.statistics.totals.AVESTROKES; })},
        {"Number of Rounds:", 203, 65, "TOT18ROUNDS", 266, "n6",
         whole([](const ProgramState& s) { return s.statistics.totals.TOT18ROUNDS; })},
        {"Best Round:", 327, 41, "TOTBEST", 370, "n3",
         whole([](const ProgramState& s) { return s.statistics.totals.TOTBEST; })},
        {"Worst Round:", 327, 53, "TOTWORST", 373, "n3",
         whole([](const ProgramState& s) { return s.statistics.totals.TOTWORST; })},
        {"Par:", 327, 93, "COU:RATING", 345, "n3",
         decimal([](const ProgramState& s) { return s.COU.RATING; })},
        {"Eagles:", 327, 105, "REAGLES", 350, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.REAGLES; })},
        {"Birdies:", 327, 117, "RBIRDIES", 352, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RBIRDIES; })},
        {"Pars:", 327, 129, "RPARS", 345, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RPARS; })},
        {"Bogies:", 327, 141, "RBOGIES", 355, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RBOGIES; })},
        {"Green Fees:", 327, 153, "GLF:MONEY", 368, "N$9.2B",
         decimal([](const ProgramState& s) { return Decimal(s.GLF.MONEY); })},
        {"Strokes:", 203, 93, "RSTROKES", 230, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RSTROKES; })},
        {"Putts:", 203, 105, "RPUTTS", 226, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RPUTTS; })},
        {"Fairway Shots:", 203, 117, "RFAIR", 253, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RFAIR; })},
        {"Drive Length:", 203, 129, "RDRIVE", 245, "n4",
         whole([](const ProgramState& s) { return s.statistics.round.RDRIVE; })},
        {"Greens in Regulation:", 203, 141, "RGREENS", 271, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RGREENS; })},
        {"Bunkers:", 203, 153, "RBUNKERS", 233, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RBUNKERS; })},
        {"Water shots:", 203, 165, "RWATER", 244, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RWATER; })},
        {"Out of Bounds:", 203, 177, "ROOB", 251, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.ROOB; })},
        {"Lost Balls:", 203, 189, "RLB", 238, "n3",
         whole([](const ProgramState& s) { return s.statistics.round.RLB; })},
        {"Par 3 Average:", 203, 201, "RPAR3", 253, "N_5.2",
         decimal([](const ProgramState& s) { return s.statistics.round.RPAR3; })},
        {"Par 4 Average:", 203, 213, "RPAR4", 253, "N_5.2",
         decimal([](const ProgramState& s) { return s.statistics.round.RPAR4; })},
        {"Par 5 Average:", 203, 225, "RPAR5", 253, "N_5.2",
         decimal([](const ProgramState& s) { return s.statistics.round.RPAR5; })},
    };
    return table;
}

// QLabel draws its text in the WindowText role, so changing that role in a copy of the palette
// leaves the widget's other colours as they were.
void setNavy(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor(navyColour));
    widget.setPalette(palette);
}

// The first rows are the overall statistics; the others describe the selected round.
constexpr std::size_t OverallRows = 5;

// The Handicap Index row has numbers of its own, after the window's
// controls, so that the layout scaling moves it with the others.
constexpr int IndexLabelNumber = 650;
// The rows it stands beside, by their place in the table.
constexpr int NumberOfRoundsRow = 2;
constexpr int WorstRoundRow = 4;

// Each row uses two numbers, the label's and then the value's, and rows count from 0. With the
// first label at 538, row 2 has its label at 542 and row 4 at 546.
int labelNumberOfRow(int row) {
    return number(MainControl::FIRSTSTATISTIC) + 2 * row;
}

// The smallest size the rows are shrunk to; below it they stay as they are.
constexpr qreal SmallestRowPoints = 6;
constexpr qreal RowPointStep = 0.5;

} // namespace

// The size is adjusted last, since it depends on the font just set.
void styleHeading(QLabel& heading) {
    heading.setFont(mappedFont(FontFace::SansSerif, 11, Bold | Italic));
    setNavy(heading);
    heading.adjustSize();
}

// The bindings made here hold a reference to the state and the address of this panel, so both must
// stay in place for as long as the labels can be refreshed. The form owns the widgets as their
// parent; the panel keeps plain pointers to them.
StatisticsPanel::StatisticsPanel(QWidget& form, const ProgramState& state, const DialogUnits& units)
    : m_form(form), m_units(units) {
    // Made before its sibling labels, the frame lies beneath them in the stacking order; made
    // later, it would cover them.
    auto* frame = new QFrame(&form);
    m_frame = frame;
    frame->setObjectName(QStringLiteral("PANEL"));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    units.place(*frame, 199, 20, 215, 223);
    m_controls.push_back(
        {number(MainControl::PANEL), frame, {number(MainControl::PANEL), 199, 20, 215, 223}});

    QLabel* overall = addText(number(MainControl::TOTSTATS), QStringLiteral("TOTSTATS"),
                              QStringLiteral("Overall Statistics - 18 Hole Rounds"), 220, 25);
    styleHeading(*overall);
    QLabel* round = addText(number(MainControl::STATS), QStringLiteral("STATS"),
                            QStringLiteral("Round Statistics"), 265, 79);
    styleHeading(*round);

    int control = number(MainControl::FIRSTSTATISTIC);
    for (const Definition& row : definitions()) {
        // Read before addRow() adds the row, so the size is this row's own index: 0 to 4 are
        // overall rows, and from 5 on they belong to the round.
        const bool ofTheRound = m_rows.size() >= OverallRows;
        PictureLabel* value =
            addRow(control, QString::fromUtf8(row.label), row.labelX, row.y, QString::fromLatin1(row.name),
                   row.valueX, QString::fromLatin1(row.picture));
        // The half a row belongs to is fixed here, but m_roundShown is read each time the source
        // is asked, so a change made by setRoundShown() appears at the next refresh.
        value->bind([this, value, &state, source = row.value, ofTheRound] {
            if (ofTheRound && !m_roundShown) return QString();
            return source(value->picture(), state);
        });
        control += 2;
    }
    // Added after the table's rows, so that it neither shifts their control numbers nor becomes
    // the front row, whose font stands for the shared size below and in rowPointSize().
    addIndexRow();
    m_pointSize = m_rows.front().label->font().pointSizeF();
    fitRows();
}

// The design has no width or height, as a text is as large as its font makes it; place() likewise
// adjusts the size of a control that comes without them.
QLabel* StatisticsPanel::addText(int number, const QString& name, const QString& text, double x, double y) {
    auto* label = new QLabel(text, &m_form);
    label->setObjectName(name);
    label->setProperty("controlNumber", number);
    label->setTextFormat(Qt::PlainText);
    m_units.move(*label, x, y);
    label->adjustSize();
    m_controls.push_back({number, label, {number, x, y, std::nullopt, std::nullopt}});
    return label;
}

PictureLabel* StatisticsPanel::addRow(int number, const QString& label, double labelX, double y,
                                      const QString& name, double valueX, const QString& picture) {
    QLabel* text = addText(number, QStringLiteral("STRING%1").arg(number), label, labelX, y);
    auto* value = new PictureLabel(picture, &m_form);
    value->setObjectName(name);
    value->setProperty("controlNumber", number + 1);
    setNavy(*value);
    value->placeAt(m_units, valueX, y);
    // The x kept is the value's, not the label's; the last field is the distance between the two,
    // which followIndexRow() uses to get from one to the other.
    m_rows.push_back({text, value, valueX, y, false, valueX - labelX});
    m_controls.push_back({number + 1, value, {number + 1, valueX, y, std::nullopt, std::nullopt}});
    return value;
}

void StatisticsPanel::addIndexRow() {
    PictureLabel* value = addRow(IndexLabelNumber, QStringLiteral("Handicap Index:"), 327, 65,
                                 QStringLiteral("HANDICAPINDEX"), 380, QStringLiteral("s5"));
    // Until showIndexFrom() has given a source, the text is the one for no index. The source is
    // looked up at each call, so it can be set after the row is bound.
    value->bind([this] { return indexDisplayText(m_index ? m_index() : std::nullopt); });
    // Must directly follow addRow(), while the new row is still the last.
    m_rows.back().ownSize = true;
}

void StatisticsPanel::showIndexFrom(std::function<std::optional<Decimal>()> index) {
    m_index = std::move(index);
}

// The texts are renewed before the fit, which measures what the values then show.
void StatisticsPanel::refresh() {
    for (const Row& row : m_rows)
        row.value->refresh();
    fitRows();
}

// Worked in pixels, answered in dialog units. With a base width of 8 a unit is 2 pixels: a value
// at 370 with a box of 9 units has its right edge at 758, and a text 15 pixels wide starts at 743.
// A label ending at 745 needs a gap of 4, so the overlap is 6 pixels, or 6 * 4 / 8 = 3 units, and
// the value goes to 373.
double StatisticsPanel::valueX(const Row& row, int labelEnd, int textWidth) const {
    // The text is right-aligned in a box as wide as the picture's positions.
    const int textLeft = m_units.x(row.x) + m_units.x(3.0 * row.value->picture().width()) - textWidth;
    const int overlap = labelEnd + m_units.x(2) - textLeft;
    // A blank value cannot run into its label, so it keeps its design place.
    if (overlap <= 0 || textWidth == 0) return row.x;
    // Moved by the overlap itself, not whole units: the value then keeps
    // the same distance from its label wherever the row stands.
    return row.x + overlap * 4.0 / m_units.baseWidth();
}

void StatisticsPanel::placeValues() {
    for (const Row& row : m_rows) {
        // right() is the last pixel inside the label, hence the 1 added for where the label ends.
        // The label must already have its final font, size and position.
        const int textWidth = QFontMetrics(row.value->font()).horizontalAdvance(row.value->text());
        row.value->placeAt(m_units, valueX(row, row.label->geometry().right() + 1, textWidth), row.y);
    }
}

// Names are matched exactly; an unknown one gives null, which the caller has to expect.
PictureLabel* StatisticsPanel::value(const QString& name) const {
    for (const Row& row : m_rows)
        if (row.value->objectName() == name) return row.value;
    return nullptr;
}

void StatisticsPanel::place(const ControlPlacement& placement) {
    // Comes first because the loops below return as soon as they find their control.
    followIndexRow(placement);
    for (Row& row : m_rows) {
        if (row.value->property("controlNumber").toInt() == placement.number) {
            if (row.ownSize) return; // it follows the rows beside it
            // Only the row's record changes: where the value really stands also depends on its
            // label's end and on the font, which placeValues() takes into account later.
            row.x = placement.x;
            row.y = placement.y;
            return;
        }
    }
    // Values have been dealt with above, so what is left to match here is the frame, the headings
    // and the labels. An unknown number changes nothing.
    for (const Control& control : m_controls) {
        if (control.number != placement.number) continue;
        if (control.number == IndexLabelNumber) return;
        if (placement.width && placement.height) {
            m_units.place(*control.widget, placement.x, placement.y, *placement.width, *placement.height);
        } else {
            m_units.move(*control.widget, placement.x, placement.y);
            control.widget->adjustSize();
        }
        return;
    }
}

// The two coordinates come from two different labels, so each call sets at most one of them and
// keeps the other. If "Worst Round:" goes to x 400, the index label goes there too and its value
// to 400 + 53 = 453, the offset being 380 - 327.
void StatisticsPanel::followIndexRow(const ControlPlacement& placement) {
    // Under "Worst Round:", on the line of "Number of Rounds:".
    const bool column = placement.number == labelNumberOfRow(WorstRoundRow);
    const bool line = placement.number == labelNumberOfRow(NumberOfRoundsRow);
    if (!column && !line) return;
    for (Row& row : m_rows) {
        if (!row.ownSize) continue;
        if (column) row.x = placement.x + row.offset;
        if (line) row.y = placement.y;
        m_units.move(*row.label, row.x - row.offset, row.y);
    }
}

void StatisticsPanel::setTextPointSize(qreal points) {
    m_pointSize = points;
    for (const Control& control : m_controls) {
        // Of the two headings only the overall one takes the size; "Round Statistics" keeps its
        // font.
        if (control.number != number(MainControl::TOTSTATS)) continue;
        QFont font = control.widget->font();
        font.setPointSizeF(points);
        control.widget->setFont(font);
        control.widget->adjustSize();
    }
    fitRows();
}

// The front row is one of the window's own; the index row may be shown smaller than this.
qreal StatisticsPanel::rowPointSize() const {
    return m_rows.empty() ? m_pointSize : m_rows.front().label->font().pointSizeF();
}

// At the design places a label at 203 has the labels at 327 to its right, so its column ends at
// 325. Rows at 327 have none, and end 2 units inside the frame's border. Labels on every line
// count, not just those on the same line.
int StatisticsPanel::columnEnd(const Row& row) const {
    int end = m_frame->geometry().right() + 1 - m_frame->frameWidth() - m_units.x(2);
    for (const Row& other : m_rows)
        if (other.label->x() > row.label->x()) end = std::min(end, other.label->x() - m_units.x(2));
    return end;
}

bool StatisticsPanel::rowsFit(qreal points, bool ownSize) const {
    for (const Row& row : m_rows) {
        if (row.ownSize != ownSize) continue;
        QFont font = row.label->font();
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        // The label still has its old font, so its width at the trial size is worked out from the
        // metrics instead of its geometry. Nothing on screen changes during the trial.
        const int labelEnd =
            row.label->x() + metrics.horizontalAdvance(row.label->text()) + 2 * row.label->margin();
        const int textWidth = metrics.horizontalAdvance(row.value->text());
        const int valueEnd =
            m_units.x(valueX(row, labelEnd, textWidth)) + m_units.x(3.0 * row.value->picture().width());
        if (valueEnd > columnEnd(row)) return false;
    }
    return true;
}

void StatisticsPanel::fitRows() {
    // Starting at 8, it tries 8, 7.5, 7 and 6.5 and returns 6 without testing it, as there is
    // nothing smaller to go to. A start below 6.5 is returned unchanged.
    const auto largestFitting = [this](qreal points, bool ownSize) {
        while (points - RowPointStep >= SmallestRowPoints && !rowsFit(points, ownSize))
            points -= RowPointStep;
        return points;
    };
    // Starts from the size asked for, not the one shown, so rows shrunk for a long text grow back
    // once it is gone.
    const qreal shared = largestFitting(m_pointSize, false);
    // A row added beside the others shrinks alone rather than shrink them.
    const qreal own = largestFitting(shared, true);
    for (const Row& row : m_rows) {
        const qreal points = row.ownSize ? own : shared;
        if (row.label->font().pointSizeF() == points) continue;
        QFont font = row.label->font();
        font.setPointSizeF(points);
        row.label->setFont(font);
        row.label->adjustSize();
        row.value->setFont(font);
        // A value keeps its box (its right edge); placeValues() sizes it.
        row.value->refresh();
    }
    // Needed even when no font changed, since a refresh may have changed the texts, and place()
    // the rows.
    placeValues();
}

} // namespace scorewell
