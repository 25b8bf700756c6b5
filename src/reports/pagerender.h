#pragma once

#include "reports/reportpage.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace scorewell {

// Width of every line and frame, in thousandths of an inch: a fixed width
// keeps rules visible at any resolution, where a hairline would vanish on
// a printer.
inline constexpr int ReportLineWidth = 10;

// The installed font that draws `font`, sized in page units (a pixel is a
// thousandth of an inch), without hinting so it scales evenly.
QFont pageFont(const ItemFont& font);

// Draws `page` onto `painter` with its top left corner at the painter's
// origin, `scale` device pixels to a thousandth of an inch (a device of
// D dots per inch: D / 1000). Paints the paper white first. Leaves the
// painter as it found it.
void renderPage(const ReportPage& page, QPainter& painter, qreal scale);

// The page as an image at `dotsPerInch`.
QImage renderPageImage(const ReportPage& page, qreal dotsPerInch);

} // namespace scorewell
