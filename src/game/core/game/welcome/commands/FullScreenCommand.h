#pragma once

#include "core/commands/Command.h"

namespace zelvo {

// The welcome step "fullscreen": placed right after the received-gifts step, it shows nothing
// and completes as soon as it runs, so the chain goes straight on.
class FullScreenCommand : public Command {
public:
    static constexpr const char* NAME = "fullscreen";

    explicit FullScreenCommand(int delay = 0);

protected:
    void execute() override { complete(); }
};

}  // namespace zelvo
