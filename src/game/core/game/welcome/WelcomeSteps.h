#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/Command.h"

namespace zelvo {

// Where the welcome chain finds its steps. Each step belongs to the subsystem whose window it
// opens; that subsystem defines the step's maker under the step's name, usually with a
// `WelcomeSteps::Definition` at namespace scope in the step's source file:
//
//     static const WelcomeSteps::Definition step{WelcomeCommandEnums::BONUS,
//                                                [] { return std::make_shared<BonusCommand>(); }};
//
// so that a step arrives without a change to the chain or to any other step. A name without a
// maker is left out of the chain.
class WelcomeSteps {
public:
    using Maker = std::function<std::shared_ptr<Command>()>;

    // Defines (or replaces) the maker of a step.
    static void define(const std::string& name, Maker maker);
    // Removes the maker of a step; a name without one does nothing.
    static void undefine(const std::string& name);
    static bool defined(const std::string& name);
    // A new step of that name, or none when no maker is defined.
    static std::shared_ptr<Command> make(const std::string& name);

    struct Definition {
        Definition(const char* name, Maker maker) { define(name, std::move(maker)); }
    };
};

}  // namespace zelvo
