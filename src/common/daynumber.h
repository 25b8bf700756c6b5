#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace scorewell {

// A date held as the count of days since 28 December 1800 (day 0); 1 January
// 1801 is day 4. Day numbers 10000 (15 May 1828) to 99999 (11 October 2074)
// have five digits, so their text forms sort in date order.
struct DayNumber {
    static constexpr std::int32_t firstFiveDigit = 10000;
    static constexpr std::int32_t lastFiveDigit = 99999;

    // The calendar day 0 stands for.
    static QDate epoch() { return QDate(1800, 12, 28); }
    // Day number of a valid date; nullopt for an invalid one.
    static std::optional<std::int32_t> fromDate(const QDate& date);
    // Day number of year/month/day; nullopt when that is no calendar date.
    static std::optional<std::int32_t> fromYmd(int year, int month, int day);
    // The calendar date of a day number.
    static QDate toDate(std::int32_t dayNumber);

    // The stored text of a date field: the day number's digits, blank for 0 (no date).
    static QString toText(std::int32_t dayNumber);
    // The day number a date field's text holds (blank is 0); nullopt when it is not digits.
    static std::optional<std::int32_t> fromText(const QString& text);
};

} // namespace scorewell
