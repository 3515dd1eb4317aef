#include "core/game/welcome/commands/FullScreenCommand.h"

namespace zelvo {

FullScreenCommand::FullScreenCommand(int delay)
    : Command(delay, NAME, true, {"gift", "fb_bonus", "bonus", "tournament"}) {}

}  // namespace zelvo
