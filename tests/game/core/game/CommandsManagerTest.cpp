/*
 * Registers commands under their names, dispatches them with and without parameters and checks
 * when they leave the registry and whether they are disposed. The manager is a singleton that
 * outlives each test, while the journal and the clock belong to one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/CommandsManager.h"
#include "platform/core/Runtime.h"
#include "game/core/commands/TestCommand.h"

using namespace zelvo;
using zelvo::test::TestCommand;
using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;

namespace {
class Manager : public ::testing::Test {
protected:
    Runtime rt{ClockKind::Virtual};
    std::vector<std::string> journal;
    CommandsManager& manager = CommandsManager::getInstance();
    void TearDown() override {
        // A command left in the registry would keep a pointer to a journal that no longer exists.
        // Names that were not registered are ignored, so the list can serve every test.
        for (const char* n : {"auto", "SwitchFSTabCommand", "held"}) manager.unregister(n);
    }
};
}  // namespace

TEST_F(Manager, AutoRemovingCommandLeavesTheRegistryByName) {
    auto first = std::make_shared<TestCommand>(&journal, "auto", std::vector<std::string>{}, false, true, 1);
    manager.register_(first);
    manager.DispatchCommand("auto");
    rt.advance(1000);
    EXPECT_EQ(first->runs(), 1);

    // A newer command under the same name is the one that leaves when the older completes.
    auto second = std::make_shared<TestCommand>(&journal, "auto");
    manager.register_(second);
    // Removal goes by name and does not compare the objects, so the end of the first command takes
    // out the second, which has not run yet.
    first->finish();
    EXPECT_EQ(manager.command("auto"), nullptr);
    manager.DispatchCommand("auto");
    rt.advance(1000);
    EXPECT_EQ(second->runs(), 0);
}

TEST_F(Manager, RegisterReplacesWithoutStoppingTheOldCommand) {
    auto old = std::make_shared<TestCommand>(&journal, "held", std::vector<std::string>{}, false, false, 2);
    manager.register_(old);
    manager.DispatchCommand("held");
    auto replacement = std::make_shared<TestCommand>(&journal, "held", std::vector<std::string>{}, false, false);
    manager.register_(replacement);
    EXPECT_EQ(manager.command("held"), replacement);
    // The timer of the replaced command was already running and is left alone; unlike
    // unregister(), replacing does not dispose.
    rt.advance(2000);
    EXPECT_EQ(old->runs(), 1);
    EXPECT_FALSE(old->disposed());
}

TEST_F(Manager, ParametersArriveBeforeEveryRun) {
    auto tab = std::make_shared<TestCommand>(&journal, "SwitchFSTabCommand", std::vector<std::string>{}, true, false);
    manager.register_(tab);
    manager.DispatchCommand("SwitchFSTabCommand", Json{{"state", "stranger"}, {"unknown", 1}});
    rt.advance(0);
    // The value from the last dispatch stays in the command, so going back to "freand" has to be
    // said outright. The journal then shows the bare name, without a suffix.
    manager.DispatchCommand("SwitchFSTabCommand", Json{{"state", "freand"}});
    rt.advance(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"SwitchFSTabCommand:stranger", "SwitchFSTabCommand"}));
    EXPECT_EQ(manager.command("SwitchFSTabCommand"), tab);
}

TEST_F(Manager, UnknownNamesDoNothingAndUnregisterDisposes) {
    manager.DispatchCommand("nothing here", Json{{"state", "x"}});
    manager.unregister("nothing here");
    auto held = std::make_shared<TestCommand>(&journal, "held", std::vector<std::string>{}, true, false, 1);
    manager.register_(held);
    manager.DispatchCommand("held");
    // Comes while the 1 second timer is still running, so disposal has to stop that as well.
    manager.unregister("held");
    EXPECT_TRUE(held->disposed());
    rt.advance(2000);
    EXPECT_EQ(held->runs(), 0);
    EXPECT_EQ(manager.command("held"), nullptr);
}
