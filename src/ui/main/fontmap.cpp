/*
 * Turns a design face, given by value or by name, into an installed font with the wanted size and
 * style, and recolours a widget's text. A name is first resolved to a face, so both ways of asking
 * end in the same code.
 */
#include "ui/main/fontmap.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace scorewell {

namespace {

QFont baseFont(FontFace face) {
    // The families are listed in order of preference; the style hint guides Qt's choice when none
    // of them is installed.
    switch (face) {
    case FontFace::Arial: {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                          QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        return font;
    }
    case FontFace::Impact: {
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                          QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setStretch(QFont::Condensed);
        // The heavy weight and the narrow stretch keep the look even when the family found is an
        // ordinary sans font.
        font.setWeight(QFont::Black);
        return font;
    }
    case FontFace::SansSerif:
        break;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

} // namespace

QFont mappedFont(FontFace face, qreal points, int style) {
    QFont font = baseFont(face);
    font.setPointSizeF(points);
    // Impact already has its Black weight; setBold() would replace it with normal or plain bold,
    // so the Bold flag has no effect on this face.
    if (face != FontFace::Impact)
        font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    return font;
}

// Case does not matter in the name: "ARIAL" and "arial" give the same face. An unknown name gets
// the sans font without any error.
QFont mappedFont(QStringView designName, qreal points, int style) {
    FontFace face = FontFace::SansSerif;
    if (designName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        face = FontFace::Arial;
    else if (designName.compare(QLatin1String("Impact"), Qt::CaseInsensitive) == 0)
        face = FontFace::Impact;
    return mappedFont(face, points, style);
}

void setTextColour(QWidget& widget, const QColor& colour) {
    // Works on a copy of the widget's palette, since only setPalette() puts a change into effect.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

} // namespace scorewell
