/*
 * Centres a window by its frame within the screen's available area, which leaves out space taken
 * by docks and taskbars; with no screen at all the window stays put.
 */
#include "ui/kit/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace scorewell {

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

} // namespace scorewell
