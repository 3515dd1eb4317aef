/*
 * Fills a popup with three buttons about one player and runs the steps behind them. `userInfo` has
 * to bring the player first, because the three button handlers return at once while `_opponent` is
 * empty. PLAY takes the long path: `playClick` ends an existing chain, `waitForEnd` catches the
 * store's event, `armRequest` starts the delay and `sendRequest` starts the new chain. The
 * listener id and the timer carry that path from call to call, and `disposeContent` drops both,
 * which breaks it off wherever it stands.
 */
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"

#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/FriendsPopUps/inChainComponent.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/ResponseOpponents.h"

namespace zelvo {

namespace {

constexpr double SEPARATOR_X = 17;
constexpr double SEPARATOR_Y = 70;
constexpr double PLAY_Y = 78;
constexpr double BUTTON_GAP = 5;

ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }

}  // namespace

std::string PlayChainPopupController::sendLabel() { return "SEND " + std::to_string(SEND_SILVER) + " SILVER COINS"; }

PlayChainPopupController::~PlayChainPopupController() {
    // Covers a popup destroyed without `dispose`, whose listener would stay in the store. After
    // `disposeContent` the id is 0, so nothing is removed twice.
    if (endListener_) chains().removeEventListener(endListener_);
}

void PlayChainPopupController::createComponents() {
    // The base sizes the back and places the close button from these two fields, so they are set
    // before its call.
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    separator_ = std::make_shared<PopupSeparator>();
    separator_->x(SEPARATOR_X);
    separator_->y(SEPARATOR_Y);
    mView->addChild(separator_);
    // Rows are 39 apart, which puts the buttons at y 78, 117 and 156.
    const double step = 34 + BUTTON_GAP;
    play_ = button(PLAY_LABEL, PLAY_Y, &PlayChainPopupController::playClick);
    ask_ = button(ASK_LABEL, PLAY_Y + step, &PlayChainPopupController::askClick);
    send_ = button(sendLabel(), PLAY_Y + 2 * step, &PlayChainPopupController::sendClick);
}

void PlayChainPopupController::userInfo(std::shared_ptr<IPlayer> player) {
    if (gone() || !mView || !player) return;
    ProtoSimplePopupController::userInfo(player);
    _opponent = player;
    if (!player_) player_ = popupPlayerBlock(*mView, player, true);
    // Later changes of the player's online state are not followed.
    play_->isEnabled(player->isOnline() && !pending_);
    if (player->inChain()) {
        if (!inChain_) {
            inChain_ = std::make_shared<inChainComponent>();
            inChain_->createText("");
            inChain_->x(POPUP_BUTTON_X);
            inChain_->y(PLAY_Y);
            mView->addChild(inChain_);
        }
        // The block stands at PLAY's own y, so one of the two is hidden whenever the other shows.
        // It is kept for reuse when a later player has no chain.
        inChain_->visible(true);
        play_->visible(false);
        askOpponent();
    } else {
        if (inChain_) inChain_->visible(false);
        play_->visible(true);
    }
    ask_->isEnabled(player->isFriend());
}

void PlayChainPopupController::askOpponent() {
    std::weak_ptr<PlayChainPopupController> weak = weakSelf(*this);
    // The id is copied because `_opponent` may change before the answer comes: ask for player 7,
    // show player 9, and the answer for 7 fails the comparison below.
    const std::int32_t asked = _opponent->id();
    ServerRequest().newRequest(ServerRequest::OPONENTS, platform::json::Json{{"id", asked}}, {},
                               [weak, asked](const std::shared_ptr<BaseResponse>& handler) {
                                   auto self = weak.lock();
                                   if (!self || self->gone() || !self->inChain_) return;
                                   // The answer of a request for a player the popup no longer shows.
                                   if (!self->_opponent || self->_opponent->id() != asked) return;
                                   const auto answer = std::dynamic_pointer_cast<ResponseOpponents>(handler);
                                   const auto partner = answer ? answer->player() : nullptr;
                                   if (!partner) return;
                                   self->inChain_->opponentAvatar(partner->avatar());
                                   self->inChain_->text(partner->name());
                               });
}

void PlayChainPopupController::playClick() {
    if (pending_ || !_opponent) return;
    // Set before any other step, so a second tap returns above. It is not cleared again, which
    // also keeps a later `userInfo` from enabling PLAY.
    pending_ = true;
    play_->isEnabled(false);
    auto& store = chains();
    const auto chain = store.getChainWithOpponent();
    // With no chain to end, no end event would come, so the delay starts right here.
    if (!store.chainCreated() || !chain) {
        armRequest();
        return;
    }
    MainPeopleEvent().setAction(MainPeopleEvent::CANCEL_CHAIN_REQUEST).exec();
    if (chain->status() == ChainVO::STATUS_WAITING) {
        // The listener goes in before the cancel: an event sent from within that call would
        // otherwise be missed and the request never armed. The closing branch below keeps the same
        // order.
        waitForEnd(ChainStorage::CHAIN_REQUEST_WAIT_FAIL);
        store.cancelChainRequest();
    } else {
        waitForEnd(ChainStorage::CHAIN_CLOSE);
        store.closeChain();
    }
}

void PlayChainPopupController::waitForEnd(const char* event) {
    std::weak_ptr<PlayChainPopupController> weak = weakSelf(*this);
    endListener_ = chains().addEventListener(event, [weak] {
        auto self = weak.lock();
        if (!self || self->gone()) return;
        // The listener goes after its first event, so a second end event cannot start the delay
        // again.
        chains().removeEventListener(self->endListener_);
        self->endListener_ = 0;
        self->armRequest();
    });
}

void PlayChainPopupController::armRequest() {
    std::weak_ptr<PlayChainPopupController> weak = weakSelf(*this);
    requestTimer_ = platform::core::TimeoutHandle(REQUEST_DELAY_MS, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->sendRequest();
    });
}

void PlayChainPopupController::sendRequest() {
    auto& store = chains();
    // A chain made meanwhile (an invitation accepted, a chain resumed) stays; no second request.
    if (!store.getChainWithOpponent()) {
        MainPeopleEvent().setAction(MainPeopleEvent::PLAY_IN_CHAIN).exec();
        ChainEvent().setAction(ChainEvent::REQUEST).exec();
        // A reference of its own keeps the player for both store calls, even if one of them leads
        // to the popup closing and `_opponent` being reset.
        const auto opponent = _opponent;
        store.startWaitRequest(opponent);
        store.startChain(opponent);
    }
    closeClick();
}

void PlayChainPopupController::askClick() {
    if (!_opponent) return;
    MainPeopleEvent().setAction(MainPeopleEvent::ASK_SILVER).exec();
    askSilverOf(_opponent);
    // Closing comes last, since disposal clears `_opponent`.
    closeClick();
}

void PlayChainPopupController::sendClick() {
    if (!_opponent) return;
    MainPeopleEvent().setAction(MainPeopleEvent::SEND_SILVER).exec();
    if (mView) openSendSilverTo(_opponent, mView->x(), mView->y());
}

void PlayChainPopupController::disposeContent() {
    requestTimer_.cancel();
    if (endListener_) chains().removeEventListener(endListener_);
    endListener_ = 0;
    // A popup disposed before it was built has no buttons yet, hence the null checks here and
    // below.
    for (auto* b : {&play_, &ask_, &send_}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    if (inChain_) inChain_->dispose();
    inChain_.reset();
    if (player_) player_->dispose();
    player_.reset();
    if (separator_) separator_->dispose();
    separator_.reset();
    _opponent.reset();
}

}  // namespace zelvo
