/*
 * Keeps a single map from name to command, created on the first getInstance() call, which
 * registration, dispatch and lookup share. A dispatch sets parameters first, then hooks the
 * completion, then starts the command.
 */
#include "core/game/CommandsManager.h"

#include <utility>

namespace zelvo {

CommandsManager& CommandsManager::getInstance() {
    static CommandsManager instance;
    return instance;
}

void CommandsManager::register_(std::shared_ptr<Command> command) {
    if (!command) return;
    std::string name = command->name();
    commands_.erase(name);
    commands_.emplace(std::move(name), std::move(command));
}

void CommandsManager::DispatchCommand(const std::string& name, const platform::json::Json& params) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return;
    // An own reference keeps the command alive through this call even if its entry leaves the map.
    std::shared_ptr<Command> command = it->second;
    if (params.is_object()) command->applyParams(params);
    if (command->autoRemove()) {
        // The listener needs its own id, which exists only after addEventListener returns, so both
        // share this holder. The weak pointer keeps the command from owning itself through its
        // listener.
        auto id = std::make_shared<platform::core::ListenerId>(0);
        *id = command->addEventListener(Command::COMPLETE, [this, name, id, weak = std::weak_ptr<Command>(command)] {
            if (auto c = weak.lock()) c->removeEventListener(Command::COMPLETE, *id);
            // By name: a command registered under it meanwhile is the one that leaves.
            commands_.erase(name);
        });
    }
    command->start();
}

void CommandsManager::unregister(const std::string& name) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return;
    std::shared_ptr<Command> command = std::move(it->second);
    commands_.erase(it);
    command->dispose();
}

std::shared_ptr<Command> CommandsManager::command(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second;
}

}  // namespace zelvo
