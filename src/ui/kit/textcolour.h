#pragma once

#include <QRgb>

class QColor;
class QWidget;

namespace scorewell {

// The colours the windows name.
inline constexpr QRgb navyColour = 0x000080;
inline constexpr QRgb darkBlueColour = 0x00008B;

// Gives a text control its own text colour.
void setTextColour(QWidget& widget, const QColor& colour);

} // namespace scorewell
