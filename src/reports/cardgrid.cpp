/*
 * Builds the bands of the golfer's cards from cells, texts, lines and boxes, in coordinates that
 * start at the card's left edge. addNine lays out a whole nine through addCell, holeColumn and
 * totalColumn, while cardPage supplies the surrounding page with an empty detail band for the
 * caller to fill. Text is held as callbacks that run when the band prints, so whatever they
 * capture must still be alive then. centreOnPaper is a separate step that shifts the card onto the
 * paper.
 */
#include "reports/cardgrid.h"

#include "reports/reportlayout.h"

#include <cmath>
#include <numbers>

namespace scorewell::card {

namespace {

constexpr int TextHeight = 160;

// The label and nine hole columns end at 4960, so which = 0 gives 4960, 1 gives 5480 and 2 gives
// 6000, the full card width.
int totalX(int which) {
    return LabelWidth + 9 * HoleWidth + which * TotalWidth;
}

} // namespace

FontSpec cardFont(int points, bool isBold) {
    return FontSpec{QStringLiteral("Arial"), points, 0x000000, isBold ? BoldWeight : NormalWeight};
}

void addCell(Band& band, QRect cell, std::function<QString()> text, FontSpec font) {
    // A 9 point font gets 9 * 18 = 162, which in a cell 230 high starts 34 below the cell's top. A
    // text box taller than its cell sticks out evenly above and below.
    const int height = std::max(TextHeight, font.points.value_or(9) * 18);
    band.elements.push_back(BandElement::fieldAt(
                                cell.x(), cell.y() + (cell.height() - height) / 2, QStringLiteral("s60"),
                                [text = std::move(text)] { return FieldValue(text()); }, cell.width(), height)
                                .withFont(std::move(font))
                                .centred()
                                .transparent());
}

void addText(Band& band, int x, int y, int width, std::function<QString()> text, FontSpec font) {
    const int height = std::max(TextHeight, font.points.value_or(9) * 18);
    band.elements.push_back(BandElement::fieldAt(
                                x, y, QStringLiteral("s80"),
                                [text = std::move(text)] { return FieldValue(text()); }, width, height)
                                .withFont(std::move(font))
                                .transparent());
}

QRect holeColumn(int column, int top, int height) {
    return {LabelWidth + column * HoleWidth, top, HoleWidth, height};
}

QRect totalColumn(int which, int top, int height) {
    return {totalX(which), top, TotalWidth, height};
}

int addNine(Band& band, int top, Nine nine, const std::vector<Row>& rows) {
    // A front grid has one total column and is 5480 wide; a back grid has two and fills 6000.
    const int columns = nine == Nine::Front ? 1 : 2;
    const int width = totalX(columns);
    int height = RowHeight;
    for (const Row& row : rows)
        height += row.height;
    band.elements.push_back(BandElement::boxAt(0, top, width, RowHeight, layout::LightGrey));
    band.elements.push_back(BandElement::boxAt(0, top, width, height));
    addCell(band, {0, top, LabelWidth, RowHeight}, fixedText(QStringLiteral("HOLE")), cardFont(9, true));
    for (int c = 0; c < 9; ++c)
        addCell(band, holeColumn(c, top, RowHeight), fixedText(QString::number(holeIndex(nine, c) + 1)),
                cardFont(9, true));
    addCell(band, totalColumn(0, top, RowHeight),
            fixedText(nine == Nine::Front ? QStringLiteral("OUT") : QStringLiteral("IN")), cardFont(9, true));
    if (nine == Nine::Back)
        addCell(band, totalColumn(1, top, RowHeight), fixedText(QStringLiteral("TOT")), cardFont(9, true));
    int y = top + RowHeight;
    for (const Row& row : rows) {
        band.elements.push_back(BandElement::lineAt(0, y, width, 0));
        addCell(band, {0, y, LabelWidth, row.height}, fixedText(row.label), cardFont(8, true));
        // Empty hole, nineTotal and total callbacks are skipped, since calling an empty
        // std::function throws.
        for (int c = 0; c < 9; ++c)
            if (row.hole)
                addCell(band, holeColumn(c, y, row.height),
                        [hole = row.hole, h = holeIndex(nine, c)] { return hole(h); });
        if (row.nineTotal)
            addCell(
                band, totalColumn(0, y, row.height), [total = row.nineTotal, nine] { return total(nine); },
                cardFont(9, true));
        if (nine == Nine::Back && row.total)
            addCell(band, totalColumn(1, y, row.height), row.total, cardFont(9, true));
        y += row.height;
    }
    // Ten lines, from x 1000 to 4960, bound the nine hole columns; the outer edges come from the
    // outline box.
    for (int c = 0; c <= 9; ++c)
        band.elements.push_back(BandElement::lineAt(LabelWidth + c * HoleWidth, top, 0, height));
    if (nine == Nine::Back) band.elements.push_back(BandElement::lineAt(totalX(1), top, 0, height));
    return top + height;
}

void addCircle(Band& band, QPoint centre, int radius) {
    constexpr int Segments = 24;
    const auto at = [&](int i) {
        const double angle = 2 * std::numbers::pi * i / Segments;
        return QPoint(centre.x() + static_cast<int>(std::lround(radius * std::cos(angle))),
                      centre.y() + static_cast<int>(std::lround(radius * std::sin(angle))));
    };
    // Each segment turns 15 degrees. Both ends come from at, so rounding cannot open a gap: with
    // radius 35 the first runs from (35, 0) to (34, 9) off the centre.
    for (int i = 0; i < Segments; ++i) {
        const QPoint from = at(i);
        const QPoint to = at(i + 1);
        band.elements.push_back(
            BandElement::lineAt(from.x(), from.y(), to.x() - from.x(), to.y() - from.y()));
    }
}

void addSquare(Band& band, QRect square) {
    band.elements.push_back(BandElement::boxAt(square.x(), square.y(), square.width(), square.height()));
}

void addDot(Band& band, QPoint centre, bool filled) {
    band.elements.push_back(BandElement::boxAt(centre.x() - 20, centre.y() - 20, 40, 40,
                                               filled ? std::optional<QRgb>(0x000000) : std::nullopt));
}

// The hole is centred on the foot of the pin, so the drawing is 400 wide and reaches 455 below its
// top.
void addLogo(Band& band, QPoint topLeft) {
    auto& e = band.elements;
    const int x = topLeft.x();
    const int y = topLeft.y();
    e.push_back(BandElement::lineAt(x + 150, y, 0, 420));  // the pin
    e.push_back(BandElement::lineAt(x + 150, y, 200, 70)); // the flag
    e.push_back(BandElement::lineAt(x + 350, y + 70, -200, 70));
    e.push_back(BandElement::lineAt(x, y + 420, 400, 0)); // the green
    addCircle(band, QPoint(x + 150, y + 420), 35);        // the hole
}

void addSignatureLine(Band& band, int x, int y, int width, const QString& label) {
    band.elements.push_back(BandElement::lineAt(x, y + 250, width, 0));
    addText(band, x, y + 270, width, fixedText(label), cardFont(8));
}

ReportDefinition cardPage(const QString& title, std::function<QString()> subtitle, int detailHeight,
                          const QString& footerText) {
    ReportDefinition d;
    d.paper = defaultPaperSize();
    // The header ends at 700 + 900 = 1600, details run from 1700 to 10000 and the footer starts at
    // 10150. Moving one of them means checking the others, or they overlap.
    d.pageArea = QRect(0, 1700, Width, 8300);
    d.header = Band{{0, 700}, {Width, 900}, {}};
    addLogo(d.header, {0, 0});
    addText(d.header, 550, 0, 5450, fixedText(title), cardFont(16, true));
    addText(d.header, 550, 400, 5450, std::move(subtitle), cardFont(11));
    d.detail = Band{{0, 0}, {Width, detailHeight}, {}};
    d.footer = Band{{0, 10150}, {Width, 200}, {}};
    if (!footerText.isEmpty()) addText(d.footer, 0, 0, 4000, fixedText(footerText), cardFont(8));
    d.footer.elements.push_back(BandElement::pageNumberAt(5000, 0, 1000, 160).withFont(cardFont(8)).right());
    return d;
}

void addFacts(Band& band, const std::vector<Fact>& facts) {
    for (const Fact& fact : facts) {
        addText(band, fact.x, 0, fact.width, fixedText(fact.label), cardFont(8));
        addText(band, fact.x, 160, fact.width, fact.value, cardFont(10, true));
    }
}

// The detail band needs no shift of its own, because BandReport adds the area's left edge to it,
// whereas header and footer are placed by their own positions. On paper 8500 wide, left is 1250.
void centreOnPaper(ReportDefinition& definition) {
    const int left = (definition.paper.width() - Width) / 2;
    definition.pageArea.moveLeft(left);
    definition.header.position.setX(left);
    definition.footer.position.setX(left);
}

int addFigures(Band& band, int top, int columns, const std::vector<Figure>& figures) {
    constexpr int LineHeight = 180;
    // Rounds up, so that the last column may be short. Seven figures in three columns give (7 + 2)
    // / 3 = 3 per column, and index 4 lands at x 2000, one line below top. columns must not be 0;
    // with no figures the loop is skipped and top is returned.
    const int perColumn = static_cast<int>((figures.size() + static_cast<std::size_t>(columns) - 1) /
                                           static_cast<std::size_t>(columns));
    const int columnWidth = Width / columns;
    const int valueWidth = 550;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const int x = static_cast<int>(i) / perColumn * columnWidth;
        const int y = top + static_cast<int>(i) % perColumn * LineHeight;
        addText(band, x, y, columnWidth - valueWidth - 100, fixedText(figures[i].label));
        addCell(band, {x + columnWidth - valueWidth - 100, y, valueWidth, 160}, fixedText(figures[i].value),
                cardFont(9, true));
    }
    return top + perColumn * LineHeight;
}

QString sumText(const std::function<std::optional<int>(int hole)>& value, int first, int count) {
    // Staying unset until a hole has a value keeps a true sum of 0, shown as "0", apart from no
    // values at all, shown blank. Values 4, none and 5 give "9".
    std::optional<int> sum;
    for (int h = first; h < first + count; ++h)
        if (const std::optional<int> v = value(h)) sum = sum.value_or(0) + *v;
    return sum ? QString::number(*sum) : QString();
}

} // namespace scorewell::card
