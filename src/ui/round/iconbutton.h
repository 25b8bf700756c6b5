#pragma once

#include <QStringView>
#include <QToolButton>

class QFont;

namespace scorewell {

// A square push button showing an icon with a small caption under it, as the
// round entry windows have them.
class IconButton : public QToolButton {
    Q_OBJECT
public:
    IconButton(const QString& caption, QStringView iconName, const QString& toolTip, const QFont& captionFont,
               QWidget* parent);

protected:
    // Return and Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace scorewell
