/*
 * Pins down how a queue of named tasks behaves: register_() adds a function under a name,
 * execute() runs it and takes it out, and getTaskIndex() gives its place or -1. The functions
 * report back through locals captured by reference. The later cases have a task that touches the
 * queue or throws while it runs, where the moment of removal decides the outcome.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"

using namespace zelvo;

TEST(TaskQueue, FirstRegistrationWinsAndRunsOnce) {
    TaskQueue queue;
    std::vector<std::string> ran;
    queue.register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION, [&] { ran.push_back("first amulet"); });
    queue.register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION, [&] { ran.push_back("second amulet"); });
    queue.register_(TaskEnums::GIFT_RECEIVED, [&] { ran.push_back("gift"); });
    EXPECT_EQ(queue.length(), 2u);
    EXPECT_EQ(queue.getTaskIndex(TaskEnums::GIFT_RECEIVED), 1);

    queue.execute(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION);
    // The first call took the entry out, so this one finds no task; the dropped second amulet does
    // not step in.
    queue.execute(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION);
    EXPECT_EQ(ran, (std::vector<std::string>{"first amulet"}));
    EXPECT_EQ(queue.getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION), -1);
    EXPECT_EQ(queue.getTaskIndex(TaskEnums::GIFT_RECEIVED), 0);
}

TEST(TaskQueue, UnknownNamesAndClear) {
    TaskQueue queue;
    bool ran = false;
    queue.register_("a", [&] { ran = true; });
    queue.register_("b", [&] { ran = true; });
    EXPECT_EQ(queue.getTaskIndex("never"), -1);
    queue.execute("never");
    EXPECT_FALSE(ran);
    EXPECT_EQ(queue.length(), 2u);

    queue.clear();
    EXPECT_EQ(queue.getTaskIndex("a"), -1);
    EXPECT_EQ(queue.getTaskIndex("b"), -1);
    queue.execute("a");
    EXPECT_FALSE(ran);
}

TEST(TaskQueue, ArgumentsReachTheFunction) {
    TaskQueue queue;
    int got = 0;
    queue.register_("t", [&](const TaskQueue::Args& args) { got = std::any_cast<int>(args.at(0)); });
    queue.execute("t", {std::any(42)});
    EXPECT_EQ(got, 42);
}

TEST(TaskQueue, SelfRegistrationWhileRunningHasNoEffect) {
    TaskQueue queue;
    int runs = 0;
    // The type is spelled out because the lambda captures again by reference, which auto does not
    // allow inside its own initializer.
    std::function<void()> again = [&] {
        ++runs;
        queue.register_("t", again);  // still queued at this moment: dropped
    };
    queue.register_("t", again);
    queue.execute("t");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.getTaskIndex("t"), -1);
    queue.execute("t");
    EXPECT_EQ(runs, 1);
}

TEST(TaskQueue, ClearInsideTheRunKeepsANewerTaskOfTheSameName) {
    TaskQueue queue;
    std::vector<std::string> ran;
    queue.register_("t", [&] {
        ran.push_back("old");
        // clear() drops the running entry, so the name is free and the next register_() is
        // accepted. The lambda uses its captures after that, so its function must stay alive until
        // it returns.
        queue.clear();
        queue.register_("t", [&] { ran.push_back("new"); });
    });
    queue.execute("t");
    // Index 0 is the new task: the end of the old run must not remove an entry just because it
    // bears the same name.
    EXPECT_EQ(queue.getTaskIndex("t"), 0);
    queue.execute("t");
    EXPECT_EQ(ran, (std::vector<std::string>{"old", "new"}));
    EXPECT_EQ(queue.length(), 0u);
}

TEST(TaskQueue, AFailingTaskStillLeavesTheQueue) {
    TaskQueue queue;
    queue.register_("t", [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(queue.execute("t"), std::runtime_error);
    EXPECT_EQ(queue.getTaskIndex("t"), -1);
}
