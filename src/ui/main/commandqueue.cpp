#include "ui/main/commandqueue.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace scorewell {

CommandQueue::CommandQueue(QWidget& window, Busy busy, Handler handler)
    : QObject(&window), m_window(window), m_busy(std::move(busy)), m_handler(std::move(handler)) {}

void CommandQueue::post(MainControl control, ControlEvent event) {
    m_posted.push_back({control, event});
    if (!m_scheduled) scheduleNext(0);
}

void CommandQueue::withdraw(MainControl control) {
    std::erase_if(m_posted, [control](const Posted& posted) { return posted.control == control; });
}

void CommandQueue::clear() {
    m_posted.clear();
}

int CommandQueue::runOwnLoop(QEventLoop& loop) {
    const int outerLevel = m_ownLoopLevel;
    m_ownLoopLevel = QThread::currentThread()->loopLevel() + 1;
    if (!m_posted.empty()) QTimer::singleShot(0, this, &CommandQueue::runNext);
    const int result = loop.exec();
    m_ownLoopLevel = outerLevel;
    return result;
}

void CommandQueue::scheduleNext(int delayMs) {
    m_scheduled = true;
    QTimer::singleShot(delayMs, this, &CommandQueue::runNext);
}

void CommandQueue::runNext() {
    m_scheduled = false;
    if (m_posted.empty()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    // A window just closed is no longer the active one, but its loop may
    // still be ending on top of ours, in the middle of the routine that
    // opened it: the nesting of the loops tells.
    const bool nestedLoop = QThread::currentThread()->loopLevel() > m_ownLoopLevel;
    if (m_busy() || nestedLoop || (modal && modal != &m_window)) {
        // Another window's loop is running: the window's own loop gets it later.
        scheduleNext(20);
        return;
    }
    const Posted next = m_posted.front();
    m_posted.pop_front();
    m_handler(next.control, next.event);
    if (!m_posted.empty() && !m_scheduled) scheduleNext(0);
}

} // namespace scorewell
