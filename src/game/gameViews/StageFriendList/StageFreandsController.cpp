/*
 * Builds the friends panel and wires its parts together: each sub-controller is created, its view
 * is hung into the shared view, and most are then handed to the model, which does the positioning
 * and the tab switching. A click on a tab goes from the tab controller through a callback to the
 * model, which shows one scroll panel and hides the other. Popup requests go to the popup layer of
 * GameMain with the panel's position as anchor. The model must exist before the other parts, since
 * they take their row height from it.
 */
#include "gameViews/StageFriendList/StageFreandsController.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "gameViews/StageFriendList/Chat/ChatsView.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersView.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/StageFreandsModel.h"
#include "gameViews/StageFriendList/StageFreandsView.h"
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelController.h"
#include "gameViews/StageFriendList/lists/FriendList.h"
#include "gameViews/StageFriendList/lists/StrangerList.h"
#include "utils/WeakSelf.h"

namespace zelvo {

StageFreandsController::StageFreandsController() = default;

StageFreandsController::~StageFreandsController() { dispose(); }

void StageFreandsController::initClass() {
    // view_ doubles as the "already built" mark: a second call does nothing, while a call after
    // dispose(), which clears it, builds the panel anew.
    if (view_) return;
    view_ = std::make_shared<StageFreandsView>();
    model_ = std::make_shared<StageFreandsModel>();
    model_->initClass(view_);

    tabs_ = std::make_shared<FreandsOrStrangersController>();
    tabs_->initClass();
    view_->addFreandsOrStrangers(tabs_->view());
    model_->createFriendsOrStrangers(tabs_);
    // The model keeps the tab controller alive, so a strong pointer in the tab controller's
    // callback would close a cycle and neither would be freed.
    std::weak_ptr<StageFreandsModel> weakModel = model_;
    tabs_->tabsClick([weakModel](bool friends) {
        if (auto model = weakModel.lock()) model->showFriendPanel(friends);
    });

    friends_ = std::make_shared<FreandScrollPanelController>();
    friends_->initClass();
    view_->addChild(friends_->view());
    auto friendList = std::make_shared<FriendList>();
    friendList->itemHeight(model_->listItemHeight());
    friendList->x(CONTENT_X);
    friends_->addContent(friendList);
    model_->createFriendList(friends_, friendList);

    strangers_ = std::make_shared<StrangersScrollPanelController>();
    strangers_->initClass();
    view_->addChild(strangers_->view());
    auto strangerList = std::make_shared<StrangerList>();
    strangerList->itemHeight(model_->listItemHeight());
    strangerList->x(CONTENT_X);
    strangers_->addContent(strangerList);
    model_->createStrangerList(strangers_, strangerList);

    chain_ = std::make_shared<ChainController>();
    chain_->initClass();
    chain_->x(0);
    chain_->y(0);
    view_->addChild(chain_);

    chat_ = std::make_shared<ChatsController>();
    chat_->initClass();
    // With the default row height of 52 this gives y 47, so the chat starts 5 px above the lower
    // edge of the top row.
    chat_->view()->y(model_->listItemHeight() - 5);
    view_->addChild(chat_->view());

    // Comes after both panels are registered with the model, because it sets the visibility of
    // each; earlier, the missing ones would be skipped.
    model_->showFriendPanel(true);
}

std::shared_ptr<platform::display::Sprite> StageFreandsController::chatContainer() const {
    return chat_ ? chat_->view() : nullptr;
}

std::string StageFreandsController::currentState() const { return tabs_ ? tabs_->currentState() : std::string(); }

void StageFreandsController::userWantChain(const std::shared_ptr<IPlayer>& player) {
    const auto main = GameMain::main();
    const auto& popups = main ? main->friendsPopup() : nullptr;
    // Without the main screen, its popup layer, a built panel or a player the request is dropped
    // silently.
    if (!popups || !view_ || !player) return;
    popups->createWantToChainPopub(view_->x(), view_->y(), player);
}

void StageFreandsController::canNotPlayChain() {
    const auto main = GameMain::main();
    const auto& popups = main ? main->friendsPopup() : nullptr;
    if (!popups || !view_) return;
    popups->createPopub(CAN_NOT_PLAY_CHAIN, view_->x(), view_->y());
}

// Gives no point before the panel is built or after dispose(), as well as when neither list has
// one for the player.
std::optional<platform::display::Point> StageFreandsController::calculateUserPopupPoint(std::int32_t user_id) {
    return model_ ? model_->calculateUserPopupPoint(user_id) : std::nullopt;
}

platform::display::Point StageFreandsController::popupFallbackPoint() const {
    // Where an invitation opens: the panel's top-left corner.
    if (!view_) return {};
    return {view_->x(), view_->y()};
}

// Also run by the destructor, so it has to cope with a panel that was never built or is already
// disposed; the null checks and resets see to that.
void StageFreandsController::dispose() {
    if (tabs_) tabs_->dispose();
    if (friends_) friends_->dispose();
    if (strangers_) strangers_->dispose();
    if (model_) {
        // The lists are reachable only through the model here, and its dispose() drops them, so
        // they have to be disposed first.
        for (const auto& list : {model_->friendList(), model_->strangerList()})
            if (auto shown = std::dynamic_pointer_cast<FriendList>(list)) shown->dispose();
        model_->dispose();
    }
    if (chain_) chain_->removeFromParent();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    tabs_.reset();
    friends_.reset();
    strangers_.reset();
    chain_.reset();
    if (chat_) chat_->dispose();
    chat_.reset();
    model_.reset();
    view_.reset();
}

}  // namespace zelvo
