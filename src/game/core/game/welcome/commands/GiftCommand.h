#pragma once

#include <memory>

#include "core/commands/Command.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupController;

// The welcome step "gift", after "fb_bonus": with gifts waiting in the current player's gift list
// it opens the received-gifts window and completes when that window closes, whichever way;
// without gifts it completes at once. Started before the login record has made the current
// player, it waits for "player_current_init" and decides then.
class GiftCommand : public Command {
public:
    static constexpr const char* NAME = "gift";

    GiftCommand();
    void dispose() override;

    // The window it waits for, while it waits.
    std::shared_ptr<ProtoPopupController> popup() const { return popup_.lock(); }
    // Whether it waits for the current player.
    bool waitingForPlayer() const { return playerListener_ != 0; }

protected:
    void execute() override;

private:
    void decide();
    void closed();
    void stopListening();

    std::weak_ptr<ProtoPopupController> popup_;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId playerListener_ = 0;
};

}  // namespace zelvo
