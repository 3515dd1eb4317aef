/*
 * Puts an invitation to the player and passes the answer on through InviteToChainResponse.
 * createComponents makes the buttons, shows the inviter, and then starts the store listeners and
 * the answer timer. A store event closes the popup without an answer, while the timer running out
 * counts as a decline. Accepting first ends the player's own chain or request, and accepting_
 * makes the store listeners ignore the events this causes. Calls on that path may close the popup,
 * so acceptClick checks gone() again between its steps.
 */
#include "gameViews/StageFriendList/FriendsPopUps/WantToChain.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerVO.h"
#include "ui/components/buttons/SmallButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"
#include "utils/connections/SocketBriges/Response/InviteToChainResponse.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {

ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }

constexpr double ICON_X = 17;
constexpr double ICON_Y = 74;
constexpr double SEPARATOR_Y = 66;
constexpr double TEXT_X = 55;
constexpr double TEXT_Y = 70;
// The buttons' top, up from the popup's bottom.
constexpr double BUTTONS_Y = 44;

}  // namespace

WantToChain::~WantToChain() { stopListening(); }

// Makes one answer button and binds it to a method of this class through a weak pointer. It needs
// mView and mCurrentHeight, so it has to run after the base createComponents. With a height of 185
// the button's top is at 185 - 44 = 141.
std::shared_ptr<BaseButton> WantToChain::button(const std::string& label, double x, void (WantToChain::*action)()) {
    std::weak_ptr<WantToChain> weak = weakSelf(*this);
    auto made = std::make_shared<SmallButton>();
    made->label(label);
    made->width(SmallButton::TWO_WIDTH);
    made->x(x);
    made->y(mCurrentHeight - BUTTONS_Y);
    made->addEventListener(BaseButton::TRIGGERED, [weak, action] {
        if (auto self = weak.lock(); self && !self->gone()) ((*self).*action)();
    });
    mView->addChild(made);
    return made;
}

void WantToChain::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    decline_ = button(DECLINE_LABEL, POPUP_BUTTON_X, &WantToChain::declineClick);
    // Starts one pixel before the right edge of the decline button, so the two overlap by 1 px and
    // leave no gap.
    accept_ = button(ACCEPT_LABEL, POPUP_BUTTON_X + SmallButton::TWO_WIDTH - 1, &WantToChain::acceptClick);
    // Comes after the buttons, because userInfo sets the enabled state of accept_.
    userInfo(valuesPlayer());

    std::weak_ptr<WantToChain> weak = weakSelf(*this);
    const auto closeSelf = [weak] {
        // Without the accepting_ test, ending the player's own chain in acceptClick would close
        // this popup before the new chain is started.
        if (auto self = weak.lock(); self && !self->gone() && !self->accepting_) self->closeClick();
    };
    closeListener_ = chains().addEventListener(ChainStorage::CHAIN_CLOSE, closeSelf);
    waitFailListener_ = chains().addEventListener(ChainStorage::CHAIN_REQUEST_WAIT_FAIL, closeSelf);
    // An unanswered invitation takes the same path as a click on decline, so the refusal is still
    // sent.
    answerTimer_ = platform::core::TimeoutHandle(ANSWER_TIME_MS, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->declineClick();
    });
}

void WantToChain::userInfo(std::shared_ptr<IPlayer> player) {
    // Once inviter_ is set, later calls are ignored: the popup keeps its first inviter and
    // registers only one online listener.
    if (gone() || !mView || !player || inviter_) return;
    ProtoSimplePopupController::userInfo(player);
    inviter_ = player;
    player_ = popupPlayerBlock(*mView, player);
    // The icon may be missing from the texture; the rest of the layout uses fixed positions and
    // does not depend on it.
    if (auto icon = MainTextureUI::createImgByName(MainTextureUI::CHAIN_SMALL_ICON)) {
        icon->width(32);
        icon->height(24);
        icon->x(ICON_X);
        icon->y(ICON_Y);
        icon->touchable(false);
        mView->addChild(icon);
        icon_ = icon;
    }
    separator_ = std::make_shared<PopupSeparator>(PopupSeparator::LONG);
    separator_->x(ICON_X);
    separator_->y(SEPARATOR_Y);
    separator_->touchable(false);
    mView->addChild(separator_);
    text_ = std::make_shared<platform::canvas::GpuTextField>(145, 75, StringUtils::cutString(player->name(), NAME_SYMBOLS) + TEXT);
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::MAIN_GRAY_TEXT);
    text_->touchable(false);
    text_->x(TEXT_X);
    text_->y(TEXT_Y);
    mView->addChild(text_);
    accept_->isEnabled(player->isOnline());
    user_id_ = player->id();

    std::weak_ptr<WantToChain> weak = weakSelf(*this);
    // An inviter who goes offline disables the accept button, and one who returns enables it
    // again. The decline button is not affected.
    onlineListener_ = player->addEventListener(PlayerVO::PLAYER_ONLINE_STATUS, [weak] {
        auto self = weak.lock();
        if (self && !self->gone() && self->inviter_ && self->accept_) self->accept_->isEnabled(self->inviter_->isOnline());
    });
}

void WantToChain::playSound() {
    Zelvo* app = Zelvo::zelvo();
    if (app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::INVITATION_PLAY_CHAIN);
}

void WantToChain::declineClick() {
    MainPeopleEvent().setAction(MainPeopleEvent::DECLINE_CHAIN).exec();
    ChainEvent().setAction(ChainEvent::DECLINE).exec();
    InviteToChainResponse(InviteToChainResponse::REFUSE);
    closeClick();
}

void WantToChain::acceptClick() {
    // The button's state is tested here as well, so a call that does not come from a click cannot
    // accept for an offline inviter.
    if (!inviter_ || !accept_ || !accept_->isEnabled()) return;
    MainPeopleEvent().setAction(MainPeopleEvent::ACCEPT_CHAIN).exec();
    ChainEvent().setAction(ChainEvent::ACCEPT).exec();
    // This strong reference keeps the object alive to the end of the method, even if closing
    // windows or ending the chain drops the other owners.
    const auto self = sharedSelf(*this);
    const auto main = GameMain::main();
    if (const auto layer = main ? main->friendsPopup() : nullptr) layer->closeWantToChainWindow(-1, self);
    if (gone()) return;
    accepting_ = true;
    endOwnChain();
    accepting_ = false;
    if (gone()) return;
    auto& store = chains();
    // Starting the chain can raise events that close this popup and reset inviter_, while
    // resumeChain still needs the inviter, hence the copy.
    const auto inviter = inviter_;
    store.startChain(inviter);
    store.resumeChain(inviter);
    InviteToChainResponse(InviteToChainResponse::ACCEPT);
    closeClick();
}

// Leaves the player without a chain of his own: a request still waiting for its answer is
// cancelled, a chain in another status is closed. With no chain in the store it does nothing.
void WantToChain::endOwnChain() {
    auto& store = chains();
    const auto own = store.getChainWithOpponent();
    if (!store.chainCreated() || !own) return;
    if (own->status() == ChainVO::STATUS_WAITING)
        store.cancelChainRequest();
    else
        store.closeChain();
}

// An id of 0 means no listener, so running this from both disposeContent and the destructor is
// harmless. The online listener sits on the inviter, so this must run before inviter_ is reset.
void WantToChain::stopListening() {
    if (inviter_ && onlineListener_) inviter_->removeEventListener(onlineListener_);
    onlineListener_ = 0;
    const auto& storage = GameStorage::getInstance().chainStorage();
    if (storage) {
        if (closeListener_) storage->removeEventListener(closeListener_);
        if (waitFailListener_) storage->removeEventListener(waitFailListener_);
    }
    closeListener_ = waitFailListener_ = 0;
}

void WantToChain::disposeContent() {
    // Cancelled first, so that the timer cannot decline an invitation that is already being torn
    // down.
    answerTimer_.cancel();
    stopListening();
    for (auto* b : {&decline_, &accept_}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    if (player_) player_->dispose();
    player_.reset();
    for (auto* d : {&icon_, &separator_}) {
        if (*d) (*d)->dispose();
        d->reset();
    }
    text_.reset();
    inviter_.reset();
}

}  // namespace zelvo
