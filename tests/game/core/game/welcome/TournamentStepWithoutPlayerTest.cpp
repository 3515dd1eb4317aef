// The welcome step "tournament" before the first login answer: it waits for the current player.
// The current player an earlier test made is forgotten first.
#include <gtest/gtest.h>

#include "core/game/welcome/commands/Tournament.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {
namespace {

TEST(TournamentStepWithoutPlayer, WaitsForTheFirstPlayer) {
    const auto storage = GameStorage::getInstance().playerStorage();
    storage->forgetCurrent();  // as before the first login answer
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::shared_ptr<Command> step = std::make_shared<Tournament>();
    bool completed = false;
    step->addEventListener(Command::COMPLETE, [&] { completed = true; });
    step->start();
    rt.advance(1000);
    EXPECT_FALSE(completed);
    storage->createCurrentPlayer(platform::json::Json{{"id", 7}, {"silver", 100}});
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace zelvo
