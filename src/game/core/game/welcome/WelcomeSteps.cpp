#include "core/game/welcome/WelcomeSteps.h"

#include <map>
#include <utility>

namespace zelvo {

namespace {
// Made on first use, so definitions in other files' static initialisers find it.
std::map<std::string, WelcomeSteps::Maker>& makers() {
    static std::map<std::string, WelcomeSteps::Maker> table;
    return table;
}
}  // namespace

void WelcomeSteps::define(const std::string& name, Maker maker) {
    if (maker) makers()[name] = std::move(maker);
}

void WelcomeSteps::undefine(const std::string& name) { makers().erase(name); }

bool WelcomeSteps::defined(const std::string& name) { return makers().count(name) > 0; }

std::shared_ptr<Command> WelcomeSteps::make(const std::string& name) {
    auto it = makers().find(name);
    if (it == makers().end()) return nullptr;
    return it->second();
}

}  // namespace zelvo
