#pragma once

#include <memory>
#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Sprite;
}

namespace zelvo {

class BaseButton;
class PlayerController;
class PopupSeparator;

// What the two popups of silver between players that another player started share (215 x 205):
// his player block, a separator, his name, a line of what he did ("sent you ", "asked you for"),
// the amount with the coin icon, and one full-width button. The block is made on the first
// `userInfo`; each `userInfo` writes the name and the texts afresh.
class ReceivedSilverPopup : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 205;
    // Names of up to 22 characters stay whole; longer ones keep 22 and get "...".
    static constexpr int NAME_SYMBOLS = 25;

    void createComponents() override;
    void userInfo(std::shared_ptr<IPlayer> player) override;
    using ProtoSimplePopupController::userInfo;

    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& lineText() const { return line_; }
    const std::shared_ptr<platform::display::Sprite>& coins() const { return coins_; }
    const std::shared_ptr<BaseButton>& button() const { return button_; }

protected:
    // The line under the name and the button's label.
    virtual std::string lineLabel() const = 0;
    virtual std::string buttonLabel() const = 0;
    virtual void buttonClick() = 0;
    void disposeContent() override;

private:
    void dropTexts();

    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<PopupSeparator> separator_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> line_;
    std::shared_ptr<platform::display::Sprite> coins_;
    std::shared_ptr<BaseButton> button_;
};

}  // namespace zelvo
