#pragma once

#include "core/commands/Command.h"

namespace zelvo {

// The welcome step "friends_strangers_switcher": when no friend is online it has the friends
// panel show the strangers ("SwitchFSTabCommand" with "stranger"); in every case it completes
// at once, without waiting for the switch.
class FriendStrangerSwitcher : public Command {
public:
    static constexpr const char* NAME = "friends_strangers_switcher";

    explicit FriendStrangerSwitcher(int delay = 0);

protected:
    void execute() override;
};

}  // namespace zelvo
