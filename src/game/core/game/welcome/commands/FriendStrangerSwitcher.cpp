/*
 * Checks the player storage once, dispatches the tab switch by name through `CommandsManager` if
 * needed, and completes. If no command is registered under that name, the dispatch does nothing
 * and the chain still advances.
 */
#include "core/game/welcome/commands/FriendStrangerSwitcher.h"

#include <memory>

#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{FriendStrangerSwitcher::NAME,
                                    [] { return std::make_shared<FriendStrangerSwitcher>(); }};
}  // namespace

// Nearest predecessor first: with "fullscreen" absent the step lands behind "gift", and so on down
// the list.
FriendStrangerSwitcher::FriendStrangerSwitcher(int delay)
    : Command(delay, NAME, true, {"fullscreen", "gift", "fb_bonus", "bonus", "tournament"}) {}

void FriendStrangerSwitcher::execute() {
    const auto& storage = GameStorage::getInstance().playerStorage();
    // Without a player storage this is false, so the strangers are requested then too.
    const bool friendOnline = storage && !storage->getFilteredList({{"isFriend", true}, {"isOnline", true}}).empty();
    if (!friendOnline)
        CommandsManager::getInstance().DispatchCommand(SwitchFSTabCommand::NAME,
                                                       platform::json::Json{{"state", SwitchFSTabCommand::STATE_STRANGERS}});
    complete();
}

}  // namespace zelvo
