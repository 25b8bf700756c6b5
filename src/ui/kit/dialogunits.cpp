/*
 * Measures a font once, as two whole-pixel base sizes, and scales layout coordinates with them in
 * both directions. x() and y() do the scaling to pixels, and the methods for points, sizes,
 * rectangles and widgets build on them. A converter does not follow later font changes; a changed
 * font needs a new one.
 */
#include "ui/kit/dialogunits.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace scorewell {

namespace {

int roundToInt(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    // The average width is taken over the 52 letters, as dialog templates
    // have always measured it; a mean over one letter would favour its shape.
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Both bases are held at 1 or more, so the conversions back to units never divide by zero.
    m_baseWidth = std::max(1, roundToInt(metrics.horizontalAdvance(letters) / 52.0));
    m_baseHeight = std::max(1, roundToInt(metrics.height()));
}

DialogUnits DialogUnits::of(const QWidget& widget) {
    return DialogUnits(widget.font());
}

// With a base width of 6, 50 units give 50 * 6 / 4 = 75 pixels; 3 units give 4.5, rounded away
// from zero to 5.
int DialogUnits::x(double units) const {
    return roundToInt(units * m_baseWidth / 4.0);
}

int DialogUnits::y(double units) const {
    return roundToInt(units * m_baseHeight / 8.0);
}

QPoint DialogUnits::point(double px, double py) const {
    return {x(px), y(py)};
}

QSize DialogUnits::size(double width, double height) const {
    return {x(width), y(height)};
}

// Position and size are rounded separately, so edges can differ by a pixel: at base width 6, x(1)
// + x(1) is 4 but x(2) is 3.
QRect DialogUnits::rect(double px, double py, double width, double height) const {
    return {point(px, py), size(width, height)};
}

int DialogUnits::unitsX(int pixels) const {
    return roundToInt(pixels * 4.0 / m_baseWidth);
}

int DialogUnits::unitsY(int pixels) const {
    return roundToInt(pixels * 8.0 / m_baseHeight);
}

QSize DialogUnits::units(QSize pixels) const {
    return {unitsX(pixels.width()), unitsY(pixels.height())};
}

void DialogUnits::place(QWidget& widget, double px, double py, double width, double height) const {
    widget.setGeometry(rect(px, py, width, height));
}

void DialogUnits::move(QWidget& widget, double px, double py) const {
    widget.move(point(px, py));
}

} // namespace scorewell
