/*
 * Hands the requested tab state to the weakly held model, and completes even when that model is
 * gone or disposed.
 */
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"

#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"

namespace zelvo {

SwitchFSTabCommand::SwitchFSTabCommand() : Command(0, NAME) {}

void SwitchFSTabCommand::applyParams(const platform::json::Json& params) {
    // Parameters without "state" leave the field as it was, at first the friends tab.
    if (const auto* value = platform::json::find(params, "state")) state = platform::json::toText(*value);
}

void SwitchFSTabCommand::execute() {
    if (auto driven = model_.lock(); driven && !driven->disposed()) driven->state(state);
    complete();
}

void SwitchFSTabCommand::dispose() {
    model_.reset();
    Command::dispose();
}

}  // namespace zelvo
