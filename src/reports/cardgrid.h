#pragma once

#include "reports/reportdefinition.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace scorewell {

// The hole grid and pieces the golfer's cards share: a label column, nine
// hole columns and total columns, numbers centred in their cells in one
// family, a thin grid under a grey header row and bold totals. The cards
// are 6000 wide, placed on the paper by centreOnPaper().
namespace card {

inline constexpr int Width = 6000;
inline constexpr int LabelWidth = 1000;
inline constexpr int HoleWidth = 440;
inline constexpr int TotalWidth = 520;
inline constexpr int RowHeight = 230;

enum class Nine { Front, Back };

// Hole index 0..17 of column `column` (0..8) of a nine.
inline int holeIndex(Nine nine, int column) {
    return (nine == Nine::Back ? 9 : 0) + column;
}

// One row of a nine: its label, a hole's text and the text of each total
// column (OUT on the front nine; IN, then TOT on the back).
struct Row {
    QString label;
    std::function<QString(int hole)> hole;
    std::function<QString(Nine nine)> nineTotal; // nothing: blank
    std::function<QString()> total;              // nothing: blank
    int height = RowHeight;
};

FontSpec cardFont(int points = 9, bool isBold = false);

// A text that is the same on every page.
inline std::function<QString()> fixedText(QString text) {
    return [text = std::move(text)] { return text; };
}

// Strokes as a golfer writes a handicap: a plus handicap (strokes given
// back, held negative) as "+2".
inline QString handicapStrokesText(int strokes) {
    return strokes < 0 ? QStringLiteral("+%1").arg(-strokes) : QString::number(strokes);
}

// A text centred in `cell`, read when the band prints.
void addCell(Band& band, QRect cell, std::function<QString()> text, FontSpec font = cardFont());
// A left-justified text at x, y, read when the band prints.
void addText(Band& band, int x, int y, int width, std::function<QString()> text, FontSpec font = cardFont());

// The x and width of hole column `column` of a nine, and of its total
// columns (0: OUT or IN, 1: TOT).
QRect holeColumn(int column, int top, int height);
QRect totalColumn(int which, int top, int height);

// A nine's grid at `top`: the header row (Hole, the hole numbers, OUT or
// IN and TOT) and `rows`; returns the y below it.
int addNine(Band& band, int top, Nine nine, const std::vector<Row>& rows);

// Shapes drawn with lines and boxes, so every page stays vector at any zoom.
void addCircle(Band& band, QPoint centre, int radius);
void addSquare(Band& band, QRect square);
// A stroke received: filled; one given back (a plus handicap): hollow.
void addDot(Band& band, QPoint centre, bool filled = true);
// A pin and flag on a green: the card's logo.
void addLogo(Band& band, QPoint topLeft);
// A signature line with its label above it.
void addSignatureLine(Band& band, int x, int y, int width, const QString& label);

// A card's page: its header (the logo, `title` and the line below it),
// an empty detail band of `detailHeight` and a footer with the page
// number at the right and `footerText` at the left.
ReportDefinition cardPage(const QString& title, std::function<QString()> subtitle, int detailHeight,
                          const QString& footerText = {});

// Small labels with a bold value below each, across the top of a card.
struct Fact {
    int x;
    int width;
    QString label;
    std::function<QString()> value;
};
void addFacts(Band& band, const std::vector<Fact>& facts);

// Places a card's header, detail and footer across the paper with equal
// margins left and right.
void centreOnPaper(ReportDefinition& definition);

// Labelled figures in `columns` columns across the card, filled down each
// column first, from `top`; returns the y below them.
struct Figure {
    QString label;
    QString value;
};
int addFigures(Band& band, int top, int columns, const std::vector<Figure>& figures);

// Sum of a hole series over a nine or the round; blank when no hole of it
// counts.
QString sumText(const std::function<std::optional<int>(int hole)>& value, int first, int count);

} // namespace card

} // namespace scorewell
