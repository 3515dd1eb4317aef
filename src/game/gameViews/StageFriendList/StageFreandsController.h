#pragma once

#include <cstdint>
#include <optional>
#include "platform/display/Point.h"
#include <memory>
#include <string>

#include "core/game/CommandsManager.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/ViewController.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

class IPlayer;

// The friends panel, in its least form until it lands: an empty view holding the chain row, and
// its tab switch registered under "SwitchFSTabCommand".
class StageFreandsController : public ViewController {
public:
    virtual void initClass() {
        chain_ = std::make_shared<ChainController>();
        chain_->initClass();
        view()->addChild(chain_);
        chat_ = std::make_shared<ChatsController>();
        chat_->initClass();
        CommandsManager::getInstance().register_(std::make_shared<SwitchFSTabCommand>());
    }

    // Shows the chain invitation of that player at the panel's top-left corner (the friend popup
    // layer refuses it while a chain exists or five invitations are open).
    virtual void userWantChain(const std::shared_ptr<IPlayer>& player) {
        const auto main = GameMain::main();
        const auto layer = main ? main->friendsPopup() : nullptr;
        if (layer) layer->createWantToChainPopub(view()->x(), view()->y(), player);
    }

    // The stage point of a player's row in the lists, or none.
    virtual std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t /*user_id*/) { return std::nullopt; }
    // Where a popup about a player opens when neither his row nor the chain row gives a point;
    // until the panel's own layout lands, the centre of the design stage.
    virtual platform::display::Point popupFallbackPoint() const {
        return {InterfaceVars::progectWidth() / 2.0, InterfaceVars::progectHeight() / 2.0};
    }

    // The tab shown: "freand" (the friends) or "stranger". Until the tabs land, the friends tab
    // unless set otherwise.
    const std::string& currentState() const { return currentState_; }
    void currentState(std::string state) { currentState_ = std::move(state); }

private:
    std::shared_ptr<ChainController> chain_;
    std::shared_ptr<ChatsController> chat_;
    std::string currentState_ = SwitchFSTabCommand::FREAND;
};

}  // namespace zelvo
