#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class BaseButton;
class IChain;
class PlayerController;

// The in-chain popup ("sInChain", 215 x 320) of the player's own chain partner: his block, "You
// are currently in chain with" him, the points each of the two has earned for the other
// (following the chain live), and CANCEL CHAIN, ASK FOR SILVER COINS, SEND 50 SILVER COINS. It
// shows the chain the store holds when it is built, and closes when that chain closes or is
// rejected; a frozen chain keeps it open.
class InChain : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 320;
    static constexpr const char* CANCEL_LABEL = "CANCEL CHAIN";
    static constexpr const char* CURRENTLY = "You are currently in chain with ";
    static constexpr const char* YOU_EARNED = "You earned for\n";
    static constexpr const char* EARNED_FOR_YOU = "\nearned for you ";
    static constexpr const char* CAPTION = "Zelvo points ";
    static constexpr int TITLE_NAME_SYMBOLS = 19;
    static constexpr int COLUMN_NAME_SYMBOLS = 13;

    void initClass(std::any values = {}) override;
    void createComponents() override;

    void cancelClick();
    void askClick();
    void sendClick();

    const std::shared_ptr<IChain>& chain() const { return chain_; }
    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& titleText() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& leftCaption() const { return leftHead_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& rightCaption() const { return rightHead_; }
    // The points earned for the partner (left) and by the partner (right).
    const std::shared_ptr<platform::canvas::GpuTextField>& spinTotal() const { return spinTotal_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& giftTotal() const { return giftTotal_; }
    const std::shared_ptr<BaseButton>& cancelButton() const { return cancel_; }
    const std::shared_ptr<BaseButton>& askButton() const { return ask_; }
    const std::shared_ptr<BaseButton>& sendButton() const { return send_; }

protected:
    void disposeContent() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> text(double x, double y, double w, double h, const std::string& value);
    void line(const std::shared_ptr<platform::display::DisplayObject>& separator, double x, double y);
    void listenChain();

    std::shared_ptr<IChain> chain_;
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::canvas::GpuTextField> leftHead_;
    std::shared_ptr<platform::canvas::GpuTextField> rightHead_;
    std::shared_ptr<platform::canvas::GpuTextField> spinTotal_;
    std::shared_ptr<platform::canvas::GpuTextField> giftTotal_;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> lines_;
    std::shared_ptr<BaseButton> cancel_;
    std::shared_ptr<BaseButton> ask_;
    std::shared_ptr<BaseButton> send_;
    platform::core::ListenerId spinListener_ = 0;
    platform::core::ListenerId giftListener_ = 0;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId rejectListener_ = 0;
};

}  // namespace zelvo
