#pragma once

#include <QDialog>

namespace scorewell {

class RunService;

// The About window: name and version, the publisher's logo and name, and a
// link button that opens the publisher's web page as often as it is
// pressed. OK, Escape or the close box end it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(RunService& run, QWidget* parent = nullptr);
};

void ABOUTSCOREWELL(QWidget* parent, RunService& run);

} // namespace scorewell
