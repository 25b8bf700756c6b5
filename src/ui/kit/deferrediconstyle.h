#pragma once

#include <QProxyStyle>

namespace scorewell {

// The application style, with the icons of the menu bar's overflow button
// read only when that button is first painted.
//
// Every menu bar makes that button, hidden until the menus no longer fit,
// and the style reads its icon from image files at once. Reading an image
// without naming its format makes Qt load every image format plugin
// installed (and their libraries) to ask each whether it knows the format:
// about a tenth of the time the program takes to show its window. Deferred,
// the plugins load when a window first needs a picture Qt itself must read.
// Everything else is the wrapped style's own.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` and takes it over, as QProxyStyle does.
    explicit DeferredIconStyle(QStyle* base);

    // Makes the application's style, whatever it is, a DeferredIconStyle;
    // once is enough.
    static void installOnApplication();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace scorewell
