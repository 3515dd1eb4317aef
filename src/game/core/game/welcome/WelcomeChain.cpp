/*
 * Asks for the steps only during construction, so a maker defined afterwards does not change a
 * chain that already exists.
 */
#include "core/game/welcome/WelcomeChain.h"

#include "core/game/CommandsChainEnums.h"
#include "core/game/welcome/WelcomeCommandEnums.h"
#include "core/game/welcome/WelcomeSteps.h"

namespace zelvo {

WelcomeChain::WelcomeChain() : SerialCommand(CommandsChainEnums::WELCOME, true, DELAY) {
    for (const char* name : WelcomeCommandEnums::ORDER)
        if (auto step = WelcomeSteps::make(name)) add(std::move(step));
}

}  // namespace zelvo
