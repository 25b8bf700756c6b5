/*
 * Sets up a tool button with its caption under the icon, lets Return and Enter click it, and fits
 * the icon to each new size.
 */
#include "ui/round/iconbutton.h"

#include "gui/builtinresources.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>

#include <algorithm>

namespace scorewell {

IconButton::IconButton(const QString& caption, QStringView iconName, const QString& toolTip,
                       const QFont& captionFont, QWidget* parent)
    : QToolButton(parent) {
    setText(caption);
    setIcon(builtinIcon(iconName));
    setToolTip(toolTip);
    setFont(captionFont);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    // Enter on the keypad carries KeypadModifier, so that one is masked out; with Ctrl, Shift or
    // Alt the key goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void IconButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    // The icon takes what the caption and the button's frame leave over.
    const int captionHeight = QFontMetrics(font()).height();
    // At 60 by 60 with a 13 pixel caption, the room is min(50, 35) = 35, cut to 32; at 30 by 30 it
    // is 5, raised to 8.
    const int room = std::min(event->size().width() - 10, event->size().height() - captionHeight - 12);
    const int side = std::clamp(room, 8, 32); // the icons are drawn at 32 pixels
    setIconSize(QSize(side, side));
}

} // namespace scorewell
