// The welcome step "fullscreen": placed after "gift", it completes at once and the next step
// starts without waiting for anything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/SerialCommand.h"
#include "core/game/welcome/commands/FullScreenCommand.h"
#include "game/core/commands/TestCommand.h"
#include "platform/core/Runtime.h"

namespace zelvo {
namespace {

using test::TestCommand;

TEST(FullScreenCommand, RunsRightAfterTheGiftStepAndTheNextStepFollowsAtOnce) {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::vector<std::string> journal;
    auto chain = std::make_shared<SerialCommand>("welcome");
    // Steps without an "after" list go first: "gift" stands before "tournament", and the step is
    // placed behind "gift", its first choice.
    chain->add(std::make_shared<TestCommand>(&journal, "tournament"));
    chain->add(std::make_shared<TestCommand>(&journal, "gift"));
    auto fullscreen = std::make_shared<FullScreenCommand>();
    bool completed = false;
    fullscreen->addEventListener(Command::COMPLETE, [&] {
        completed = true;
        journal.push_back("fullscreen");
    });
    chain->add(fullscreen);
    chain->add(std::make_shared<TestCommand>(&journal, "friends_strangers_switcher", std::vector<std::string>{"fullscreen"}));
    EXPECT_EQ(test::namesOf(chain->commands()),
              (std::vector<std::string>{"gift", "fullscreen", "friends_strangers_switcher", "tournament"}));
    EXPECT_EQ(fullscreen->after(), (std::vector<std::string>{"gift", "fb_bonus", "bonus", "tournament"}));
    EXPECT_TRUE(fullscreen->autoRemove());

    chain->start();
    rt.advance(0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"gift", "fullscreen", "friends_strangers_switcher", "tournament"}));
}

}  // namespace
}  // namespace zelvo
