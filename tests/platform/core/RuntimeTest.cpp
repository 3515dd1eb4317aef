/*
 * Tests the main loop that runs timers, frames and posted tasks, mostly on a virtual clock that
 * moves only inside advance. advance goes from one due time to the next and runs what is due
 * there, so callbacks read their own time from nowMs and the results are exact. Several tests
 * switch the frames off to leave only timers and tasks in play. One test uses the real clock,
 * since posting from another thread needs a loop that really waits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Timer.h"

using namespace platform::core;

namespace {
class VirtualRuntime : public ::testing::Test {
protected:
    // Timer and TimeoutHandle are created without naming a runtime, yet they run on this one. As
    // locals of a test they are also gone before the fixture is destroyed.
    Runtime rt{ClockKind::Virtual};
};
}  // namespace

TEST_F(VirtualRuntime, RepeatingTimerFiresExactlyFiveTimesInFiveSeconds) {
    auto timer = std::make_shared<Timer>(1000);
    std::vector<std::int64_t> at;
    // Reads the time of the tick, not the 5000 that advance was asked to reach.
    timer->addEventListener(Timer::TIMER, [&] { at.push_back(rt.nowMs()); });
    timer->start();
    rt.advance(5000);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(timer->currentCount(), 5);
    EXPECT_TRUE(timer->running());
}

TEST_F(VirtualRuntime, RepeatCountEndsWithCompleteAndStartIsIdempotent) {
    auto timer = std::make_shared<Timer>(100, 3);
    std::vector<std::string> events;
    timer->addEventListener(Timer::TIMER, [&] { events.push_back("t" + std::to_string(timer->currentCount())); });
    timer->addEventListener(Timer::TIMER_COMPLETE, [&] { events.push_back("done"); });
    timer->start();
    rt.advance(50);
    timer->start();  // running: no effect, the first tick stays at 100
    rt.advance(1000);
    EXPECT_EQ(events, (std::vector<std::string>{"t1", "t2", "t3", "done"}));
    EXPECT_FALSE(timer->running());

    // Back to a count of 0, so the timer that had used up its three repeats can run again.
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    timer->start();
    rt.advance(100);
    EXPECT_EQ(timer->currentCount(), 1);
    timer->stop();
    rt.advance(1000);
    EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(VirtualRuntime, ListenerStoppingTheTimerStopsIt) {
    auto timer = std::make_shared<Timer>(10);
    timer->addEventListener(Timer::TIMER, [&] { timer->stop(); });
    timer->start();
    rt.advance(100);
    EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(VirtualRuntime, ThirtyDayDelayDoesNotFireEarly) {
    // The LL suffix makes the product 64-bit: 30 days are 2,592,000,000 ms, more than a signed
    // 32-bit integer holds.
    const std::int64_t day = 24LL * 3600 * 1000;
    bool fired = false;
    rt.setTimeout(30 * day, [&] { fired = true; });
    // At 48 frames a second, 30 days would mean running over 124 million frames.
    rt.framesRunning(false);
    rt.advance(29 * day);
    EXPECT_FALSE(fired);
    rt.advance(day);
    EXPECT_TRUE(fired);
}

TEST_F(VirtualRuntime, FramesAt48FpsInterleaveWithTimersDeterministically) {
    std::vector<std::string> log;
    rt.addFrameListener([&](double) { log.push_back("f" + std::to_string(rt.nowMs())); });
    rt.setTimeout(125, [&] { log.push_back("t" + std::to_string(rt.nowMs())); });  // frame 6 is due at 125 too
    rt.advance(130);
    // Frame n is due at n * 1000 / 48 ms, rounded down: 20.8 gives 20 and 104.2 gives 104. At 125
    // both are due and the timer goes first.
    std::vector<std::string> expected{"f20", "f41", "f62", "f83", "f104", "t125", "f125"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(rt.frameCount(), 6);
    log.clear();
    rt.advance(1000 - 130);
    // Rounding does not add up from frame to frame; steps of a fixed 20 ms would have given 50
    // frames by now.
    EXPECT_EQ(rt.frameCount(), 48);  // frame 48 due at exactly 1000 ms
}

TEST_F(VirtualRuntime, FrameRateChangeAndStop) {
    int frames = 0;
    double lastPassed = 0;
    rt.addFrameListener([&](double passed) {
        ++frames;
        lastPassed = passed;
    });
    rt.frameRate(24);
    rt.advance(1000);
    EXPECT_EQ(frames, 24);
    // The listener gets milliseconds. 1000 / 24 is 41.67, so whole-millisecond gaps are 41 or 42,
    // and the tolerance admits both.
    EXPECT_NEAR(lastPassed, 41.0, 1.0);
    rt.framesRunning(false);
    rt.advance(1000);
    EXPECT_EQ(frames, 24);
    rt.framesRunning(true);
    rt.advance(1000);
    // The second spent stopped is not caught up on: 24 frames before it and 24 after.
    EXPECT_EQ(frames, 48);
}

TEST_F(VirtualRuntime, PostedTasksRunBetweenTimers) {
    std::vector<std::string> log;
    rt.framesRunning(false);
    rt.setTimeout(10, [&] {
        log.push_back("t10");
        rt.post([&] { log.push_back("posted@" + std::to_string(rt.nowMs())); });
    });
    rt.setTimeout(20, [&] { log.push_back("t20"); });
    rt.advance(30);
    // The posted task runs at 10, before the clock moves on to the timer at 20.
    EXPECT_EQ(log, (std::vector<std::string>{"t10", "posted@10", "t20"}));
}

TEST_F(VirtualRuntime, ThrowingHandlerReachesTheHookAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    rt.uncaughtErrorHandler([&](std::exception_ptr e, const std::string& where) {
        try {
            // An exception_ptr cannot be read directly; rethrowing it is the way to reach the
            // message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(where + ":" + ex.what());
        }
    });
    bool next = false;
    rt.framesRunning(false);
    rt.setTimeout(5, [] { throw std::runtime_error("boom"); });
    rt.setTimeout(6, [&] { next = true; });
    rt.post([] { throw std::runtime_error("posted"); });
    rt.advance(10);
    EXPECT_TRUE(next);
    // The posted task comes first although it was queued after both timers, because it is due at
    // once and the timer only at 5.
    EXPECT_EQ(errors, (std::vector<std::string>{"posted task:posted", "timer:boom"}));
}

TEST_F(VirtualRuntime, ClearTimeoutAndHandleCancel) {
    rt.framesRunning(false);
    int n = 0;
    TimerId id = rt.setTimeout(10, [&] { ++n; });
    EXPECT_TRUE(rt.clearTimeout(id));
    EXPECT_FALSE(rt.clearTimeout(id));
    {
        TimeoutHandle h(10, [&] { ++n; });
        EXPECT_TRUE(h.pending());
    }  // gone: cancelled
    // Adds 10 where the cancelled callbacks add 1, so the final n tells which of them ran.
    TimeoutHandle kept(10, [&] { n += 10; });
    rt.advance(20);
    EXPECT_EQ(n, 10);
    EXPECT_FALSE(kept.pending());
}

TEST_F(VirtualRuntime, WallClockFollowsVirtualTime) {
    rt.setWallSeconds(1'700'000'000.0);
    rt.framesRunning(false);
    rt.advance(1500);
    EXPECT_DOUBLE_EQ(rt.wallSeconds(), 1'700'000'001.5);
}

TEST_F(VirtualRuntime, LifecycleEventsOnChangeOnly) {
    std::vector<std::string> log;
    rt.addEventListener(Runtime::DEACTIVATE, [&] { log.push_back("deactivate"); });
    rt.addEventListener(Runtime::ACTIVATE, [&] { log.push_back("activate"); });
    rt.activate();  // already active
    rt.deactivate();
    rt.deactivate();
    rt.activate();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(RealRuntime, TasksPostedFromAnotherThreadRunOnTheLoop) {
    Runtime rt(ClockKind::Real);
    std::thread::id loopThread = std::this_thread::get_id();
    bool ran = false;
    // The flag is written by the task on the loop's thread, not by the worker, so a plain bool is
    // enough.
    std::thread worker([&] { rt.post([&] { ran = std::this_thread::get_id() == loopThread; }); });
    // EXPECT and not ASSERT: returning here on a failure would destroy a thread that has not been
    // joined, which ends the process.
    EXPECT_TRUE(rt.waitFor([&] { return ran; }, 5000));
    worker.join();
}
