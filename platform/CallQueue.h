// Calls that run on a later turn of the loop, so that an answer never arrives inside the call that asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/Handle.h"

namespace platform {

class CallQueue {
public:
    CallQueue();
    // Dropping the handle takes the call out of the queue; a handle may outlive the queue.
    Handle post(std::function<void()> call);
    // Runs, each guarded, the calls posted before this run began; calls they post wait for the next run.
    void run();
    bool empty() const;

private:
    struct Calls {
        uint64_t next = 0;
        std::map<uint64_t, std::function<void()>> waiting;
    };
    std::shared_ptr<Calls> calls_;
};

}  // namespace platform
