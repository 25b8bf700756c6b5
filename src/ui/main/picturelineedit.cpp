/*
 * Keeps a line edit and a variable in step through two callbacks, one that formats the variable
 * and one that parses and stores typed text. Typing sets a dirty flag; leaving the field or
 * pressing Enter commits, and a successful store shows the variable again and clears the flag.
 * After a refusal the flag stays set, so the next commit tries the same text again.
 */
#include "ui/main/picturelineedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace scorewell {

PictureLineEdit::PictureLineEdit(QStringView picture, QWidget* parent) : QLineEdit(parent), m_picture(picture) {
    if (m_picture.kind() == Picture::Kind::Number)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited comes from the user's typing and not from setText(), so refresh() does not mark
    // the field as changed.
    connect(this, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
}

void PictureLineEdit::bind(Display display, Store store) {
    m_display = std::move(display);
    m_store = std::move(store);
    refresh();
}

void PictureLineEdit::bindDecimal(Decimal& field, int digits, int places) {
    // Both callbacks hold a reference, so the variable must outlive the binding.
    bind([this, &field] { return m_picture.format(field); },
         [this, &field, digits, places](const QString& typed) {
             const auto value = m_picture.parseNumber(typed);
             // Nothing is assigned until both tests pass, so a refusal leaves the old value in
             // place.
             if (!value || !value->fits(digits, places))
                 return false;
             field = value->rounded(places);
             return true;
         });
}

void PictureLineEdit::refresh() {
    m_dirty = false;
    setText(m_display ? m_display() : QString());
}

bool PictureLineEdit::commit() {
    if (!m_dirty || !m_store)
        return true;
    if (m_store(text())) {
        // Replaces the typed text with the stored value as the picture formats it.
        refresh();
        Q_EMIT stored();
        return true;
    }
    QApplication::beep();
    // Taking the focus back inside a focus change would fight the one in
    // progress, so it is done once the change has finished.
    QTimer::singleShot(0, this, [self = QPointer<PictureLineEdit>(this)] {
        if (self && self->isVisible())
            self->setFocus(Qt::OtherFocusReason);
    });
    Q_EMIT refused();
    return false;
}

void PictureLineEdit::refreshAll(QWidget& root) {
    for (PictureLineEdit* field : root.findChildren<PictureLineEdit*>())
        field->refresh();
}

bool PictureLineEdit::commitAll(QWidget& root) {
    for (PictureLineEdit* field : root.findChildren<PictureLineEdit*>()) {
        // Fields visited before the refusing one have already been stored and stay so.
        if (!field->commit())
            return false;
    }
    return true;
}

void PictureLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving for another window (a message box, the desktop) is not leaving
    // the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    commit();
}

void PictureLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A refused Enter ends here, so it does not travel on to the parent and press a default
        // button.
        if (!commit()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace scorewell
