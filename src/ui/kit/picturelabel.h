#pragma once

#include "common/decimal.h"
#include "common/picture.h"

#include <QLabel>
#include <QRect>

#include <functional>

class QWidget;

namespace scorewell {

class DialogUnits;

// A display text showing a variable through a picture, right-aligned in its
// box. refresh() redraws it from the bound variable. Text wider than the box
// widens it to the left, so the right edge stays where the layout puts it and
// nothing is clipped.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using Source = std::function<QString()>;

    PictureLabel(QStringView picture, QWidget* parent = nullptr);

    const Picture& picture() const { return m_picture; }

    void bind(Source source);
    void bindNumber(std::function<Decimal()> value);
    void bindWhole(std::function<long long()> value);
    void bindText(std::function<QString()> value);

    // Shows a value once, without binding.
    void setValue(const Decimal& value);
    void setValue(long long value);

    // The box in window pixels; the text is right-aligned in it.
    void setBox(const QRect& box);
    // A box at (x, y) in dialog units as wide as the picture's positions
    // (three units each) and one line of the label's font high.
    void placeAt(const DialogUnits& units, double x, double y);
    // A box of a given size in dialog units.
    void placeAt(const DialogUnits& units, double x, double y, double width, double height);

    void refresh();
    static void refreshAll(QWidget& root);

private:
    void display(const QString& text);

    Picture m_picture;
    Source m_source;
    QRect m_box;
};

} // namespace scorewell
