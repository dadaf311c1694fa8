// Workers on threads: work runs away from the caller, answers only when delivered, and a dropped handle or a
// workers object that ends takes the answer with it. And the desktop clock, which counts from the process's start.
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/native/SteadyClock.h"
#include "platform/native/ThreadWorkers.h"

using namespace platform;

namespace {
// Delivers until `done` holds, for at most a few seconds.
template <typename Done>
bool deliverUntil(ThreadWorkers& workers, Done done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        workers.deliver();
    }
    return done();
}
}  // namespace

TEST(ThreadWorkers, RunsWorkElsewhereAndAnswersOnlyWhenDelivered) {
    std::atomic<int> woken{0};
    ThreadWorkers workers(3, [&] { ++woken; });
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere{false};
    std::vector<int> answered;
    std::vector<Handle> handles;
    for (int i = 0; i < 6; ++i) {
        handles.push_back(workers.run([&] { elsewhere = elsewhere || std::this_thread::get_id() != caller; },
                                      [&, i] {
                                          EXPECT_EQ(std::this_thread::get_id(), caller);
                                          answered.push_back(i);
                                      }));
    }
    EXPECT_TRUE(answered.empty());  // never inside run()
    while (woken < 6) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(workers.answered());
    EXPECT_TRUE(answered.empty());  // finished, but waiting for the frame thread
    workers.deliver();
    EXPECT_EQ(answered.size(), 6u);
    EXPECT_TRUE(elsewhere);
    EXPECT_FALSE(workers.answered());
}

TEST(ThreadWorkers, ADroppedHandleOrAnEndedPoolAnswersNothing) {
    std::atomic<bool> release{false};
    int answers = 0;
    std::optional<ThreadWorkers> workers(std::in_place, 1);
    // The one thread is held by the first work, so the second waits in the queue.
    auto busy = workers->run(
        [&] {
            while (!release) std::this_thread::yield();
        },
        [&] { ++answers; });
    std::atomic<bool> ran{false};
    auto queued = workers->run([&] { ran = true; }, [&] { ++answers; });
    queued.reset();
    release = true;
    EXPECT_TRUE(deliverUntil(*workers, [&] { return answers == 1; }));
    EXPECT_FALSE(ran);  // dropped before it began
    auto dropped = workers->run([] {}, [&] { ++answers; });
    dropped.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    workers->deliver();
    EXPECT_EQ(answers, 1);
    auto outlived = workers->run([] {}, [&] { ++answers; });
    workers.reset();
    outlived.reset();  // a handle outlives its pool harmlessly
    EXPECT_EQ(answers, 1);
}

TEST(SteadyClock, CountsFromTheStartOfTheProcess) {
    const double age = processAge();
    EXPECT_GT(age, 0);
    EXPECT_LT(age, 24 * 3600);
    SteadyClock clock;
    const double first = clock.now();
    EXPECT_GE(first, age);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(clock.now() - first, 0.019);
    EXPECT_GT(clock.wallMillis(), 1'600'000'000'000);
}
