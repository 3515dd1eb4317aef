#pragma once

#include "core/commands/SerialCommand.h"

namespace zelvo {

// The welcome chain: the serial command "welcome" (auto-removing, 1 second delay) that runs,
// one at a time, the steps that may need the player's attention on arrival (tournament results,
// bonuses, gifts, the friends tab, the sale, the tutorial), each waiting until its window is
// closed. The steps come from `WelcomeSteps`, added in the order of `WelcomeCommandEnums::ORDER`;
// each lands behind its predecessors by its own `after` list.
class WelcomeChain : public SerialCommand {
public:
    static constexpr int DELAY = 1;

    WelcomeChain();
};

}  // namespace zelvo
