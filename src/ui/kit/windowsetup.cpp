/*
 * Translates a frame kind into Qt window flags and gives a dialog its name, title, icon, font and
 * size in one call. The size is converted with units of the same font the window gets.
 */
#include "ui/kit/windowsetup.h"

#include "gui/builtinresources.h"
#include "gui/fontmap.h"

#include <QDialog>
#include <QIcon>

namespace scorewell {

Qt::WindowFlags frameFlags(WindowFrame frame) {
    switch (frame) {
    case WindowFrame::SingleWithSystemMenu:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case WindowFrame::None:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case WindowFrame::DialogNoSystemMenu:
        break;
    }
    // CustomizeWindowHint switches off the default title bar decorations, so a close box appears
    // only where its own hint is given.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

DialogUnits setUpWindow(QDialog& window, const WindowSetup& setup) {
    window.setObjectName(setup.name);
    window.setWindowTitle(setup.title);
    if (!setup.icon.isEmpty()) window.setWindowIcon(builtinIcon(setup.icon));
    window.setFont(setup.font);
    window.setModal(true);
    const DialogUnits units(setup.font);
    // Both dimensions must be positive; with one of them at 0 no size is fixed and the other is
    // ignored.
    if (setup.width > 0 && setup.height > 0) window.setFixedSize(units.size(setup.width, setup.height));
    return units;
}

QFont defaultWindowFont() {
    return mappedFont(FontFace::SansSerif, 8);
}

} // namespace scorewell
