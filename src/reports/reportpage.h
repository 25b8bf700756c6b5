#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// Report pages are laid out in thousandths of an inch from the page's top
// left corner; a page is drawn at any scale by renderPage().

// A font as a report gives it: the design face ("Arial", "Impact"), the size
// in points, the colour and the weight (400 normal, 700 bold).
struct ItemFont {
    QString face = QStringLiteral("Arial");
    int points = 10;
    QRgb colour = 0x000000; // red, green, blue
    int weight = 400;

    friend bool operator==(const ItemFont&, const ItemFont&) = default;
};

enum class Justification { Left, Right, Centre };

// One drawing on a finished page.
struct PageItem {
    enum class Kind { Text, Image, Line, Box };

    Kind kind = Kind::Text;
    // Where it is drawn, in thousandths of an inch. A line runs from the
    // top left corner by the width and height (one of them 0).
    QRect rect;

    // Text: the characters, clipped to rect, in `font`, placed by
    // `justification`; an opaque text first paints its rect white.
    QString text;
    ItemFont font;
    Justification justification = Justification::Left;
    bool transparent = false;

    // Image: drawn over rect.
    QImage image;

    // Box: a black frame, filled with `fill` when it has one.
    std::optional<QRgb> fill;
};

// The paper sizes the reports come on; both hold every layout.
inline constexpr QSize LetterPage{8500, 11000};
inline constexpr QSize A4Page{8268, 11693};
// Letter where the locale measures in inches, A4 elsewhere.
QSize defaultPaperSize();

// One finished page: its paper size and its items, in drawing order.
struct ReportPage {
    QSize size = LetterPage;
    std::vector<PageItem> items;
};

} // namespace scorewell
