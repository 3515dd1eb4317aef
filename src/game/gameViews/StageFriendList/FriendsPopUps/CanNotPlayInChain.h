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

// The inviter's notice that his request was refused, or the invitee was busy or offline
// ("sCanNotPlayInChain", 215 x 195): the refused chain's opponent, the red "Sorry." text and OK,
// which closes it. Opens with its own sound, always.
class CanNotPlayInChain : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 195;
    static constexpr const char* TEXT = "Sorry.\ncan't play in \"Zelvo Chain\" with you in this moment";
    static constexpr const char* OK_LABEL = "OK";

    void createComponents() override;
    void playSound() override;

    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<BaseButton>& okButton() const { return ok_; }

protected:
    void disposeContent() override;

private:
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<PopupSeparator> separator_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<BaseButton> ok_;
};

}  // namespace zelvo
