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
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace scorewell
