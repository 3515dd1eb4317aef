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
class NumberTimer;
class PlayerController;
class SandWatchMovie;

// The inviter's popup while his request waits ("sWaitChain", 215 x 320): CANCEL REQUEST, ASK FOR
// SILVER COINS and SEND 50 SILVER COINS; the opener then adds the partner (`createUserInfo`) and
// the countdown of the seconds left (`createTimer`). The partner is the opponent of the chain the
// store holds when the popup is built.
//
// Any change of the chain ("chain_create", "chain_close", "chain_reject", "chain_resume",
// "chain_request_wait_fail") closes it, and so does the end of its countdown.
class WaitChain : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 320;
    static constexpr double CANCEL_Y = 192;
    static constexpr double ASK_Y = CANCEL_Y + 34 + 10;
    static constexpr double SEND_Y = ASK_Y + 34;
    static constexpr int NAME_SYMBOLS = 18;
    static constexpr double TIMER_FONT_SIZE = 12;
    static constexpr const char* CANCEL_LABEL = "CANCEL REQUEST";
    static constexpr const char* TEXT = "You sent Zelvo Chain request.\nWaiting for ";

    ~WaitChain() override;

    void initClass(std::any values = {}) override;
    void createComponents() override;
    // The partner's block, the separators and the waiting text.
    void createUserInfo();
    // The hourglass and, under it, the countdown from `seconds`; its end closes the popup.
    void createTimer(int seconds);

    void cancelClick();
    void askClick();
    void sendClick();

    const std::shared_ptr<IPlayer>& partner() const { return partner_; }
    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<NumberTimer>& countdown() const { return timer_; }
    const std::shared_ptr<SandWatchMovie>& sandWatch() const { return sand_; }
    const std::shared_ptr<BaseButton>& cancelButton() const { return cancel_; }
    const std::shared_ptr<BaseButton>& askButton() const { return ask_; }
    const std::shared_ptr<BaseButton>& sendButton() const { return send_; }

protected:
    void disposeContent() override;

private:
    void part(const std::shared_ptr<platform::display::DisplayObject>& shown, double x, double y);
    void stopListening();

    std::shared_ptr<IPlayer> partner_;
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> parts_;
    std::shared_ptr<SandWatchMovie> sand_;
    std::shared_ptr<NumberTimer> timer_;
    std::shared_ptr<BaseButton> cancel_;
    std::shared_ptr<BaseButton> ask_;
    std::shared_ptr<BaseButton> send_;
    std::vector<platform::core::ListenerId> storeListeners_;
};

}  // namespace zelvo
