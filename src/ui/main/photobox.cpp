/*
 * Paints a picture centred in its box, shrinking it to fit with its proportions kept but never
 * enlarging it; without a picture it paints nothing.
 */
#include "ui/main/photobox.h"

#include <QPainter>
#include <QPixmap>

namespace scorewell {

PhotoBox::PhotoBox(QWidget* parent) : ImageControl(parent) {
    setCentred(true);
}

QRect PhotoBox::pictureRect() const {
    const QSize natural = naturalSize();
    if (natural.isEmpty()) return {};
    const QRect box = contentsRect();
    QSize shown = natural;
    // In a box of 100 by 100, 400 by 200 becomes 100 by 50, while 50 by 40 stays.
    if (shown.width() > box.width() || shown.height() > box.height())
        shown.scale(box.size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(0, 0), shown);
    rect.moveCenter(box.center());
    return rect;
}

void PhotoBox::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), picture);
}

} // namespace scorewell
