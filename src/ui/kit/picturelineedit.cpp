/*
 * Edits a bound variable as text and writes it back only when the text is accepted. refresh()
 * loads the field from the variable, typing marks it dirty, and commit(), reached by Enter, by
 * losing focus or through commitAll(), hands the text to the store function. Success reloads the
 * field, so the variable's formatted value replaces what was typed; failure keeps the text and
 * marks the field until a refresh.
 */
#include "ui/kit/picturelineedit.h"

#include "ui/kit/fieldhint.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace scorewell {

PictureLineEdit::PictureLineEdit(QStringView picture, QWidget* parent)
    : QLineEdit(parent), m_picture(picture) {
    if (m_picture.kind() == Picture::Kind::Number) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited comes from the user's edits and not from setText(), so refresh() does not make
    // the field dirty.
    connect(this, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
}

void PictureLineEdit::bind(Display display, Store store) {
    m_display = std::move(display);
    m_store = std::move(store);
    refresh();
}

// Keeps a reference to `field`, which must outlive the binding. With 6 digits and 2 places the
// loop gives 10000, so the range stated ends at 9999.
void PictureLineEdit::bindDecimal(Decimal& field, int digits, int places) {
    long long highest = 1;
    for (int d = 0; d < digits - places; ++d)
        highest *= 10;
    --highest;
    setAccepts(numberAccepts(m_picture, m_picture.isSigned() ? -highest : 0, highest));
    bind([this, &field] { return m_picture.format(field); },
         [this, &field, digits, places](const QString& typed) {
             const auto value = m_picture.parseNumber(typed);
             // Returning false leaves the variable untouched; it is assigned only after both
             // checks pass.
             if (!value || !value->fits(digits, places)) return false;
             field = value->rounded(places);
             return true;
         });
}

QString PictureLineEdit::textAccepts(int characters) {
    return QStringLiteral("At most %1 characters.").arg(characters);
}

QString PictureLineEdit::numberAccepts(const Picture& picture, long long lowest, long long highest) {
    // The picture's own positions limit the range too.
    const int places = picture.places();
    // The decimal point and places, and one position for money, are not whole digits: a width of 8
    // with 2 places leaves 5, or 4 for money.
    const int digits = picture.width() - (places > 0 ? places + 1 : 0) - (picture.isMoney() ? 1 : 0);
    long long shown = 1;
    // Ten to the 18th still fits a long long, so wider pictures are capped there.
    for (int d = 0; d < std::min(digits, 18); ++d)
        shown *= 10;
    highest = std::min(highest, shown - 1);
    // The minus sign takes a position, so five digits allow 99999 but only -9999.
    lowest = picture.isSigned() ? std::max(lowest, -(shown / 10 - 1)) : std::max(lowest, 0LL);
    const QString range = QStringLiteral("from %1 to %2").arg(lowest).arg(highest);
    if (picture.isMoney())
        return QStringLiteral("An amount %1, such as 45 or 45.50, without commas.").arg(range);
    if (places > 0) return QStringLiteral("A number %1, with up to %2 decimals.").arg(range).arg(places);
    return QStringLiteral("A whole number %1.").arg(range);
}

QString PictureLineEdit::dateAccepts() {
    return QStringLiteral("A date as month/day/year, such as 7/4/26, or year-month-day, such as 2026-07-04.");
}

void PictureLineEdit::refresh() {
    m_dirty = false;
    setText(m_display ? m_display() : QString());
    setRefused(false);
}

bool PictureLineEdit::commit() {
    // An untouched field passes without being parsed. A refused one stays dirty, so the next
    // commit tries it again.
    if (!m_dirty || !m_store) return true;
    if (m_store(text())) {
        refresh();
        Q_EMIT stored();
        return true;
    }
    QApplication::beep();
    setRefused(true);
    Q_EMIT refused();
    return false;
}

void PictureLineEdit::setRefused(bool refused) {
    // A repeated refusal only shows the hint again. Returning here also keeps the marked palette
    // from being saved as the normal one below.
    if (refused == m_refused) {
        if (refused && !m_accepts.isEmpty()) FieldHint::showFor(*this, m_accepts);
        return;
    }
    m_refused = refused;
    setProperty("refused", refused);
    if (refused) {
        m_normal = palette();
        QPalette marked = m_normal;
        marked.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
        marked.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
        setPalette(marked);
        setToolTip(m_accepts);
        if (!m_accepts.isEmpty()) FieldHint::showFor(*this, m_accepts);
    } else {
        setPalette(m_normal);
        setToolTip(QString());
        FieldHint::hideFor(*this);
    }
}

// Reloads from the variables, so text typed but not yet committed is dropped.
void PictureLineEdit::refreshAll(QWidget& root) {
    for (PictureLineEdit* field : root.findChildren<PictureLineEdit*>())
        field->refresh();
}

bool PictureLineEdit::commitAll(QWidget& root) {
    for (PictureLineEdit* field : root.findChildren<PictureLineEdit*>()) {
        // Stops at the first refusal. Fields before it have already been stored and are not rolled
        // back.
        if (!field->commit()) return false;
    }
    return true;
}

void PictureLineEdit::showAccepts() {
    if (!m_accepts.isEmpty()) FieldHint::showFor(*this, m_accepts);
}

void PictureLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (m_refused && !m_accepts.isEmpty()) FieldHint::showFor(*this, m_accepts);
}

void PictureLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving for another window (a message box, the desktop) is not leaving
    // the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    commit();
}

void PictureLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!commit()) {
            // Accepting the key keeps a refused Enter from travelling to the parent, where a
            // dialog would press its default button.
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace scorewell
