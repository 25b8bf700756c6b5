/*
 * Converts between calendar dates, day numbers counted from epoch() and the stored digits of a
 * date field. In the stored form 0 and blank text stand for each other.
 */
#include "common/daynumber.h"

namespace scorewell {

std::optional<std::int32_t> DayNumber::fromDate(const QDate& date) {
    if (!date.isValid()) return std::nullopt;
    return static_cast<std::int32_t>(date.toJulianDay() - epoch().toJulianDay());
}

std::optional<std::int32_t> DayNumber::fromYmd(int year, int month, int day) {
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    return fromDate(QDate(year, month, day));
}

QDate DayNumber::toDate(std::int32_t dayNumber) {
    return epoch().addDays(dayNumber);
}

QString DayNumber::toText(std::int32_t dayNumber) {
    return dayNumber == 0 ? QString() : QString::number(dayNumber);
}

std::optional<std::int32_t> DayNumber::fromText(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty()) return 0;
    // Checked by hand because toInt would also accept a sign: "-5" is refused here, while digits
    // too large for an int fail in toInt.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace scorewell
