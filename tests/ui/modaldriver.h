#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace scorewell::test {

// Acts on the next modal window that opens while the test is blocked in a
// procedure's exec(): polls QApplication::activeModalWidget() until a modal
// window other than the one active now appears, then runs the action on it
// once. If none opens within the timeout, the test fails and whatever modal
// window is open is closed; a window still open 30 seconds after the action
// also fails the test and is ended, so a test never hangs.
void whenModal(std::function<void(QWidget&)> action, int timeoutMs = 5000);

// Clicks the push button of that object name inside a window.
void clickButton(QWidget& window, const QString& objectName);

} // namespace scorewell::test
