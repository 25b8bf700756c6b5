#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace scorewell {

// For timing the start-up from outside: with SCOREWELL_EXIT_AFTER_FIRST_PAINT
// set, the program ends as soon as its window has been painted for the
// first time, after printing "first-paint NS", the moment on the system's
// monotonic clock in nanoseconds, which the process that started it reads
// before it starts it. Up to that paint the program runs as it always
// does; what it would have done after it is simply not done, as if it had
// been killed then.
class FirstPaintExit : public QObject {
public:
    static bool requested() { return qEnvironmentVariableIsSet("SCOREWELL_EXIT_AFTER_FIRST_PAINT"); }

    explicit FirstPaintExit(QWidget& window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After the paint has been flushed to the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace scorewell
