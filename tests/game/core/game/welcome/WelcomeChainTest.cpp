// The welcome chain: its steps come from their subsystems' definitions, run in the fixed order
// one at a time, and each holds the later ones until it completes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZelvoScene.h"
#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeChain.h"
#include "core/game/welcome/WelcomeCommandEnums.h"
#include "core/game/welcome/WelcomeSteps.h"
#include "core/game/welcome/commands/BonusCommand.h"
#include "gameViews/login/commands/FacebookLoginBonus.h"
#include "core/game/welcome/commands/FullScreenCommand.h"
#include "core/game/welcome/commands/GiftCommand.h"
#include "core/game/welcome/commands/FriendStrangerSwitcher.h"
#include "core/game/welcome/commands/SaleCommand.h"
#include "core/game/welcome/commands/Tournament.h"
#include "core/game/welcome/commands/TutorialCommand.h"
#include "core/game/welcome/commands/TutorialStep2Command.h"
#include "game/core/commands/TestCommand.h"
#include "platform/core/Runtime.h"

namespace zelvo::test {
namespace {

using E = WelcomeCommandEnums;

// Every step's `after` list, nearest predecessor first, as the subsystems give them.
std::vector<std::string> afterOf(const std::string& name) {
    // Each earlier name is put in at the front, so the nearest predecessor ends up first. For
    // "gift", which follows "tournament", "bonus" and "fb_bonus", the result is fb_bonus, bonus,
    // tournament. The first step gets an empty list, and a name missing from ORDER would get all
    // nine.
    std::vector<std::string> after;
    for (const char* step : E::ORDER) {
        if (step == name) break;
        after.insert(after.begin(), step);
    }
    return after;
}

// Replaces the step definitions, which the whole process shares, with TestCommands that write
// their names to `journal`, and puts the real commands back afterwards. A test calls define()
// before it builds or starts a chain, and finishes a waiting step through `made`.
class WelcomeChainTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The test definitions must go, since their lambdas capture this fixture and would outlive
        // it. The real commands are then defined again for later tests in the same process.
        for (const char* name : E::ORDER) WelcomeSteps::undefine(name);
        WelcomeSteps::define(E::FULLSCREEN, [] { return std::make_shared<FullScreenCommand>(); });
        WelcomeSteps::define(E::TOURNAMENT, [] { return std::make_shared<Tournament>(); });
        WelcomeSteps::define(E::BONUS, [] { return std::make_shared<BonusCommand>(); });
        WelcomeSteps::define(E::FB_BONUS, [] { return std::make_shared<FacebookLoginBonus>(); });
        WelcomeSteps::define(E::GIFT, [] { return std::make_shared<GiftCommand>(); });
        WelcomeSteps::define(E::TUTORIAL_STEP_1, [] { return std::make_shared<TutorialCommand>(); });
        WelcomeSteps::define(E::TUTORIAL_STEP_2, [] { return std::make_shared<TutorialStep2Command>(); });
        WelcomeSteps::define(E::SALE, [] { return std::make_shared<SaleCommand>(); });
        WelcomeSteps::define(E::FRIENDS_STRANGER_SWITCHER, [] { return std::make_shared<FriendStrangerSwitcher>(); });
        // A test can end with its chain still registered, as the one with two chains does, so the
        // registry is cleared by name.
        CommandsManager::getInstance().unregister(CommandsChainEnums::WELCOME);
        CommandsManager::getInstance().unregister("CheckFBPageFan");
    }

    // Defines the named steps; those in `waiting` complete only when the test says so. The
    // steps are defined in reverse order: the chain's order is its own, not the definitions'.
    void define(const std::vector<std::string>& names, const std::vector<std::string>& waiting = {}) {
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            const std::string name = *it;
            const bool waits = std::find(waiting.begin(), waiting.end(), name) != waiting.end();
            // `name` and `waits` are captured by value, because they are gone by the time a chain
            // asks for its steps. Each call makes a new step, and `made` keeps just the newest one
            // under a name.
            WelcomeSteps::define(name, [this, name, waits] {
                auto step = std::make_shared<TestCommand>(&journal, name, afterOf(name), !waits);
                made[name] = step;
                return step;
            });
        }
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::vector<std::string> journal;
    std::map<std::string, std::shared_ptr<TestCommand>> made;
};

TEST_F(WelcomeChainTest, TheNineStepsRunInOrderEachWaitingForTheOneBefore) {
    std::vector<std::string> all(E::ORDER.begin(), E::ORDER.end());
    define(all, {E::BONUS, E::GIFT});
    // This command is put in the registry and is no step of the chain: it is missing from
    // chain->commands() and yet turns up in the journal below.
    auto fan = std::make_shared<TestCommand>(&journal, "CheckFBPageFan", std::vector<std::string>{}, true, false, 2);
    CommandsManager::getInstance().register_(fan);

    auto scene = std::make_shared<ZelvoScene>();
    scene->startCommands();
    auto chain = std::dynamic_pointer_cast<WelcomeChain>(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME));
    ASSERT_TRUE(chain);
    std::vector<std::string> listed;
    for (const auto& c : chain->commands()) listed.push_back(c->name());
    EXPECT_EQ(listed, all);

    rt.advance(999);
    EXPECT_TRUE(journal.empty()) << "the chain waits one second";
    // On the virtual clock the limit is exact: nothing has run at 999 ms, and the chain starts at
    // 1000. "tournament" completes by itself, so "bonus" starts as well and holds the rest.
    rt.advance(1);
    rt.advance(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"tournament", "bonus"}));
    // A whole minute does not time the bonus step out. What joins the journal meanwhile is the fan
    // check, which the chain does not hold.
    rt.advance(60000);
    EXPECT_EQ(journal, (std::vector<std::string>{"tournament", "bonus", "CheckFBPageFan"})) << "the bonus window is open";

    // "fb_bonus" completes by itself, so finishing "bonus" carries the chain through it to "gift",
    // the next step that waits.
    made[E::BONUS]->finish();
    rt.advance(10);
    EXPECT_EQ(journal.back(), "gift");
    made[E::GIFT]->finish();
    rt.advance(10);
    const std::vector<std::string> expected = {"tournament", "bonus", "CheckFBPageFan", "fb_bonus", "gift", "fullscreen",
                                               "friends_strangers_switcher", "sale", "tutorial_step_1", "tutorial_step_2"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME)) << "done: it left the registry";
}

TEST_F(WelcomeChainTest, StepsNotDefinedYetAreLeftOutAndTheOthersKeepTheirOrder) {
    // Only three subsystems have defined their steps so far.
    for (const char* name : E::ORDER) WelcomeSteps::undefine(name);
    // The names are given out of order, and gift's list still speaks of fb_bonus and bonus, which
    // are not defined. Missing names are passed over, and "gift" stands behind "tournament" all
    // the same.
    define({E::TUTORIAL_STEP_1, E::TOURNAMENT, E::GIFT});
    WelcomeChain chain;
    std::vector<std::string> listed;
    for (const auto& c : chain.commands()) listed.push_back(c->name());
    EXPECT_EQ(listed, (std::vector<std::string>{"tournament", "gift", "tutorial_step_1"}));
    // The delay is in seconds: this 1 is the 1000 ms that the nine-step test waits.
    EXPECT_EQ(chain.delay(), 1);
    EXPECT_TRUE(chain.autoRemove());
    EXPECT_EQ(chain.name(), "welcome");
}

TEST_F(WelcomeChainTest, ANewStartRunsAFreshChainWhileAnOlderOneStillWaits) {
    define({E::TOURNAMENT}, {E::TOURNAMENT});
    auto scene = std::make_shared<ZelvoScene>();
    scene->startCommands();
    rt.advance(1010);
    // Kept before the second startCommands(), because the new chain's step takes its place in
    // `made`.
    auto first = made[E::TOURNAMENT];
    scene->startCommands();
    rt.advance(1010);
    EXPECT_EQ(journal, (std::vector<std::string>{"tournament", "tournament"}));
    EXPECT_NE(made[E::TOURNAMENT], first);
    // Both chains go by the name "welcome". The older one's end must not take the newer one out of
    // the registry, as a removal by name alone would do.
    first->finish();  // the older chain ends by itself
    rt.advance(10);
    EXPECT_TRUE(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME)) << "the newer one still waits";
}

}  // namespace
}  // namespace zelvo::test
