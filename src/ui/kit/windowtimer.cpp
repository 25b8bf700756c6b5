/*
 * Drives a QTimer from a period in hundredths of a second: 50 runs it every 500 ms, zero or less
 * stops it.
 */
#include "ui/kit/windowtimer.h"

namespace scorewell {

WindowTimer::WindowTimer(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::tick);
}

void WindowTimer::setPeriod(int hundredths) {
    m_period = hundredths > 0 ? hundredths : 0;
    if (m_period == 0)
        m_timer.stop();
    else
        m_timer.start(m_period * 10);
}

} // namespace scorewell
