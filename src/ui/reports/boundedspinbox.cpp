/*
 * Accepts digits freely and settles the range only when the entry ends: validate() calls a number
 * outside the range intermediate, not invalid, so Qt keeps the keystroke and later passes the text
 * to fixup(), which clamps it.
 */
#include "ui/reports/boundedspinbox.h"

#include <QLineEdit>

#include <algorithm>

namespace scorewell {

BoundedSpinBox::BoundedSpinBox(int digits, QWidget* parent) : QSpinBox(parent), m_digits(digits) {
    // Without tracking, valueChanged waits for the finished entry instead of firing for each digit
    // typed.
    setKeyboardTracking(false);
    lineEdit()->setMaxLength(digits);
}

QValidator::State BoundedSpinBox::validate(QString& input, int&) const {
    const QString digits = input.trimmed();
    if (digits.isEmpty()) return QValidator::Intermediate;
    if (digits.size() > m_digits ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return QValidator::Invalid;
    const int value = digits.toInt();
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void BoundedSpinBox::fixup(QString& input) const {
    bool ok = false;
    const int value = input.trimmed().toInt(&ok);
    // An emptied box keeps the value it had.
    input = textFromValue(ok ? std::clamp(value, minimum(), maximum()) : this->value());
}

void BoundedSpinBox::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    Q_EMIT focused();
}

} // namespace scorewell
