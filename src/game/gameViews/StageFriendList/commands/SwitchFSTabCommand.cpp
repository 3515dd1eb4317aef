#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"

#include "utils/DebugTrace.h"

namespace zelvo {

namespace {
std::string& last() {
    static std::string state;
    return state;
}
}  // namespace

SwitchFSTabCommand::SwitchFSTabCommand() : Command(0, NAME) {}

void SwitchFSTabCommand::applyParams(const platform::json::Json& params) {
    if (const auto* value = platform::json::find(params, "state")) state = platform::json::toText(*value);
}

const std::string& SwitchFSTabCommand::lastState() { return last(); }
void SwitchFSTabCommand::resetLastState() { last().clear(); }

void SwitchFSTabCommand::execute() {
    last() = state;
    DebugTrace::write("friends tab: " + state);
    complete();
}

}  // namespace zelvo
