/*
 * Scales between milliseconds and hundredths, shifted by first so that midnight is not 0.
 */
#include "common/timevalue.h"

namespace scorewell {

std::optional<std::int32_t> TimeValue::fromTime(const QTime& time) {
    if (!time.isValid()) return std::nullopt;
    // 00:00:01.239 is 1239 ms, giving 123 + 1 = 124.
    return time.msecsSinceStartOfDay() / 10 + first;
}

QTime TimeValue::toTime(std::int32_t timeValue) {
    if (timeValue < first || timeValue > last) return {};
    return QTime::fromMSecsSinceStartOfDay((timeValue - first) * 10);
}

} // namespace scorewell
