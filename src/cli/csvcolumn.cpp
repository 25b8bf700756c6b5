/*
 * Converts single CSV cells into whole numbers, text of limited width and day numbers. A converter
 * returns nothing on success and otherwise the message that refuses the cell; the result goes
 * through the reference parameter.
 */
#include "cli/csvcolumn.h"

#include "common/daynumber.h"
#include "common/fixedtext.h"

#include <QRegularExpression>

namespace scorewell::cli {

std::optional<QString> CellText::whole(const QString& cell, long long min, long long max, long long& value) {
    const QString t = cell.trimmed();
    // A blank cell gives 0 without the range check, even where min is 1.
    if (t.isEmpty()) {
        value = 0;
        return std::nullopt;
    }
    // Eighteen digits always fit a long long, so the conversion cannot overflow; a plus sign or
    // decimal point is refused.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,18}$"));
    const auto outOfRange = [&] {
        return QStringLiteral("%1 is not a whole number from %2 to %3")
            .arg(quoted(cell), QString::number(min), QString::number(max));
    };
    if (!digits.match(t).hasMatch()) return outOfRange();
    bool ok = false;
    // Assigned before the range check, so the value counts only when no message is returned.
    value = t.toLongLong(&ok);
    if (!ok || value < min || value > max) return outOfRange();
    return std::nullopt;
}

std::optional<QString> CellText::text(const QString& cell, int width, QString& value) {
    value = FixedText<1000>::trimRight(cell);
    if (Text::charCount(value) > width)
        return QStringLiteral("%1 is longer than %2 characters").arg(quoted(cell), QString::number(width));
    return std::nullopt;
}

std::optional<QString> CellText::date(const QString& cell, std::int32_t& dayNumber) {
    const QString t = cell.trimmed();
    dayNumber = 0;
    if (t.isEmpty()) return std::nullopt;
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = iso.match(t);
    // A wrong shape and a day that fromYmd does not accept both end in the same message.
    const auto day =
        m.hasMatch() ? DayNumber::fromYmd(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                     : std::nullopt;
    if (!day) return QStringLiteral("%1 is not a date of the form yyyy-mm-dd").arg(quoted(cell));
    // Stored dates are ordered by the text of their day numbers, which holds
    // only while they have five digits.
    if (*day < DayNumber::firstFiveDigit || *day > DayNumber::lastFiveDigit)
        return QStringLiteral("%1 is not between %2 and %3")
            .arg(quoted(cell), isoDate(DayNumber::firstFiveDigit), isoDate(DayNumber::lastFiveDigit));
    dayNumber = *day;
    return std::nullopt;
}

QString CellText::quoted(const QString& cell) {
    const QString shown = Text::leftChars(cell, QuotedChars);
    // The ellipsis appears only when the cell was cut.
    const QString cut = shown.size() < cell.size() ? QStringLiteral("\u2026") : QString();
    return QLatin1Char('"') + shown + cut + QLatin1Char('"');
}

QString CellText::isoDate(std::int32_t dayNumber) {
    // Day number 0, which date() stores for a blank cell, becomes blank text again.
    if (dayNumber <= 0) return QString();
    return DayNumber::toDate(dayNumber).toString(Qt::ISODate);
}

} // namespace scorewell::cli
