/*
 * Shows a pending chain request and closes itself when the store or the countdown reports its end.
 * initClass takes the partner from the store, createComponents makes the buttons and subscribes to
 * the store, and createUserInfo and createTimer each add their part once. Those two do nothing
 * while there is no view, so they have to come after createComponents. stopListening undoes the
 * subscriptions for both disposeContent and the destructor.
 */
#include "gameViews/StageFriendList/FriendsPopUps/WaitChain.h"

#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"
#include "utils/components/SandWatchMovie.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {

// Dereferences without a check, so the chain storage must exist when this is called. stopListening
// tests the pointer itself instead.
ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }

constexpr double SEPARATOR_X = 17;
constexpr double SEPARATOR_Y = 66;
constexpr double TEXT_X = 17;
constexpr double TEXT_Y = 72;
constexpr double TEXT_HEIGHT = 60;
constexpr double SAND_WIDTH = 18;
constexpr double SAND_HEIGHT = 28;
// The width of the countdown's text field.
constexpr double COUNTDOWN_WIDTH = 200;

}  // namespace

// A virtual call from a base destructor would not reach this class's disposeContent, so the
// store's listeners are removed here too. A second run does nothing, because the list is already
// empty.
WaitChain::~WaitChain() { stopListening(); }

void WaitChain::initClass(std::any values) {
    const auto chain = chains().getChainWithOpponent();
    // Without a chain the partner is null: createUserInfo then adds nothing, and the ask and send
    // buttons ignore clicks. It is set before the base class initialises, so whatever that starts
    // already finds it.
    partner_ = chain ? chain->opponent() : nullptr;
    ProtoSimplePopupController::initClass(std::move(values));
}

// Adds a piece that takes no touches and records it in parts_, whose loop in disposeContent
// disposes it. A piece passed here needs no disposal of its own.
void WaitChain::part(const std::shared_ptr<platform::display::DisplayObject>& shown, double x, double y) {
    shown->x(x);
    shown->y(y);
    shown->touchable(false);
    mView->addChild(shown);
    parts_.push_back(shown);
}

void WaitChain::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    cancel_ = button(CANCEL_LABEL, CANCEL_Y, &WaitChain::cancelClick);
    ask_ = button(PlayChainPopupController::ASK_LABEL, ASK_Y, &WaitChain::askClick);
    send_ = button(PlayChainPopupController::sendLabel(), SEND_Y, &WaitChain::sendClick);

    std::weak_ptr<WaitChain> weak = weakSelf(*this);
    // The store can outlive the popup, so the callbacks hold a weak pointer and the listener ids
    // are kept for removal.
    for (const char* type : {ChainStorage::CHAIN_CREATE, ChainStorage::CHAIN_CLOSE, ChainStorage::CHAIN_REJECT,
                             ChainStorage::CHAIN_RESUME, ChainStorage::CHAIN_REQUEST_WAIT_FAIL})
        storeListeners_.push_back(chains().addEventListener(type, [weak] {
            if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
        }));
}

void WaitChain::createUserInfo() {
    // A set player_ marks this step as done; a second call would stack another block and text on
    // the first.
    if (gone() || !mView || !partner_ || player_) return;
    player_ = popupPlayerBlock(*mView, partner_);
    part(std::make_shared<PopupSeparator>(PopupSeparator::LONG), SEPARATOR_X, SEPARATOR_Y);
    text_ = std::make_shared<platform::canvas::GpuTextField>(180, TEXT_HEIGHT,
                                                             TEXT + StringUtils::cutString(partner_->name(), NAME_SYMBOLS));
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::MAIN_GRAY_TEXT);
    part(text_, TEXT_X, TEXT_Y);
    // In the 10 px between CANCEL REQUEST and ASK FOR SILVER COINS.
    part(std::make_shared<PopupSeparator>(PopupSeparator::LONG), SEPARATOR_X, CANCEL_Y + 34 + 5);
}

void WaitChain::createTimer(int seconds) {
    // A second call changes nothing, even with other seconds: the first countdown goes on.
    if (gone() || !mView || timer_) return;
    // Centred in the room between the text and the buttons, the countdown under the hourglass.
    const double top = TEXT_Y + TEXT_HEIGHT;
    sand_ = std::make_shared<SandWatchMovie>();
    sand_->currentWidth(SAND_WIDTH);
    sand_->currentHeight(SAND_HEIGHT);
    sand_->x(WIDTH / 2);
    // The hourglass is placed by its centre: top is 72 + 60 = 132, so it stands at y 146 and spans
    // 132 to 160. The countdown follows at 162, above the first button at 192.
    sand_->y(top + SAND_HEIGHT / 2);
    sand_->touchable(false);
    mView->addChild(sand_);
    timer_ = std::make_shared<NumberTimer>();
    timer_->fontSize(TIMER_FONT_SIZE);
    timer_->time(seconds);
    // The countdown's text is left-aligned in its 200 px field: centred here, so that it stands
    // under the hourglass rather than at the popup's left edge.
    if (const auto& field = timer_->field()) field->hAlign(platform::canvas::TextAlign::Center);
    timer_->x((WIDTH - COUNTDOWN_WIDTH) / 2);
    timer_->y(top + SAND_HEIGHT + 2);
    timer_->touchable(false);
    std::weak_ptr<WaitChain> weak = weakSelf(*this);
    timer_->endTime([weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
    });
    mView->addChild(timer_);
}

void WaitChain::cancelClick() {
    MainPeopleEvent().setAction(MainPeopleEvent::CANCEL_CHAIN_REQUEST).exec();
    // The store's "chain_request_wait_fail" closes the popup.
    chains().cancelChainRequest();
}

void WaitChain::askClick() {
    if (!partner_) return;
    MainPeopleEvent().setAction(MainPeopleEvent::ASK_SILVER).exec();
    // Comes before closeClick, since the popup's teardown resets partner_.
    askSilverOf(partner_);
    closeClick();
}

void WaitChain::sendClick() {
    if (!partner_) return;
    MainPeopleEvent().setAction(MainPeopleEvent::SEND_SILVER).exec();
    // Hands over this popup's position and, unlike askClick, makes no closeClick call of its own.
    if (mView) openSendSilverTo(partner_, mView->x(), mView->y());
}

void WaitChain::stopListening() {
    if (const auto& storage = GameStorage::getInstance().chainStorage())
        for (const auto id : storeListeners_) storage->removeEventListener(id);
    storeListeners_.clear();
}

void WaitChain::disposeContent() {
    stopListening();
    if (timer_) {
        // The callback is cleared first, so a timer being torn down cannot call back into the
        // popup.
        timer_->endTime(nullptr);
        timer_->dispose();
    }
    timer_.reset();
    if (sand_) sand_->dispose();
    sand_.reset();
    // The loop runs over pointers to the members, so reset empties the members themselves and not
    // copies.
    for (auto* b : {&cancel_, &ask_, &send_}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    for (const auto& p : parts_) p->dispose();
    parts_.clear();
    // The text is also in parts_ and was disposed by the loop above; only the reference is left to
    // drop.
    text_.reset();
    if (player_) player_->dispose();
    player_.reset();
    partner_.reset();
}

}  // namespace zelvo
