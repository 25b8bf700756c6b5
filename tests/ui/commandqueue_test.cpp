/*
 * Checks when a queue of control events hands them to its handler. Posting only stores an event;
 * it runs later from the event loop, one at a time and in order. It is held back while a command
 * is busy, while another modal window is open, or while a loop nested in the window's own is
 * running. The fixture's handler logs each event with its loop level, then calls a hook that a
 * test can replace.
 */
#include "ui/main/commandqueue.h"

#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace scorewell {
namespace {

using Handled = std::pair<MainControl, ControlEvent>;

class CommandQueueTest : public ::testing::Test {
protected:
    QWidget window;
    bool busy = false;
    std::vector<Handled> runs;
    std::vector<int> loopLevels; // the nesting of event loops each event ran at
    std::function<void(MainControl)> onRun = [](MainControl) {};
    // Declared last because its functions use the members above; it is also destroyed first, while
    // they still exist.
    CommandQueue queue{window, [this] { return busy; },
                       [this](MainControl control, ControlEvent event) {
                           runs.emplace_back(control, event);
                           loopLevels.push_back(QThread::currentThread()->loopLevel());
                           onRun(control);
                       }};

    // Runs the window's own loop with `inside` started in it; the loop ends
    // once `done` holds or after five seconds.
    void runOwnLoop(const std::function<void()>& inside, const std::function<bool()>& done) {
        // The zero timer starts `inside` only once the loop is running, and the check timer polls
        // `done` every 5 ms. Running out of time is no failure by itself, so the caller has to
        // check what ran.
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        check.start(5);
        QTimer::singleShot(0, &loop, inside);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // The loop is started through the queue, not with exec(), so that the queue can tell this
        // loop from one nested in it.
        queue.runOwnLoop(loop);
    }
};

TEST_F(CommandQueueTest, RunsPostedEventsOneAtATimeInTheOrderPosted) {
    onRun = [this](MainControl control) {
        // What a handler posts waits behind what was posted before it.
        if (control == MainControl::SHEET) queue.post(MainControl::ROUNDDELETE);
    };
    queue.post(MainControl::SHEET, ControlEvent::NewSelection);
    queue.post(MainControl::FILENEW);
    queue.post(MainControl::ROUNDNEW);
    EXPECT_TRUE(runs.empty()) << "posting runs nothing at once";

    EXPECT_TRUE(QTest::qWaitFor([this] { return queue.empty(); }, 2000));
    // Accepted is the event posted when none is named.
    const std::vector<Handled> expected{{MainControl::SHEET, ControlEvent::NewSelection},
                                        {MainControl::FILENEW, ControlEvent::Accepted},
                                        {MainControl::ROUNDNEW, ControlEvent::Accepted},
                                        {MainControl::ROUNDDELETE, ControlEvent::Accepted}};
    EXPECT_EQ(runs, expected);
}

TEST_F(CommandQueueTest, WithdrawDropsOnlyTheEventsOfThatControl) {
    queue.post(MainControl::FILENEW);
    queue.post(MainControl::SHEET, ControlEvent::NewSelection);
    queue.post(MainControl::FILENEW);
    // Drops both FILENEW events, the one ahead of SHEET and the one behind it.
    queue.withdraw(MainControl::FILENEW);
    QTest::qWait(50);
    EXPECT_EQ(runs, (std::vector<Handled>{{MainControl::SHEET, ControlEvent::NewSelection}}));

    queue.post(MainControl::ROUNDNEW);
    queue.clear();
    QTest::qWait(50);
    // Still the one run from before: the cleared ROUNDNEW never ran.
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(CommandQueueTest, AnEventWaitsWhileACommandRuns) {
    busy = true;
    queue.post(MainControl::ROUNDNEW);
    QTest::qWait(100);
    EXPECT_TRUE(runs.empty());
    // Nothing is posted again here, so the queue itself has to notice that the command has ended.
    busy = false;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !runs.empty(); }, 2000));
}

TEST_F(CommandQueueTest, AnEventWaitsWhileAnotherModalWindowIsOpen) {
    QDialog dialog;
    dialog.setModal(true);
    bool ranWhileOpen = false;
    onRun = [&](MainControl) { ranWhileOpen = dialog.isVisible(); };
    runOwnLoop(
        [&] {
            // Shown with show(), not exec(), so no inner loop starts and only the modal window can
            // hold the event back.
            dialog.show();
            queue.post(MainControl::ROUNDNEW);
            QTimer::singleShot(150, &dialog, &QDialog::hide);
        },
        [this] { return !runs.empty(); });
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(ranWhileOpen);
}

TEST_F(CommandQueueTest, AnEventPostedInANestedLoopRunsInTheWindowsOwnLoop) {
    // No modal window is open: only the nesting of the loops shows that the
    // routine which started the inner loop has not returned yet.
    bool ranInside = false;
    // No running loop has level -1, so the last check fails if `inside` never ran.
    int ownLevel = -1;
    runOwnLoop(
        [&] {
            ownLevel = QThread::currentThread()->loopLevel();
            QEventLoop inner;
            queue.post(MainControl::ROUNDNEW);
            QTimer::singleShot(150, &inner, &QEventLoop::quit);
            inner.exec();
            // Read before control returns to the outer loop, so a run seen here can only have
            // happened in the inner one.
            ranInside = !runs.empty();
        },
        [this] { return !runs.empty(); });
    EXPECT_FALSE(ranInside);
    ASSERT_EQ(loopLevels.size(), 1u);
    EXPECT_EQ(loopLevels.front(), ownLevel);
}

} // namespace
} // namespace scorewell
