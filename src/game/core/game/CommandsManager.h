#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/commands/Command.h"
#include "platform/json/Json.h"

namespace zelvo {

// The registry of public commands: components leave a command under its name, and any part of
// the client runs it by name with parameters. At most one command per name.
class CommandsManager {
public:
    static CommandsManager& getInstance();

    CommandsManager(const CommandsManager&) = delete;
    CommandsManager& operator=(const CommandsManager&) = delete;

    // Stores the command under its name; one stored before under that name is dropped from the
    // registry, not disposed (it keeps running if it was running).
    void register_(std::shared_ptr<Command> command);
    // Writes the parameters into the command, makes an auto-removing one leave the registry
    // (by name) when it completes, and starts it. An unknown name does nothing.
    void DispatchCommand(const std::string& name, const platform::json::Json& params = nullptr);
    // Removes the named command and disposes it; an unknown name does nothing.
    void unregister(const std::string& name);

    // The command stored under a name, or none.
    std::shared_ptr<Command> command(const std::string& name) const;

private:
    CommandsManager() = default;

    std::unordered_map<std::string, std::shared_ptr<Command>> commands_;
};

}  // namespace zelvo
