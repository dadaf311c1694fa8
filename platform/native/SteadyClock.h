// The desktop's clock: monotonic seconds counted from the moment the process started, so that a time it reports
// is also the process's age, and the calendar clock.
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace platform {

class SteadyClock : public Clock {
public:
    SteadyClock();
    double now() const override;
    int64_t wallMillis() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Seconds since this process started, as the system counts them; 0 where it does not say.
double processAge();

}  // namespace platform
