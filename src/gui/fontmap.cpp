#include "gui/fontmap.h"

#include <QFontDatabase>
#include <QStringList>

namespace scorewell {

QFont mappedFamily(FontFace face) {
    switch (face) {
    case FontFace::Arial: {
        QFont font(QStringLiteral("Liberation Sans"));
        // The families are listed by preference: Qt falls through to the next when one is not
        // installed, and the style hint guides it when none is.
        font.setFamilies(
            {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        return font;
    }
    case FontFace::Impact: {
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                          QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setStretch(QFont::Condensed);
        font.setWeight(QFont::Black);
        return font;
    }
    case FontFace::SansSerif:
        break;
    }
    // Reached only by the sans face, which follows the desktop's own setting.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

FontFace fontFaceNamed(QStringView designName) {
    if (designName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return FontFace::Arial;
    if (designName.compare(QLatin1String("Impact"), Qt::CaseInsensitive) == 0) return FontFace::Impact;
    return FontFace::SansSerif;
}

QFont mappedFont(FontFace face, qreal points, int style) {
    QFont font = mappedFamily(face);
    font.setPointSizeF(points);
    // setBold() replaces the weight, so either value would undo the Black weight Impact gets from
    // mappedFamily().
    if (face != FontFace::Impact) font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    return font;
}

QFont mappedFont(QStringView designName, qreal points, int style) {
    return mappedFont(fontFaceNamed(designName), points, style);
}

} // namespace scorewell
