#pragma once

#include <cstdint>
#include <functional>

namespace scorewell {

// Where "today" and "now" come from: the system clock in the program, a
// fixed moment in tests. today() is a day number, now() a time value.
struct Clock {
    std::function<std::int32_t()> today;
    std::function<std::int32_t()> now;

    static Clock system();
    static Clock fixed(std::int32_t dayNumber, std::int32_t timeValue);
};

} // namespace scorewell
