#pragma once

#include <cstdint>
#include <memory>

#include "core/commands/Command.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupController;

// The welcome step "fb_bonus", right behind "bonus": when the server granted the current player
// a bonus for logging in with the social network, it opens the received-reward window with that
// silver and completes when the window closes, whichever way; otherwise it completes at once.
// The bonus shows once per player and run: the player record keeps its value for the whole run,
// and a re-login would show (and credit) it again.
class FacebookLoginBonus : public Command {
public:
    static constexpr const char* NAME = "fb_bonus";

    explicit FacebookLoginBonus(int delay = 0);
    void dispose() override;

    std::shared_ptr<ProtoPopupController> popup() const { return popup_.lock(); }
    // Forgets which players were shown their bonus (a new run, for tests).
    static void forgetShown();

protected:
    void execute() override;

private:
    void closed();

    std::weak_ptr<ProtoPopupController> popup_;
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
