/*
 * Starts the sale by name through `CommandsManager` and completes regardless of the outcome; when
 * nothing is registered under that name, the dispatch does nothing and the chain still moves on.
 */
#include "core/game/welcome/commands/SaleCommand.h"

#include <memory>

#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/sales/commands/ActivateComponent.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{SaleCommand::NAME, [] { return std::make_shared<SaleCommand>(); }};
}  // namespace

SaleCommand::SaleCommand()
    : Command(0, NAME, true, {"friends_strangers_switcher", "fullscreen", "gift", "fb_bonus", "bonus", "tournament"}) {}

void SaleCommand::execute() {
    CommandsManager::getInstance().DispatchCommand(ActivateComponent::NAME);
    complete();
}

}  // namespace zelvo
