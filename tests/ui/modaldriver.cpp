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

// A modal window that stays the active one this long was never answered, or
// its answer did not end it: the test fails and the window is ended.
constexpr int stuckWindowMs = 30000;

// Every driver still waiting for its window; a test that ends leaves none
// behind to act on the next test's windows.
std::vector<QPointer<QTimer>>& pendingDrivers() {
    static std::vector<QPointer<QTimer>> drivers;
    return drivers;
}

// The modal windows open now, the active one and those under it.
std::vector<QPointer<QWidget>> openModalWindows() {
    std::vector<QPointer<QWidget>> open;
    if (QWidget* active = QApplication::activeModalWidget())
        open.emplace_back(active);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal())
            open.emplace_back(window);
    return open;
}

void endWindow(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(0);
    else
        window.close();
    if (window.isVisible())
        window.hide();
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
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_watched) {
            m_watched = modal;
            m_since.start();
            return;
        }
        if (!modal || m_since.elapsed() < stuckWindowMs)
            return;
        ADD_FAILURE() << "modal window " << modal->metaObject()->className() << " "
                      << modal->objectName().toStdString() << " \"" << modal->windowTitle().toStdString()
                      << "\" stayed open " << stuckWindowMs / 1000 << " s with nothing to end it";
        m_since.start();
        endWindow(*modal);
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
    // A window open now is not the one awaited, even when it becomes the
    // active one again as a window above it closes.
    const std::vector<QPointer<QWidget>> openBefore = openModalWindows();
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    std::erase_if(pendingDrivers(), [](const QPointer<QTimer>& driver) { return driver.isNull(); });
    pendingDrivers().emplace_back(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, openBefore, clock, timeoutMs, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool wasOpen = std::find(openBefore.begin(), openBefore.end(), modal) != openBefore.end();
        if (modal && !wasOpen && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(*modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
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
