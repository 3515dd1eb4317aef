#pragma once

#include <memory>
#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "platform/core/Runtime.h"

namespace zelvo {

class BaseButton;
class PopupSeparator;
class PlayerController;
class inChainComponent;

// The player popup ("sPlayChain", 215 x 215) of a tapped player: his block, a separator and PLAY
// IN ZELVO CHAIN, ASK FOR SILVER COINS, SEND 50 SILVER COINS. For a player who is in a chain the
// PLAY button gives way to "In chain with" and his partner, asked of the server.
//
// PLAY ends the player's own chain or request first, then a second after the store announced it
// (at once without one) sends the request and closes the popup. The pending request belongs to
// the popup: the button is disabled at the first tap, a popup closed during the wait sends
// nothing, and when the store holds a chain again by then (an invitation accepted, a chain
// resumed) nothing is sent and the popup closes.
class PlayChainPopupController : public ProtoSimplePopupController {
public:
    // The silver of every gift and request between players.
    static constexpr int SEND_SILVER = 50;
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 215;
    static constexpr std::int64_t REQUEST_DELAY_MS = 1000;
    static constexpr const char* PLAY_LABEL = "PLAY IN ZELVO CHAIN";
    static constexpr const char* ASK_LABEL = "ASK FOR SILVER COINS";
    static std::string sendLabel();

    ~PlayChainPopupController() override;

    void createComponents() override;
    // The tapped player: his block (made once), the buttons' states, and his partner when he is
    // in a chain.
    void userInfo(std::shared_ptr<IPlayer> player) override;
    using ProtoSimplePopupController::userInfo;

    void playClick();
    void askClick();
    void sendClick();

    const std::shared_ptr<BaseButton>& playButton() const { return play_; }
    const std::shared_ptr<BaseButton>& askButton() const { return ask_; }
    const std::shared_ptr<BaseButton>& sendButton() const { return send_; }
    const std::shared_ptr<inChainComponent>& inChainBlock() const { return inChain_; }
    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }
    // True from the first tap on PLAY until the popup closes.
    bool requestPending() const { return pending_; }

protected:
    void disposeContent() override;

private:
    void askOpponent();
    void waitForEnd(const char* event);
    void armRequest();
    void sendRequest();

    std::shared_ptr<IPlayer> _opponent;
    std::shared_ptr<PlayerController> player_;
    std::shared_ptr<PopupSeparator> separator_;
    std::shared_ptr<inChainComponent> inChain_;
    std::shared_ptr<BaseButton> play_;
    std::shared_ptr<BaseButton> ask_;
    std::shared_ptr<BaseButton> send_;
    bool pending_ = false;
    platform::core::ListenerId endListener_ = 0;
    platform::core::TimeoutHandle requestTimer_;
};

}  // namespace zelvo
