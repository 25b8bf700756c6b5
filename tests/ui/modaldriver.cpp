#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace scorewell::test {

namespace {

// A modal window or popup menu that stays the active one this long was never
// answered, or its answer did not end it: the test fails and it is ended.
constexpr int stuckWindowMs = 30000;

// How long a driver waits for the window it found to become the active one
// before it acts on it all the same.
constexpr int activationWaitMs = 2000;

// Every driver still waiting for its window; a test that ends leaves none
// behind to act on the next test's windows.
std::vector<QPointer<QTimer>>& pendingDrivers() {
    static std::vector<QPointer<QTimer>> drivers;
    return drivers;
}

// The modal windows open now, the active one and those under it.
std::vector<QPointer<QWidget>> openModalWindows() {
    std::vector<QPointer<QWidget>> open;
    if (QWidget* active = QApplication::activeModalWidget()) open.emplace_back(active);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) open.emplace_back(window);
    return open;
}

void endWindow(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(0);
    else
        window.close();
    if (window.isVisible()) window.hide();
}

class StuckWindowGuard final : public QObject {
public:
    StuckWindowGuard() : QObject(qApp) {
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, &StuckWindowGuard::check);
        m_timer.start();
    }

private:
    void check() {
        // A popup menu's loop blocks the test as a modal window's does.
        QWidget* modal = QApplication::activePopupWidget();
        if (!modal) modal = QApplication::activeModalWidget();
        if (modal != m_watched) {
            m_watched = modal;
            m_since.start();
            return;
        }
        if (!modal || m_since.elapsed() < stuckWindowMs) return;
        ADD_FAILURE() << "window " << modal->metaObject()->className() << " "
                      << modal->objectName().toStdString() << " \"" << modal->windowTitle().toStdString()
                      << "\" stayed open " << stuckWindowMs / 1000 << " s with nothing to end it";
        m_since.start();
        // Ended from a turn of its own: whatever ending it opens must not run
        // inside this check, which cannot fire again until it returns.
        QTimer::singleShot(0, modal, [modal] { endWindow(*modal); });
    }

    QTimer m_timer;
    QPointer<QWidget> m_watched;
    QElapsedTimer m_since;
};

class DriverCleanup final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const QPointer<QTimer>& driver : pendingDrivers())
            delete driver.data();
        pendingDrivers().clear();
    }
};

} // namespace

void guardModalWindows() {
    new StuckWindowGuard;
    ::testing::UnitTest::GetInstance()->listeners().Append(new DriverCleanup);
}

void whenModal(std::function<void(QWidget&)> action, int timeoutMs) {
    struct Wait {
        // A window open now is not the one awaited, even when it becomes the
        // active one again as a window above it closes.
        std::vector<QPointer<QWidget>> openBefore = openModalWindows();
        QElapsedTimer clock;
        QPointer<QWidget> found;
        QElapsedTimer sinceFound;
    };
    auto wait = std::make_shared<Wait>();
    wait->clock.start();
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    std::erase_if(pendingDrivers(), [](const QPointer<QTimer>& driver) { return driver.isNull(); });
    pendingDrivers().emplace_back(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, wait, timeoutMs, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool wasOpen =
            std::find(wait->openBefore.begin(), wait->openBefore.end(), modal) != wait->openBefore.end();
        if (modal && !wasOpen && modal->isVisible()) {
            if (modal != wait->found) {
                wait->found = modal;
                wait->sinceFound.start();
            }
            // The window system activates a window a moment after it shows;
            // until then the keys and the focus are still the window's below.
            if (!modal->isActiveWindow() && wait->sinceFound.elapsed() < activationWaitMs) return;
            timer->stop();
            timer->deleteLater();
            action(*modal);
            return;
        }
        if (wait->clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << timeoutMs << " ms";
        }
    });
    timer->start();
}

void clickButton(QWidget& window, const QString& objectName) {
    auto* button = window.findChild<QAbstractButton*>(objectName);
    ASSERT_NE(button, nullptr) << "no button " << objectName.toStdString() << " in "
                               << window.objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace scorewell::test
