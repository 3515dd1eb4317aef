#pragma once

#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Sprite;
}

namespace zelvo {

class BaseButton;

// The friend popup "sSendSilverToController" (215 x 205, never an opening sound): the
// confirmation of sending 50 silver coins to a friend. CONFIRM is disabled when it is built
// while the player has less than 50 silver. CONFIRM sends "SEND_SILVER" {to_user_id, silver: 50}
// without waiting for its answer, takes the 50 from the player's silver at once (never given
// back), asks an offline friend through the social network's game request as well, and closes;
// with less than 50 by then it only closes.
class SendSilverToController : public ProtoSimplePopupController {
public:
    static constexpr const char* NAME = "sSendSilverToController";
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 205;
    static constexpr int NAME_SYMBOLS = 25;
    static constexpr const char* SEND_TO = "Send to ";
    static constexpr const char* DEDUCTED = "(will be deducted from you balance)";
    static constexpr const char* CONFIRM_LABEL = "CONFIRM";

    void createComponents() override;
    // No opening sound, whatever the values say.
    void playSound() override {}
    // The friend the silver goes to; the name and the texts are written afresh on each call.
    void userInfo(std::shared_ptr<IPlayer> player) override;
    using ProtoSimplePopupController::userInfo;

    void confirmClick();

    const std::shared_ptr<BaseButton>& confirmButton() const { return confirm_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }

protected:
    void disposeContent() override;

private:
    void dropTexts();

    std::shared_ptr<IPlayer> friend__;
    std::shared_ptr<BaseButton> confirm_;
    std::shared_ptr<platform::canvas::GpuTextField> sendTo_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::display::Sprite> coins_;
    std::shared_ptr<platform::canvas::GpuTextField> deducted_;
};

}  // namespace zelvo
