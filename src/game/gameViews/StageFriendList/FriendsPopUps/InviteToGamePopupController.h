#pragma once

#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class BaseButton;
class PlayerController;
class PopupSeparator;

// The friend popup "sInvite" (215 x 170): the invitation of a social-network friend who does not
// play yet. The text and INVITE come first, the friend's block follows on `userInfo`. INVITE
// opens the social network's game request to the friend's invitation token; whatever the dialog
// ends with, the token is not offered again, the friend leaves the player storage (his row goes)
// and the popup closes.
class InviteToGamePopupController : public ProtoSimplePopupController {
public:
    static constexpr const char* NAME = "sInvite";
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 170;
    static constexpr const char* TEXT = "Invite your friend to play Zelvos slots and get Special bonus";
    static constexpr const char* INVITE_LABEL = "INVITE";

    ~InviteToGamePopupController() override;

    void createComponents() override;
    void userInfo(std::shared_ptr<IPlayer> player) override;
    using ProtoSimplePopupController::userInfo;

    void inviteClick();
    // The dialog has ended: the friend leaves the storage and the popup closes.
    void inviteCallBack();

    const std::shared_ptr<BaseButton>& inviteButton() const { return invite_; }
    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }

protected:
    void disposeContent() override;

private:
    std::shared_ptr<IPlayer> friend__;
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<PopupSeparator> separator_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<BaseButton> invite_;
    bool inviting_ = false;
};

}  // namespace zelvo
