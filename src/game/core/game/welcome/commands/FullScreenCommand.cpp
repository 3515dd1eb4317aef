/*
 * Registers the step's maker during static initialisation and lists its predecessors nearest
 * first: without "gift" it lands behind "fb_bonus".
 */
#include "core/game/welcome/commands/FullScreenCommand.h"

#include <memory>

#include "core/game/welcome/WelcomeSteps.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{FullScreenCommand::NAME, [] { return std::make_shared<FullScreenCommand>(); }};
}  // namespace

FullScreenCommand::FullScreenCommand(int delay)
    : Command(delay, NAME, true, {"gift", "fb_bonus", "bonus", "tournament"}) {}

}  // namespace zelvo
