// Workers on threads of their own; their answers wait until the frame thread calls deliver().
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Workers.h"

namespace platform {

class ThreadWorkers : public Workers {
public:
    // `threads` is held between 1 and the machine's cores less the frame thread. `wake`, when given, is called
    // on the worker's thread each time a work is done, to wake the frame thread's loop.
    explicit ThreadWorkers(int threads, std::function<void()> wake = {});
    // Work that has begun finishes; the rest is dropped, and no answer comes any more.
    ~ThreadWorkers() override;
    ThreadWorkers(const ThreadWorkers&) = delete;
    ThreadWorkers& operator=(const ThreadWorkers&) = delete;

    Handle run(std::function<void()> work, std::function<void()> done) override;
    // Runs, each guarded, the answers of the work finished since the last call.
    void deliver();
    // Whether work has finished whose answer waits for deliver().
    bool answered() const;
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::pair<uint64_t, std::function<void()>>> waiting;
        std::vector<uint64_t> done;  // work finished, answers not yet delivered
        bool stopping = false;
        std::function<void()> onDone;
    };
    // Only the frame thread touches the answers.
    struct Answers {
        uint64_t next = 0;
        std::map<uint64_t, std::function<void()>> pending;
    };
    static void serve(Shared& shared);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    std::vector<std::thread> threads_;
};

}  // namespace platform
