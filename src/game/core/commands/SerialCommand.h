#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/commands/Command.h"

namespace zelvo {

// Runs its sub-commands one after another. `add` places a command behind the commands named in
// its `after` list. In auto-removing mode every finished sub-command leaves the list, so the chain
// runs once; otherwise the list is kept and a new run starts over from the first sub-command.
class SerialCommand : public Command {
public:
    explicit SerialCommand(std::string name, bool autoRemove = true, int delay = 0,
                           std::vector<std::shared_ptr<Command>> commands = {});
    ~SerialCommand() override;

    void add(std::shared_ptr<Command> command);
    const std::vector<std::shared_ptr<Command>>& commands() const { return commands_; }
    int completedCount() const { return completed_; }

    // Stops following the running sub-command and disposes every sub-command still listed.
    void dispose() override;

protected:
    // With an empty list it starts nothing and never completes.
    void execute() override;

private:
    void follow(const std::shared_ptr<Command>& command);
    void unfollow();
    void onSubComplete();

    std::vector<std::shared_ptr<Command>> commands_;
    int completed_ = 0;
    std::shared_ptr<Command> followed_;
    platform::core::ListenerId followId_ = 0;
};

}  // namespace zelvo
