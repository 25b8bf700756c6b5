/*
 * Keeps one hint label per window and holds it beside the field it speaks for. showFor() finds or
 * makes the label, then follow() installs it as an event filter on the field and place() positions
 * it; hideFor() undoes this. In between, the filter calls place() again when the field is shown,
 * hidden, moved or resized.
 */
#include "ui/kit/fieldhint.h"

#include <QEvent>

#include <algorithm>

namespace scorewell {

namespace {

const char* const HintName = "FIELDHINT";

} // namespace

FieldHint::FieldHint(QWidget& window) : QLabel(&window) {
    setObjectName(QLatin1String(HintName));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    hide();
}

FieldHint* FieldHint::of(const QWidget& window) {
    // Direct children only, so the hint of a dialog owned by this window is not mistaken for its
    // own.
    return window.findChild<FieldHint*>(QLatin1String(HintName), Qt::FindDirectChildrenOnly);
}

void FieldHint::showFor(QWidget& field, const QString& text) {
    QWidget* window = field.window();
    FieldHint* hint = of(*window);
    if (!hint) hint = new FieldHint(*window);
    hint->setText(text);
    // Must come before place(), which reads the hint's width and height.
    hint->adjustSize();
    hint->follow(field);
    hint->place();
}

void FieldHint::hideFor(QWidget& field) {
    FieldHint* hint = of(*field.window());
    // A hint that has since passed to another field is left alone.
    if (!hint || hint->m_field != &field) return;
    field.removeEventFilter(hint);
    hint->m_field = nullptr;
    hint->hide();
}

void FieldHint::follow(QWidget& field) {
    if (m_field == &field) return;
    if (m_field) m_field->removeEventFilter(this);
    m_field = &field;
    field.installEventFilter(this);
}

void FieldHint::place() {
    if (!m_field || !m_field->isVisible()) {
        hide();
        return;
    }
    const QWidget* window = parentWidget();
    const QRect at(m_field->mapTo(window, QPoint(0, 0)), m_field->size());
    // QRect::bottom() is the last row inside the field: for top 100 and height 20 it is 119, so
    // the hint starts at 121, one row clear.
    QPoint corner(at.left(), at.bottom() + 2);
    if (corner.y() + height() > window->height()) corner.setY(at.top() - 2 - height());
    // The lower bound is applied last, so a hint wider than the window starts at its left edge.
    corner.setX(std::max(0, std::min(corner.x(), window->width() - width())));
    move(corner);
    raise();
    show();
}

bool FieldHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace scorewell
