#pragma once

#include "ui/kit/windowtimer.h"
#include "ui/messages/windowglobals.h"

#include <QDialog>

namespace scorewell {

// The splash window: name, version and the built-in flag picture in a
// frameless box. It closes by itself on its first timer tick, or at once on
// a left click, a double-click, a right click or Escape.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    // The timeout in hundredths of a second; the program uses 500.
    explicit SplashWindow(QWidget* parent = nullptr, int timeoutHundredths = 500);

    const WindowTimer& timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    WindowTimer m_timer;
    int m_timeout;
};

// Shows the splash window at start-up, in the common window skeleton.
void GOLFSPLASH(QWidget* parent, WindowGlobals& globals);

} // namespace scorewell
