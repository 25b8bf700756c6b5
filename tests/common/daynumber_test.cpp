/*
 * Pins how dates and times are turned into whole numbers and back. A date is a count of days from
 * 1800-12-28, and a time is hundredths of a second since midnight plus one, which leaves 0 free to
 * mean no time. Clock hands out today and now in these same units, either fixed for a test or read
 * from the system.
 */
#include "common/clock.h"
#include "common/daynumber.h"
#include "common/timevalue.h"

#include <gtest/gtest.h>

namespace scorewell {
namespace {

// The cases sit on both sides of the steps from four to five digits and from five to six, and go
// through both directions.
TEST(DayNumber, KnownDates) {
    const struct {
        int y, m, d;
        std::int32_t day;
    } cases[] = {
        {1800, 12, 28, 0},     {1801, 1, 1, 4},        {1828, 5, 14, 9999},  {1828, 5, 15, 10000},
        {2074, 10, 11, 99999}, {2074, 10, 12, 100000}, {2000, 2, 29, 72746}, {1900, 3, 1, 36222},
    };
    for (const auto& c : cases) {
        const QDate date(c.y, c.m, c.d);
        EXPECT_EQ(DayNumber::fromDate(date), c.day) << c.y << '-' << c.m << '-' << c.d;
        EXPECT_EQ(DayNumber::fromYmd(c.y, c.m, c.d), c.day);
        EXPECT_EQ(DayNumber::toDate(c.day), date) << c.day;
    }
}

TEST(DayNumber, RejectsNonDates) {
    // 1900 is no leap year, being divisible by 100 but not by 400; 2000-02-29 above is a real day.
    EXPECT_FALSE(DayNumber::fromYmd(1900, 2, 29).has_value());
    EXPECT_FALSE(DayNumber::fromYmd(2023, 13, 1).has_value());
    EXPECT_FALSE(DayNumber::fromYmd(2023, 4, 31).has_value());
    EXPECT_FALSE(DayNumber::fromDate(QDate()).has_value());
}

TEST(DayNumber, StoredTextOfADateField) {
    EXPECT_EQ(DayNumber::toText(81580), QStringLiteral("81580"));
    // Zero and empty text stand for each other, so day 0 cannot be stored as a date.
    EXPECT_EQ(DayNumber::toText(0), QString());
    EXPECT_EQ(DayNumber::fromText(QStringLiteral("81580   ")), 81580);
    EXPECT_EQ(DayNumber::fromText(QString()), 0);
    for (const char* bad : {"-5", "81 580", "8158x", "+1", "99999999999"})
        EXPECT_FALSE(DayNumber::fromText(QString::fromLatin1(bad)).has_value()) << bad;
}

// 12:30:15.25 is 45015.25 seconds, so 4501525 hundredths, and the added one gives 4501526.
TEST(TimeValue, HundredthsSinceMidnightPlusOne) {
    const struct {
        QTime time;
        std::int32_t value;
    } cases[] = {
        {QTime(0, 0), 1},
        {QTime(0, 0, 1), 101},
        {QTime(12, 30, 15, 250), 4'501'526},
        {QTime(23, 59, 59, 990), 8'640'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeValue::fromTime(c.time), c.value) << c.value;
        EXPECT_EQ(TimeValue::toTime(c.value), c.time) << c.value;
    }
    EXPECT_EQ(TimeValue::fromTime(QTime(0, 0, 0, 19)), 2); // milliseconds cut to hundredths
    EXPECT_FALSE(TimeValue::toTime(0).isValid());
    EXPECT_FALSE(TimeValue::toTime(8'640'001).isValid());
    EXPECT_FALSE(TimeValue::fromTime(QTime()).has_value());
}

TEST(Clock, FixedAndSystem) {
    const Clock fixed = Clock::fixed(80000, 4'501'526);
    EXPECT_EQ(fixed.today(), 80000);
    EXPECT_EQ(fixed.now(), 4'501'526);

    const Clock system = Clock::system();
    // Read before today(), as midnight may pass between the two calls; that is why one day more is
    // accepted.
    const std::int32_t before = *DayNumber::fromDate(QDate::currentDate());
    const std::int32_t today = system.today();
    EXPECT_GE(today, before);
    EXPECT_LE(today, before + 1);
    EXPECT_GE(system.now(), TimeValue::first);
    EXPECT_LE(system.now(), TimeValue::last);
}

} // namespace
} // namespace scorewell
