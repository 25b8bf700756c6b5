#pragma once

#include "ui/main/mainwindowcontrols.h"

#include <QObject>

#include <deque>
#include <functional>

class QEventLoop;
class QWidget;

namespace scorewell {

// The events the routines post to the main window: a new selection of the
// sheet, File New, the Insert and Delete keys. Each waits until the
// window's own loop is the one running, with no command under way and no
// other modal window open, and then runs alone; the events run in the
// order they were posted.
class CommandQueue : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(MainControl, ControlEvent)>;
    // True while a command runs: what is posted then waits for its end.
    using Busy = std::function<bool()>;

    CommandQueue(QWidget& window, Busy busy, Handler handler);

    void post(MainControl control, ControlEvent event = ControlEvent::Accepted);
    // Drops every event waiting for that control.
    void withdraw(MainControl control);
    void clear();
    bool empty() const { return m_posted.empty(); }

    // Runs the window's own loop: the events posted run inside it, never in
    // a loop nested in it. Returns what the loop returned.
    int runOwnLoop(QEventLoop& loop);

private:
    struct Posted {
        MainControl control;
        ControlEvent event;
    };

    void runNext();
    void scheduleNext(int delayMs);

    QWidget& m_window;
    Busy m_busy;
    Handler m_handler;
    std::deque<Posted> m_posted;
    bool m_scheduled = false;
    // The depth of nested event loops at which posted events run: that of
    // the window's own loop, or none while it has not started one.
    int m_ownLoopLevel = 0;
};

} // namespace scorewell
