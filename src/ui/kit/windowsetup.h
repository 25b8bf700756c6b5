#pragma once

#include "ui/kit/dialogunits.h"

#include <QFont>
#include <QString>
#include <Qt>

class QDialog;

namespace scorewell {

enum class WindowFrame {
    DialogNoSystemMenu,   // title bar only: no close box, no system menu
    SingleWithSystemMenu, // title bar with system menu and close box
    None,                 // no frame and no title bar
};

// The window flags of a modal window with that frame.
Qt::WindowFlags frameFlags(WindowFrame frame);

// What every fixed window sets when it opens. A width or height of 0
// leaves the size to the caller.
struct WindowSetup {
    QString name; // object name: the procedure's or window's name
    QString title;
    QString icon; // a built-in icon name, or empty
    double width = 0;
    double height = 0;
    QFont font; // the window font; dialog units come from it
};

// Names, titles, fonts and sizes a modal window (fixed in size when one is
// given) and returns the dialog units of its font.
DialogUnits setUpWindow(QDialog& window, const WindowSetup& setup);

// The window font most windows are designed in: MS Sans Serif 8.
QFont defaultWindowFont();

} // namespace scorewell
