#pragma once

#include <QFont>
#include <QRgb>
#include <QStringView>

class QColor;
class QWidget;

namespace scorewell {

// The font faces the windows are designed in, and the installed fonts that
// stand in for them. This is the only place that knows the mapping.
enum class FontFace {
    SansSerif, // "MS Sans Serif": the desktop's sans font
    Arial,     // Liberation Sans, metric-compatible
    Impact,    // a condensed bold sans
};

enum FontStyle : int { Plain = 0, Bold = 1, Italic = 2 };

// The stand-in font of a face at a point size and style.
QFont mappedFont(FontFace face, qreal points, int style = Plain);
// By the face's design name ("MS Sans Serif", "Arial", "Impact"); any other
// name falls back to the desktop sans font.
QFont mappedFont(QStringView designName, qreal points, int style = Plain);

// The colours the windows name.
inline constexpr QRgb navyColour = 0x000080;
inline constexpr QRgb darkBlueColour = 0x00008B;

// Gives a text control its own text colour.
void setTextColour(QWidget& widget, const QColor& colour);

} // namespace scorewell
