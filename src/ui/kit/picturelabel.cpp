/*
 * Shows a value, formatted by a picture, in a label that grows leftwards when the text is too
 * wide. Typed bindings wrap the caller's function in one text source, which refresh() calls again
 * for the current value. Bound and directly set values both end in display(), which sets text and
 * geometry together.
 */
#include "ui/kit/picturelabel.h"

#include "ui/kit/dialogunits.h"

#include <QFontMetrics>

namespace scorewell {

PictureLabel::PictureLabel(QStringView picture, QWidget* parent) : QLabel(parent), m_picture(picture) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PictureLabel::bind(Source source) {
    m_source = std::move(source);
    refresh();
}

void PictureLabel::bindNumber(std::function<Decimal()> value) {
    bind([this, value = std::move(value)] { return m_picture.format(value()); });
}

void PictureLabel::bindWhole(std::function<long long()> value) {
    bind([this, value = std::move(value)] { return m_picture.format(value()); });
}

void PictureLabel::bindText(std::function<QString()> value) {
    bind([this, value = std::move(value)] { return m_picture.format(value()); });
}

void PictureLabel::setValue(const Decimal& value) {
    display(m_picture.format(value));
}

void PictureLabel::setValue(long long value) {
    display(m_picture.format(value));
}

void PictureLabel::setBox(const QRect& box) {
    m_box = box;
    // Lays the present text out again, since the geometry depends on both text and box.
    display(text());
}

void PictureLabel::placeAt(const DialogUnits& units, double x, double y) {
    const int height = QFontMetrics(font()).height();
    setBox(QRect(units.point(x, y), QSize(units.x(3.0 * m_picture.width()), height)));
}

void PictureLabel::placeAt(const DialogUnits& units, double x, double y, double width, double height) {
    setBox(units.rect(x, y, width, height));
}

void PictureLabel::refresh() {
    // A label without a source keeps what setValue() last gave it.
    if (m_source) display(m_source());
}

void PictureLabel::refreshAll(QWidget& root) {
    for (PictureLabel* label : root.findChildren<PictureLabel*>())
        label->refresh();
}

void PictureLabel::display(const QString& text) {
    setText(text);
    if (m_box.isNull()) return;
    // Works on a copy, so m_box keeps its width and a later, shorter text shrinks the label back.
    QRect box = m_box;
    const int needed = QFontMetrics(font()).horizontalAdvance(text) + 2 * margin() + 1;
    // right() is the last pixel inside the box. A box from 100 to 149 needing 70 pixels gets left
    // 149 + 1 - 70 = 80, and its right edge stays.
    if (needed > box.width()) box.setLeft(box.right() + 1 - needed);
    setGeometry(box);
}

} // namespace scorewell
