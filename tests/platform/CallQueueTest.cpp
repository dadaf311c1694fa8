/*
 * Checks that posted calls wait for run, keep their order and can be cancelled through their
 * handles, even by another call or after the queue has gone.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/CallQueue.h"

TEST(CallQueue, CallsRunLaterInOrderAndMayPostOrCancelOthers) {
    platform::CallQueue queue;
    std::string order;
    platform::Handle third, posted;
    auto first = queue.post([&] {
        order += '1';
        // Cancels a call that is already waiting in the same run.
        third.reset();
        posted = queue.post([&] { order += 'p'; });
    });
    auto second = queue.post([&] {
        order += '2';
        // The fault goes to the log and must not spoil the next run.
        throw std::runtime_error("answer fault");
    });
    third = queue.post([&] { order += '3'; });
    EXPECT_EQ(order, "");
    LogCapture log;
    queue.run();
    EXPECT_EQ(order, "12");  // the third was cancelled; the one posted meanwhile waits
    EXPECT_TRUE(log.has("answer fault"));
    queue.run();
    EXPECT_EQ(order, "12p");
    EXPECT_TRUE(queue.empty());
}

TEST(CallQueue, AHandleMayOutliveItsQueue) {
    platform::Handle handle;
    {
        platform::CallQueue queue;
        handle = queue.post([] {});
    }
    handle.reset();  // nothing to cancel any more, and nothing breaks
    SUCCEED();
}
