#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace scorewell::test {

namespace {

// A window the action should have ended but did not would block the test
// forever; after a generous while it is failed and ended.
constexpr int stuckWindowMs = 30000;

void watchOver(QWidget* modal) {
    QTimer::singleShot(stuckWindowMs, modal, [modal] {
        if (!modal->isVisible())
            return;
        ADD_FAILURE() << "modal window " << modal->objectName().toStdString() << " was never ended";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
    });
}

} // namespace

void whenModal(std::function<void(QWidget&)> action, int timeoutMs) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, clock, timeoutMs, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            watchOver(modal);
            action(*modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << timeoutMs << " ms";
            if (modal)
                modal->close();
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
