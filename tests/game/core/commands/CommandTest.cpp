/*
 * Runs single commands and chains of them on a virtual clock, so a delay passes only when a test
 * advances it. Each TestCommand writes its name to the journal when it runs and completes at once
 * or when the test calls finish(). A chain starts its next step on hearing the COMPLETE of the
 * current one, which is why most tests read the journal before and after a finish(). The trace
 * collects the debug lines written along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/SerialCommand.h"
#include "platform/core/Runtime.h"
#include "game/core/commands/TestCommand.h"
#include "utils/DebugTrace.h"

using namespace zelvo;
using zelvo::test::namesOf;
using zelvo::test::TestCommand;
using platform::core::ClockKind;
using platform::core::Runtime;

namespace {
class Commands : public ::testing::Test {
protected:
    Runtime rt{ClockKind::Virtual};
    std::vector<std::string> journal;
    std::vector<std::string> trace;
    void SetUp() override {
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be cleared before the fixture is gone.
    void TearDown() override { DebugTrace::sink(nullptr); }

    // By default a command completes as soon as it runs, disposes itself and has no delay.
    std::shared_ptr<TestCommand> make(const std::string& name, std::vector<std::string> after = {},
                                      bool atOnce = true, bool autoRemove = true, int delay = 0) {
        return std::make_shared<TestCommand>(&journal, name, std::move(after), atOnce, autoRemove, delay);
    }
};
}  // namespace

TEST_F(Commands, DelayIsWholeSecondsAndAStartedCommandIgnoresStart) {
    auto c = make("c", {}, false, false, 2);
    c->start();
    rt.advance(1500);
    c->start();  // its timer runs: the first run stays at 2000 ms
    // The clock stands at 1999 ms here. Had the second start() set a new timer, the run would come
    // at 3500 and not at 2000.
    rt.advance(499);
    EXPECT_EQ(c->runs(), 0);
    rt.advance(1);
    EXPECT_EQ(c->runs(), 1);
    c->start();  // executed and not disposed: runs again after its delay
    rt.advance(2000);
    EXPECT_EQ(c->runs(), 2);
}

TEST_F(Commands, DisposeDropsTheTimerAndTheListeners) {
    auto c = make("c", {}, false, false, 1);
    int heard = 0;
    c->addEventListener(Command::COMPLETE, [&] { ++heard; });
    c->start();
    c->dispose();
    rt.advance(5000);
    EXPECT_EQ(c->runs(), 0);
    // Disposal is final: a later start() sets no timer.
    c->start();
    rt.advance(5000);
    EXPECT_EQ(c->runs(), 0);
    // Completes the command directly, without a run, to show that the listener itself is gone.
    c->finish();
    EXPECT_EQ(heard, 0);
}

TEST_F(Commands, AutoRemovingCommandIsDisposedBeforeItsCompleteIsHeard) {
    auto c = make("c");
    bool disposedWhenHeard = false;
    int heard = 0;
    c->addEventListener(Command::COMPLETE, [&] {
        ++heard;
        // Read inside the listener, since afterwards it could no longer be told which came first.
        // Disposal drops the listeners, yet this one must still hear the completion under way.
        disposedWhenHeard = c->disposed();
    });
    c->start();
    rt.advance(0);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(disposedWhenHeard);
    EXPECT_FALSE(c->hasEventListener(Command::COMPLETE));
    c->start();
    rt.advance(1000);
    EXPECT_EQ(c->runs(), 1);
}

TEST_F(Commands, AddPlacesByTheAfterList) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::string>>> added;
        std::vector<std::string> order;
    };
    // A command goes right behind the first name of its after list that is already in the chain,
    // or to the front if none is. With A, B present, {"A", "B"} finds A first and gives A, C, B.
    // That is why such lists name the nearest predecessor first, as C does with {"B", "A"}. Later
    // additions do not move earlier ones: G is put in front while F is unknown, then F goes in
    // front of it.
    const std::vector<Case> cases = {
        {"each behind its predecessor", {{"A", {}}, {"B", {"A"}}, {"C", {"B", "A"}}}, {"A", "B", "C"}},
        {"first present name decides", {{"A", {}}, {"B", {"A"}}, {"C", {"A", "B"}}}, {"A", "C", "B"}},
        {"no after list goes to the front", {{"A", {}}, {"B", {"A"}}, {"D", {}}}, {"D", "A", "B"}},
        {"unknown after goes to the front", {{"A", {}}, {"B", {"A"}}, {"E", {"X"}}}, {"E", "A", "B"}},
        {"goes before a command that follows it", {{"A", {}}, {"G", {"F"}}, {"F", {"X"}}}, {"F", "G", "A"}},
        {"welcome-like chain", {{"t", {}}, {"b", {"t"}}, {"f", {"b", "t"}}, {"g", {"f", "b", "t"}}},
         {"t", "b", "f", "g"}},
    };
    for (const auto& tc : cases) {
        SerialCommand chain("chain");
        for (const auto& [name, after] : tc.added) chain.add(make(name, after));
        EXPECT_EQ(namesOf(chain.commands()), tc.order) << tc.what;
    }
}

TEST_F(Commands, AutoRemovingChainRunsOnceAndConsumesItsList) {
    auto chain = std::make_shared<SerialCommand>("welcome", true, 1);
    chain->add(make("A"));
    chain->add(make("B", {"A"}));
    chain->add(make("C", {"B", "A"}));
    int completes = 0;
    chain->addEventListener(Command::COMPLETE, [&] { ++completes; });
    chain->start();
    rt.advance(999);
    EXPECT_TRUE(journal.empty());
    // The chain's own delay of 1 second ends here. The steps have none, so all three run within
    // this one moment.
    rt.advance(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"complete: A", "complete: B", "complete: C"}));
    EXPECT_EQ(completes, 1);
    // An auto-removing chain uses up its steps, so it cannot be started a second time.
    EXPECT_TRUE(chain->commands().empty());
    EXPECT_TRUE(chain->disposed());
}

TEST_F(Commands, ChainWaitsForAStepAndFollowsASecondCompletionOnlyOnce) {
    auto chain = std::make_shared<SerialCommand>("chain", false);
    auto a = make("A", {}, false, false);
    auto b = make("B", {"A"}, false, false);
    chain->add(a);
    chain->add(b);
    chain->start();
    rt.advance(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    a->finish();
    // If this were heard too, the chain would count A twice and go past B without waiting for it.
    a->finish();  // the chain stopped listening at the first one
    rt.advance(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(chain->completedCount(), 1);
    b->finish();
    EXPECT_EQ(chain->completedCount(), 2);

    // Not auto-removing: the list stays and a new run starts over from the first step.
    chain->start();
    rt.advance(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));
    // The count starts again from 0 with the new run, and A has not finished in it yet.
    EXPECT_EQ(chain->completedCount(), 0);
}

TEST_F(Commands, DisposingAWaitingChainDropsItsSteps) {
    auto chain = std::make_shared<SerialCommand>("chain");
    auto a = make("A", {}, false);
    auto b = make("B", {"A"});
    chain->add(a);
    chain->add(b);
    chain->start();
    rt.advance(0);
    chain->dispose();
    EXPECT_TRUE(a->disposed());
    EXPECT_TRUE(b->disposed());
    // Completes a step of the disposed chain, which must not bring B to life.
    a->finish();
    rt.advance(1000);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

TEST_F(Commands, EmptyChainStartsNothingAndNeverCompletes) {
    auto chain = std::make_shared<SerialCommand>("empty");
    bool completed = false;
    chain->addEventListener(Command::COMPLETE, [&] { completed = true; });
    chain->start();
    rt.advance(1000);
    // Whoever waits for COMPLETE must therefore not start a chain without steps.
    EXPECT_FALSE(completed);
}
