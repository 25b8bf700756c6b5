#pragma once

#include <QFont>
#include <QStringView>

namespace scorewell {

// The font faces the windows and reports are designed in, and the
// installed fonts that stand in for them. This is the only place that
// knows the mapping.
enum class FontFace {
    SansSerif, // "MS Sans Serif": the desktop's sans font
    Arial,     // Liberation Sans, metric-compatible
    Impact,    // a condensed bold sans
};

enum FontStyle : int { Plain = 0, Bold = 1, Italic = 2 };

// The face of a design name ("MS Sans Serif", "Arial", "Impact"); any other
// name is the desktop sans font.
FontFace fontFaceNamed(QStringView designName);

// The stand-in font of a face at a point size and style.
QFont mappedFont(FontFace face, qreal points, int style = Plain);
// By the face's design name.
QFont mappedFont(QStringView designName, qreal points, int style = Plain);

// The stand-in family of a face without a size, for a caller that sizes
// it itself (the reports give pixel sizes in page units). Its weight is the
// face's own look: Impact is heavy whatever weight is asked for.
QFont mappedFamily(FontFace face);

} // namespace scorewell
