/*
 * Drives EnterFrameTimer frame by frame and records which callbacks have run. A test registers
 * waits on a timer in the stage, lets frames pass through the fixture, then checks the recorded
 * names and that no wait is left. The tests cover when a wait ends, in what order, and what
 * happens to the others when a callback adds a wait, disposes the timer or throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/utils/FrameFixture.h"
#include "utils/controllers/EnterFrameTimer.h"

using namespace zelvo;

namespace {
class FrameWaits : public zelvo::test::FrameFixture {
protected:
    // Built anew for each test and put in the stage at once, because a timer outside the displayed
    // tree counts nothing.
    std::shared_ptr<EnterFrameTimer> timer = director.stage().addChild(std::make_shared<EnterFrameTimer>());
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(FrameWaits, FortyFourFramesAreAbout917Milliseconds) {
    EXPECT_EQ(EnterFrameTimer::globalTimer(), timer.get());
    timer->addTimerFrames(44, [&] { calls.push_back("line"); });
    rt.advance(916 - 1);  // frame 43 is due at 895 ms, frame 44 at 916 ms
    EXPECT_TRUE(calls.empty());
    rt.advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"line"}));
    EXPECT_TRUE(timer->timers().empty());
}

// Waits of 0, -3 and 1 all end on the next frame, in the order they were added. "two" was added
// first but needs a second frame. A wait with a null callback is accepted and leaves the list like
// the others.
TEST_F(FrameWaits, ShortWaitsEndOnTheNextFrameInTheOrderAdded) {
    timer->addTimerFrames(2, [&] { calls.push_back("two"); });
    timer->addTimerFrames(0, [&] { calls.push_back("zero"); });
    timer->addTimerFrames(-3, [&] { calls.push_back("negative"); });
    timer->addTimerFrames(1, [&] { calls.push_back("one"); });
    timer->addTimerFrames(1, nullptr);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "negative", "one"}));
    frames(1);
    EXPECT_EQ(calls.back(), "two");
    EXPECT_TRUE(timer->timers().empty());
}

// A wait added inside a callback starts counting on the following frame. Ten waits of 6 frames
// therefore end at frame 60, with nine done at frame 59; if the current frame counted too, the
// tenth would end at frame 51.
TEST_F(FrameWaits, AWaitReArmedInItsOwnCallbackIsKept) {
    int fades = 0;
    std::function<void()> step = [&] {
        if (++fades < 10) timer->addTimerFrames(6, step);
    };
    timer->addTimerFrames(6, step);
    timer->addTimerFrames(25, [&] { calls.push_back("other"); });
    frames(59);
    EXPECT_EQ(fades, 9);
    frames(1);
    EXPECT_EQ(fades, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

// The newest timer becomes the global one even before it is in the stage. The five frames that
// pass while it is loose are not made up later: its wait of 1 ends on the first frame after
// addChild.
TEST_F(FrameWaits, CountsOnlyInTheDisplayedTree) {
    auto loose = std::make_shared<EnterFrameTimer>();
    EXPECT_EQ(EnterFrameTimer::globalTimer(), loose.get());
    loose->addTimerFrames(1, [&] { calls.push_back("loose"); });
    frames(5);
    EXPECT_TRUE(calls.empty());
    director.stage().addChild(loose);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"loose"}));
}

TEST_F(FrameWaits, DisposeDropsThePendingWaits) {
    timer->addTimerFrames(3, [&] { calls.push_back("late"); });
    // The timer is disposed from within its own callback, while it is handling frame 1, so the
    // wait due on frame 3 must never run.
    timer->addTimerFrames(1, [&] { timer->dispose(); });
    frames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer->timers().empty());
}

TEST_F(FrameWaits, AFailingCallbackLosesNoOtherWait) {
    std::vector<std::string> errors;
    rt.uncaughtErrorHandler([&](std::exception_ptr, const std::string& where) { errors.push_back(where); });
    // The exception goes to the uncaught error handler, and the wait due on the same frame still
    // runs. One error after two frames shows that the failed wait is not tried again.
    timer->addTimerFrames(1, [] { throw std::runtime_error("boom"); });
    timer->addTimerFrames(1, [&] { calls.push_back("same frame"); });
    timer->addTimerFrames(2, [&] { calls.push_back("later"); });
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"same frame", "later"}));
    EXPECT_EQ(errors.size(), 1u);
}
