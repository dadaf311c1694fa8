// Work that need not run on the frame thread, such as decoding a large picture. Its answer always comes on a
// later turn of the loop, between frames, on the frame thread.
#pragma once

#include <functional>

#include "platform/CallQueue.h"
#include "platform/Handle.h"

namespace platform {

class Workers {
public:
    virtual ~Workers() = default;
    // Runs `work`, then `done` on the frame thread. `work` must touch nothing that the frame thread uses meanwhile.
    // Dropping the handle drops `done`; work that has begun still runs to its end.
    virtual Handle run(std::function<void()> work, std::function<void()> done) = 0;
};

// Workers for a system without threads, and for tests that want every step in order: the work runs on the frame
// thread, in the loop's next turn, just before its answer.
class QueueWorkers : public Workers {
public:
    explicit QueueWorkers(CallQueue& answers) : answers_(answers) {}
    Handle run(std::function<void()> work, std::function<void()> done) override {
        return answers_.post([work = std::move(work), done = std::move(done)] {
            work();
            done();
        });
    }

private:
    CallQueue& answers_;
};

}  // namespace platform
