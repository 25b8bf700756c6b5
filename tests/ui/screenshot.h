#pragma once

#include <QString>

class QWidget;

namespace scorewell::test {

// With SCOREWELL_SCREENSHOTS=DIR set, saves a picture of the window as
// DIR/<name>.png; does nothing otherwise.
void saveScreenshot(QWidget& window, const QString& name);

} // namespace scorewell::test
