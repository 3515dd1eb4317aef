#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "platform/core/Runtime.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class BaseButton;
class PlayerController;

// An incoming chain invitation, 215 x 185: the inviter's block, the chain icon, "<name> wants to
// play in "Zelvo Chain" with you." and DECLINE, ACCEPT. The layer opens it
// (`createWantToChainPopub`) with the inviter as its values and counts it among the open
// invitations; it opens with its own sound.
//
// ACCEPT follows the inviter's online state. DECLINE, and the end of the 60 s answer time, send
// {status: 2}; ACCEPT closes every other invitation (they send nothing), makes the chain with the
// inviter play and sends {status: 1}. The close button sends nothing. The store's "chain_close"
// and "chain_request_wait_fail" close it.
//
// A chain of the player's own made after the invitation opened is ended by ACCEPT first, as a new
// request ends it (a waiting request withdrawn, a playing or frozen chain closed), so that the
// answer yes always goes with a chain with the inviter.
class WantToChain : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 185;
    static constexpr std::int64_t ANSWER_TIME_MS = 60000;
    static constexpr int NAME_SYMBOLS = 18;
    static constexpr const char* TEXT = " wants to play in \"Zelvo Chain\" with you.";
    static constexpr const char* DECLINE_LABEL = "DECLINE";
    static constexpr const char* ACCEPT_LABEL = "ACCEPT";

    ~WantToChain() override;

    // The inviter's id; 0 without an inviter.
    std::int32_t user_id() const { return user_id_; }
    // The inviter; used by the popup's own building.
    void userInfo(std::shared_ptr<IPlayer> player) override;
    using ProtoSimplePopupController::userInfo;

    void createComponents() override;
    void playSound() override;

    void declineClick();
    void acceptClick();

    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    const std::shared_ptr<BaseButton>& declineButton() const { return decline_; }
    const std::shared_ptr<BaseButton>& acceptButton() const { return accept_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }

protected:
    void disposeContent() override;

private:
    std::shared_ptr<BaseButton> button(const std::string& label, double x, void (WantToChain::*action)());
    void endOwnChain();
    void stopListening();

    std::shared_ptr<IPlayer> inviter_;
    std::int32_t user_id_ = 0;
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<platform::display::DisplayObject> icon_;
    std::shared_ptr<platform::display::DisplayObject> separator_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<BaseButton> decline_;
    std::shared_ptr<BaseButton> accept_;
    platform::core::TimeoutHandle answerTimer_;
    platform::core::ListenerId onlineListener_ = 0;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId waitFailListener_ = 0;
    // While ACCEPT ends the player's own chain, the announcements that causes leave it open.
    bool accepting_ = false;
};

}  // namespace zelvo
