#pragma once

#include "ui/kit/dialogunits.h"
#include "ui/main/layoutscaling.h"

#include "common/decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QWidget;

namespace scorewell {

struct ProgramState;
class PictureLabel;

// The statistics panel of the main window: the frame ?PANEL, the headings
// "Overall Statistics - 18 Hole Rounds" and "Round Statistics", and the
// label and value pairs 538 to 583. Values show the overall statistics
// (TOTALS) and the selected round's (ROUNDADD, COU:RATING, GLF:MONEY)
// through their pictures, right-aligned in navy; refresh() redraws them.
// Beside them, under "Worst Round:", the current Handicap Index
// ("HANDICAPINDEX").
// The controls are children of the window's form, placed in its dialog
// units; a value is named by its variable ("AVESTROKESOVER", "COU:RATING"),
// a label "STRING" + its control number.
class StatisticsPanel {
public:
    struct Control {
        int number = 0;
        QWidget* widget = nullptr;
        ControlPlacement design;
    };

    StatisticsPanel(QWidget& form, const ProgramState& state, const DialogUnits& units);

    // Every control of the panel with its design placement, by number.
    const std::vector<Control>& controls() const { return m_controls; }

    // Every refresh shows "Handicap Index:" with what `index` answers then.
    void showIndexFrom(std::function<std::optional<Decimal>()> index);

    void refresh();
    // Whether a round is shown: without one the round's half of the panel
    // is blank.
    void setRoundShown(bool shown) { m_roundShown = shown; }

    PictureLabel* value(const QString& name) const;

    // Puts a control of the panel where RESOLUTION wants it; the values
    // follow their rows when the text size is set next, which fits the rows
    // to their new places (once for all the controls: each fit measures
    // every row's texts).
    void place(const ControlPlacement& placement);
    // The statistics texts (overall heading, labels and values) at a point
    // size. Labels and values take a smaller size where a label with its
    // value would not fit its column at that one.
    void setTextPointSize(qreal points);
    // The point size the labels and values are shown at.
    qreal rowPointSize() const;

private:
    // A label and the value on its row, with the value's place in dialog units.
    struct Row {
        QLabel* label = nullptr;
        PictureLabel* value = nullptr;
        double x = 0;
        double y = 0;
        // A row beside the window's own: fitted alone, its value `offset`
        // units after its label.
        bool ownSize = false;
        double offset = 0;
    };

    QLabel* addText(int number, const QString& name, const QString& text, double x, double y);
    // A label with its value, on a row fitted and placed as the others.
    PictureLabel* addRow(int number, const QString& label, double labelX, double y, const QString& name,
                         double valueX, const QString& picture);
    void addIndexRow();
    // The index row follows the rows it stands beside wherever they are put.
    void followIndexRow(const ControlPlacement& placement);
    // Places each value at its row's place, moved right just far enough to
    // stand clear of its label where the font makes the label run into it.
    void placeValues();
    // Where a row's value stands, in dialog units: at its place, or just
    // far enough right to clear a label ending at `labelEnd` (pixels).
    double valueX(const Row& row, int labelEnd, int textWidth) const;
    // The right edge a row's value must end before: the next column's
    // labels, or the frame for the last column.
    int columnEnd(const Row& row) const;
    // Whether every label with its value fits its column at a point size,
    // of the window's own rows or of those beside them.
    bool rowsFit(qreal points, bool ownSize) const;
    // Gives the labels and values the largest size, up to the one asked
    // for, at which every row fits.
    void fitRows();

    QWidget& m_form;
    DialogUnits m_units;
    std::vector<Control> m_controls;
    std::vector<Row> m_rows;
    QFrame* m_frame = nullptr;
    qreal m_pointSize = 0; // asked for; the rows may show a smaller one
    bool m_roundShown = true;
    std::function<std::optional<Decimal>()> m_index;
};

// The headings' font and colour: 11-point bold italic navy.
void styleHeading(QLabel& heading);

} // namespace scorewell
