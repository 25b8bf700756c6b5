/*
 * Builds the two kinds of clock: one reads the system date and time afresh at each call, using 0
 * if conversion yields nothing, the other repeats given numbers.
 */
#include "common/clock.h"

#include "common/daynumber.h"
#include "common/timevalue.h"

#include <QDateTime>

namespace scorewell {

Clock Clock::system() {
    return Clock{
        [] { return DayNumber::fromDate(QDate::currentDate()).value_or(0); },
        [] { return TimeValue::fromTime(QTime::currentTime()).value_or(0); },
    };
}

Clock Clock::fixed(std::int32_t dayNumber, std::int32_t timeValue) {
    return Clock{
        [dayNumber] { return dayNumber; },
        [timeValue] { return timeValue; },
    };
}

} // namespace scorewell
