#pragma once

#include <QTime>

#include <cstdint>
#include <optional>

namespace scorewell {

// A time of day held as hundredths of a second since midnight plus 1, so
// midnight is 1 and 23:59:59.99 is 8640000; 0 means "no time".
struct TimeValue {
    static constexpr std::int32_t first = 1;
    static constexpr std::int32_t last = 8'640'000;
    // Time value of a valid time (milliseconds are cut to hundredths); nullopt when invalid.
    static std::optional<std::int32_t> fromTime(const QTime& time);
    // The time of day of a time value; an invalid QTime outside first..last.
    static QTime toTime(std::int32_t timeValue);
};

} // namespace scorewell
