// Time as the program sees it: a monotonic clock for frames and timers, and the calendar clock.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed moment; never goes back.
    virtual double now() const = 0;
    // Milliseconds since 1970, as the system's calendar says.
    virtual int64_t wallMillis() const = 0;
};

}  // namespace platform
