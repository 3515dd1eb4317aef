/*
 * Keeps the panel's geometry in step with the co-play chain. Storage events arrive at private
 * handlers, which call chainReposition() and then hide or restore the partner's row in the lists.
 * The tabs, panels and lists are handed over one by one after initClass(), so the code checks each
 * for null and works with those it has. The flag chainLayout_ is the shared state: panels
 * registered later are placed by it too.
 */
#include "gameViews/StageFriendList/StageFreandsModel.h"

#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersView.h"
#include "gameViews/StageFriendList/StageFreandsView.h"
#include "gameViews/StageFriendList/lists/IPlayerList.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "utils/DebugTrace.h"

namespace zelvo {

StageFreandsModel::StageFreandsModel() = default;

StageFreandsModel::~StageFreandsModel() { dispose(); }

void StageFreandsModel::initClass(const std::shared_ptr<StageFreandsView>& view) {
    view_ = view;
    const auto& chains = GameStorage::getInstance().chainStorage();
    // A filled listeners_ means the events are already followed; registering again would run each
    // handler twice per event. Without a chain storage nothing is followed.
    if (!chains || !listeners_.empty()) return;
    chains_ = chains;
    // Turns an event without a chain payload into a null pointer, which the handlers check for.
    const auto chainOf = [](platform::core::Event& e) {
        const auto* chain = e.dataAs<std::shared_ptr<IChain>>();
        return chain ? *chain : nullptr;
    };
    // The handlers capture a plain this, so they must be removed before the model dies; the
    // destructor does that through dispose().
    listeners_.push_back(chains->addEventListener(ChainStorage::CHAIN_CREATE, [this, chainOf](platform::core::Event& e) {
        onChainCreate(chainOf(e));
    }));
    listeners_.push_back(chains->addEventListener(ChainStorage::CHAIN_REJECT, [this] { onChainEnded(); }));
    listeners_.push_back(chains->addEventListener(ChainStorage::CHAIN_CLOSE, [this, chainOf](platform::core::Event& e) {
        onChainClose(chainOf(e));
    }));
    listeners_.push_back(chains->addEventListener(ChainStorage::CHAIN_REQUEST_WAIT_FAIL, [this] { onChainEnded(); }));
}

void StageFreandsModel::createFriendsOrStrangers(const std::shared_ptr<FreandsOrStrangersController>& tabs) {
    tabs_ = tabs;
    if (tabs_ && tabs_->view()) tabs_->view()->y(TABS_Y);
}

void StageFreandsModel::placePanel(const std::shared_ptr<FreandScrollPanelController>& panel, int rows) {
    if (!panel || !panel->view()) return;
    // The offset comes from chainLayout_ and the height from rows, so callers must pass the count
    // that fits the flag. Normal: 60 + 5 * 52 = 320; with a chain: 112 + 4 * 52 = 320, the same
    // lower edge.
    panel->view()->y(sScrollY + (chainLayout_ ? listItemHeight_ : 0));
    panel->contentHeight(rows * listItemHeight_);
}

void StageFreandsModel::createFriendList(const std::shared_ptr<FreandScrollPanelController>& panel,
                                         const std::shared_ptr<IPlayerList>& list) {
    friendPanel_ = panel;
    friendList_ = list;
    placePanel(friendPanel_, chainLayout_ ? CHAIN_ROWS : NORMAL_ROWS);
}

void StageFreandsModel::createStrangerList(const std::shared_ptr<FreandScrollPanelController>& panel,
                                           const std::shared_ptr<IPlayerList>& list) {
    strangerPanel_ = panel;
    strangerList_ = list;
    placePanel(strangerPanel_, chainLayout_ ? CHAIN_ROWS : NORMAL_ROWS);
}

// Touches visibility only; position and window height of the hidden panel are still kept up to
// date by chainReposition().
void StageFreandsModel::showFriendPanel(bool show) {
    if (friendPanel_ && friendPanel_->view()) friendPanel_->view()->visible(show);
    if (strangerPanel_ && strangerPanel_->view()) strangerPanel_->view()->visible(!show);
}

void StageFreandsModel::chainReposition(bool chain) {
    // Set before the panels are placed, because placePanel() reads the flag for their offset.
    chainLayout_ = chain;
    const int shift = chain ? listItemHeight_ : 0;
    if (tabs_ && tabs_->view()) tabs_->view()->y(TABS_Y + shift);
    const int rows = chain ? CHAIN_ROWS : NORMAL_ROWS;
    placePanel(friendPanel_, rows);
    placePanel(strangerPanel_, rows);
    DebugTrace::write(chain ? "friends panel: chain layout" : "friends panel: normal layout");
}

void StageFreandsModel::onChainCreate(const std::shared_ptr<IChain>& chain) {
    if (!chain) return;
    // The layout changes even if the chain has no opponent; just the hiding of a row needs one.
    chainReposition(true);
    const auto opponent = chain->opponent();
    if (!opponent) return;
    // The opponent's row is looked for in one list only, chosen by whether he is a friend at this
    // moment.
    const auto& list = opponent->isFriend() ? friendList_ : strangerList_;
    if (list) list->enableChain(opponent);
}

// Restores both lists, since a rejected or timed-out request passes no chain here that would tell
// which list held the partner.
void StageFreandsModel::onChainEnded() {
    chainReposition(false);
    if (friendList_) friendList_->disableChain();
    if (strangerList_) strangerList_->disableChain();
}

void StageFreandsModel::onChainClose(const std::shared_ptr<IChain>& chain) {
    if (!chain) return;
    // The opponent's chain mark is cleared before the lists are restored, so they no longer find
    // him marked as playing.
    if (const auto opponent = chain->opponent()) opponent->inChain(false);
    onChainEnded();
}

std::optional<platform::display::Point> StageFreandsModel::calculateUserPopupPoint(std::int32_t id) const {
    // The friend list has precedence: the stranger list is asked only if the first gives no point.
    if (friendList_)
        if (auto point = friendList_->calculatePopupPoint(id)) return point;
    if (strangerList_)
        if (auto point = strangerList_->calculatePopupPoint(id)) return point;
    return std::nullopt;
}

void StageFreandsModel::dispose() {
    // The storage is held weakly; if it is already gone, there is nothing left to unregister from.
    // Clearing the ids lets dispose() run twice, as it does when the controller disposes the model
    // before destroying it.
    if (auto chains = chains_.lock())
        for (const auto id : listeners_) chains->removeEventListener(id);
    listeners_.clear();
    chains_.reset();
    tabs_.reset();
    friendPanel_.reset();
    strangerPanel_.reset();
    friendList_.reset();
    strangerList_.reset();
}

}  // namespace zelvo
