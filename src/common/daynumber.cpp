#include "common/daynumber.h"

namespace scorewell {

std::optional<std::int32_t> DayNumber::fromDate(const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    return static_cast<std::int32_t>(date.toJulianDay() - epoch().toJulianDay());
}

std::optional<std::int32_t> DayNumber::fromYmd(int year, int month, int day) {
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return fromDate(QDate(year, month, day));
}

QDate DayNumber::toDate(std::int32_t dayNumber) { return epoch().addDays(dayNumber); }

} // namespace scorewell
