/*
 * Recolours a widget's text through a changed copy of its palette, covering the roles of labels
 * and buttons and leaving the others alone.
 */
#include "ui/kit/textcolour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace scorewell {

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

} // namespace scorewell
