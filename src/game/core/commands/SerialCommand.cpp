/*
 * Sequences sub-commands through one subscription at a time: `follow` listens for a command's
 * "complete" and starts it, and `onSubComplete` detaches, then follows the next command or
 * completes the chain. `followed_` and `followId_` describe that single subscription and are set
 * and cleared together. The next command is the front of the list in auto-removing mode, and the
 * one at index `completed_` otherwise.
 */
#include "core/commands/SerialCommand.h"

#include <algorithm>
#include <utility>

#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

SerialCommand::SerialCommand(std::string name, bool autoRemove, int delay,
                             std::vector<std::shared_ptr<Command>> commands)
    : Command(delay, std::move(name), autoRemove), commands_(std::move(commands)) {}

SerialCommand::~SerialCommand() { unfollow(); }

void SerialCommand::add(std::shared_ptr<Command> command) {
    if (!command) return;
    const auto& after = command->after();
    auto named = [this](const std::string& name) {
        return std::find_if(commands_.begin(), commands_.end(), [&](const auto& c) { return c->name() == name; });
    };
    if (!after.empty()) {
        // The first name of the `after` list that is present decides.
        for (const auto& name : after) {
            auto it = named(name);
            if (it != commands_.end()) {
                // With [tournament, bonus] listed, a command whose `after` is {fb_bonus, bonus,
                // tournament} skips the absent fb_bonus and lands behind bonus.
                commands_.insert(it + 1, std::move(command));
                return;
            }
        }
        // None present: go before the first command that must follow this one.
        auto follower = std::find_if(commands_.begin(), commands_.end(), [&](const auto& c) {
            const auto& theirs = c->after();
            return std::find(theirs.begin(), theirs.end(), command->name()) != theirs.end();
        });
        if (follower != commands_.end()) {
            commands_.insert(follower, std::move(command));
            return;
        }
    }
    // Reached with an empty `after` list, or when neither search finds a neighbour.
    commands_.insert(commands_.begin(), std::move(command));
}

void SerialCommand::execute() {
    completed_ = 0;
    if (commands_.empty()) return;
    follow(commands_.front());
}

void SerialCommand::follow(const std::shared_ptr<Command>& command) {
    unfollow();
    followed_ = command;
    // Subscribed before start(), so the completion cannot be missed.
    followId_ = command->addEventListener(COMPLETE, [this] { onSubComplete(); });
    command->start();
}

void SerialCommand::unfollow() {
    if (followed_) followed_->removeEventListener(COMPLETE, followId_);
    followed_.reset();
    followId_ = 0;
}

void SerialCommand::onSubComplete() {
    // Completing may drop the last outside reference to this chain.
    std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
    // unfollow() clears `followed_`, so the finished command is held here for the lookup and the
    // report.
    std::shared_ptr<Command> done = followed_;
    unfollow();
    if (!done) return;
    if (!autoRemove()) {
        ++completed_;
        // With three commands the first completion gives 1 and starts index 1; the third gives 3
        // and ends the run.
        if (completed_ >= static_cast<int>(commands_.size())) {
            complete();
        } else {
            follow(commands_[static_cast<std::size_t>(completed_)]);
        }
        return;
    }
    auto it = std::find(commands_.begin(), commands_.end(), done);
    if (it != commands_.end()) commands_.erase(it);
    const std::string report = "complete: " + done->name();
    DebugTrace::write(report);
    ExternalTrace{report};
    if (!commands_.empty()) {
        follow(commands_.front());
    } else {
        complete();
    }
}

void SerialCommand::dispose() {
    unfollow();
    // Emptied before the loop, so code reached from a sub-command's dispose() finds no listed
    // commands.
    auto subs = std::move(commands_);
    commands_.clear();
    for (auto& c : subs) c->dispose();
    Command::dispose();
}

}  // namespace zelvo
