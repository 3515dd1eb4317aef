#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameViews/StageFriendList/StageFreandsView.h"
#include "platform/display/Point.h"
#include "utils/GameController.h"

namespace zelvo {

class ChainController;
class ChatsController;
class FreandScrollPanelController;
class FreandsOrStrangersController;
class IPlayer;
class StageFreandsModel;
class StageFreandsView;

// The friends panel beside the slot machine: the tabs "FRIENDS" and "MORE", a scroll panel with
// the friend list and one with the stranger list, the chain row on top and the chat. Its layout
// follows the co-play chain (StageFreandsModel). Built once with the game screen.
class StageFreandsController : public GameController {
public:
    // The friend popup the panel opens when the player cannot play in a chain.
    static constexpr const char* CAN_NOT_PLAY_CHAIN = "sCanNotPlayInChain";
    static constexpr double CONTENT_X = 55;

    StageFreandsController();
    ~StageFreandsController() override;

    // Builds the panel, in this order: tabs, friends, strangers, chain row, chat; then shows
    // the friends. Once.
    virtual void initClass();

    const std::shared_ptr<StageFreandsView>& view() const { return view_; }
    const std::shared_ptr<StageFreandsModel>& model() const { return model_; }
    const std::shared_ptr<FreandsOrStrangersController>& tabs() const { return tabs_; }
    const std::shared_ptr<ChainController>& chain() const { return chain_; }
    const std::shared_ptr<ChatsController>& chat() const { return chat_; }
    // The chat's view, 47 px below the panel's top, in front of everything else of the panel.
    std::shared_ptr<platform::display::Sprite> chatContainer() const;

    // The tab shown: "freand" or "stranger" ("" before the panel is built).
    std::string currentState() const;

    // Another player asks the current player to play in a chain: the friend popup layer opens
    // the invitation at the panel's place.
    virtual void userWantChain(const std::shared_ptr<IPlayer>& player);
    // The friend popup "sCanNotPlayInChain" at the panel's place.
    void canNotPlayChain();

    // The anchor of a small popup about the player: his row's top-left corner on the game
    // screen, from the friend list, else the stranger list; none without a row.
    virtual std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t user_id);
    // Where a popup about a player opens when neither his row nor the chain row gives a point:
    // the panel's top-left corner, where an invitation opens.
    virtual platform::display::Point popupFallbackPoint() const;

    void dispose() override;

private:
    std::shared_ptr<StageFreandsView> view_;
    std::shared_ptr<StageFreandsModel> model_;
    std::shared_ptr<FreandsOrStrangersController> tabs_;
    std::shared_ptr<FreandScrollPanelController> friends_;
    std::shared_ptr<FreandScrollPanelController> strangers_;
    std::shared_ptr<ChainController> chain_;
    std::shared_ptr<ChatsController> chat_;
};

}  // namespace zelvo
