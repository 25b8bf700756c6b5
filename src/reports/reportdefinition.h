#pragma once

#include "common/decimal.h"
#include "common/picture.h"
#include "reports/reportpage.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace scorewell {

// A report layout as data: a page area for the detail bands and three
// bands (page header, one detail band, page footer) of elements. All
// positions and sizes are thousandths of an inch.

// A font as an element gives it: whatever it leaves out comes from the
// report font.
struct FontSpec {
    std::optional<QString> face;
    std::optional<int> points;
    std::optional<QRgb> colour; // red, green, blue
    std::optional<int> weight;  // 400 normal, 700 bold

    ItemFont completedFrom(const ItemFont& reportFont) const;
};

inline constexpr int NormalWeight = 400;
inline constexpr int BoldWeight = 700;

// What a field shows: a text, a whole number (also a day number) or a decimal.
using FieldValue = std::variant<QString, long long, Decimal>;

struct BandElement {
    enum class Kind { Text, Field, PageNumber, Image, Line, Box };

    Kind kind = Kind::Text;
    QPoint position; // relative to the band
    // A width or height of 0 is the element's natural size (a line's 0 is its thickness).
    QSize size;

    QString text;                      // Text: the characters
    Picture picture{QStringView()};    // Field and PageNumber: the display picture
    std::function<FieldValue()> value; // Field: the variable, read when the band prints
    FontSpec font;
    Justification justification = Justification::Left;
    bool isTransparent = false; // drawn over what lies below without erasing it
    QImage image;               // Image
    std::optional<QRgb> fill;   // Box

    // Builders, so a layout reads as its table.
    static BandElement textAt(int x, int y, QString text, int width = 0, int height = 0);
    static BandElement fieldAt(int x, int y, QString picture, std::function<FieldValue()> value,
                               int width = 0, int height = 0);
    static BandElement pageNumberAt(int x, int y, int width, int height);
    static BandElement imageAt(int x, int y, QImage image);
    static BandElement lineAt(int x, int y, int width, int height);
    static BandElement boxAt(int x, int y, int width, int height, std::optional<QRgb> fill = std::nullopt);

    BandElement& withFont(FontSpec spec) {
        font = std::move(spec);
        return *this;
    }
    BandElement& right() {
        justification = Justification::Right;
        return *this;
    }
    BandElement& centred() {
        justification = Justification::Centre;
        return *this;
    }
    BandElement& transparent() {
        isTransparent = true;
        return *this;
    }
};

struct Band {
    QPoint position; // header and footer: on the page; detail: in the page area
    QSize size;
    std::vector<BandElement> elements;
};

struct ReportDefinition {
    QRect pageArea{1000, 2260, 6000, 7500};
    Band header;
    Band detail;
    Band footer;
    ItemFont reportFont; // Arial 10 pt
    QSize paper = LetterPage;
};

// The page-number picture of every report footer.
inline const QString PageNumberPicture = QStringLiteral("pPage <<<#p");

} // namespace scorewell
