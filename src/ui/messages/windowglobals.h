#pragma once

#include <cstdint>

namespace scorewell {

// The request and response shared by every window procedure. A window of
// the common skeleton takes the request on entry, clears both and leaves 2
// in GLOBALRESPONSE when it returns.
struct WindowGlobals {
    std::int32_t GLOBALREQUEST = 0;
    std::int32_t GLOBALRESPONSE = 0;
};

} // namespace scorewell
