#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace scorewell {

// Converts the dialog units in which every window is laid out into pixels:
// x units are a quarter of the font's average character width, y units an
// eighth of its height. One converter per window font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    // The units of a widget's own font.
    static DialogUnits of(const QWidget& widget);

    int baseWidth() const { return m_baseWidth; }
    int baseHeight() const { return m_baseHeight; }

    int x(double units) const;
    int y(double units) const;
    QPoint point(double x, double y) const;
    QSize size(double width, double height) const;
    QRect rect(double x, double y, double width, double height) const;

    // Pixels back to whole dialog units (rounded to nearest).
    int unitsX(int pixels) const;
    int unitsY(int pixels) const;
    QSize units(QSize pixels) const;

    // Places a widget at a position and size given in dialog units.
    void place(QWidget& widget, double x, double y, double width, double height) const;
    // Moves a widget, keeping its size.
    void move(QWidget& widget, double x, double y) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

} // namespace scorewell
