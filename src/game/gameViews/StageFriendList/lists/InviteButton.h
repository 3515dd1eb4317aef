#pragma once

#include <memory>

#include "gameViews/StageFriendList/components/player/PlayerController.h"

namespace zelvo {

class SmallPurpleButton;

// The friends list's last row: a small purple "Invite Friends" button that shares the invitation
// post through the device's share sheet. It stands for no player and follows no player's events.
class InviteButton : public PlayerController {
public:
    static constexpr const char* LABEL = "Invite Friends";

    InviteButton() : PlayerController(false) {}

    void initClass(const std::shared_ptr<IPlayer>& player) override;
    bool isOtherUser() const override { return true; }
    void isOtherUser(bool) override {}
    double lastOnlineStatusUpdate() const override { return -1; }
    void dispose() override;

    const std::shared_ptr<SmallPurpleButton>& button() const { return button_; }

private:
    std::shared_ptr<SmallPurpleButton> button_;
};

}  // namespace zelvo
