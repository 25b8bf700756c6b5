#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace scorewell::test {

// Acts on the next modal window that opens while the test is blocked in a
// procedure's exec(): polls QApplication::activeModalWidget() until a modal
// window that was not open yet is the active one, then, once the window
// system has activated it, runs the action on it once. If none opens within
// the timeout, the test fails.
void whenModal(std::function<void(QWidget&)> action, int timeoutMs = 5000);

// Started once for the run: a modal window or popup menu that stays open 30
// seconds, answered or not, fails the test and is ended, so a test never
// hangs in one; a driver still waiting when its test ends is dropped.
void guardModalWindows();

// Clicks the push button of that object name inside a window.
void clickButton(QWidget& window, const QString& objectName);

} // namespace scorewell::test
