/*
 * Shows the player's current chain and keeps the popup in step with it. initClass() takes the
 * chain from the store, createComponents() builds the widgets from it and, last, starts listening,
 * and disposeContent() undoes both. Events of the chain replace the two totals; events of the
 * chain store close the popup. Without a chain or a partner only the base popup is built and
 * nothing is listened to. chain_ is held until disposal, so the listeners are removed from the
 * same object they were added to.
 */
#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"

#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "ui/components/draw/VerticalLine.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::json::Json;

namespace {

ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }

constexpr double SEPARATOR_X = 17;
constexpr double LEFT_X = 10;
constexpr double RIGHT_X = 117;
constexpr double COLUMN_TOP = 110;
constexpr double TOTAL_Y = 140;
constexpr double CAPTION_Y = 168;
constexpr double CANCEL_Y = 192;
// The buttons are spaced 34 apart: CANCEL at 192, a separator at 192 + 34 + 5 = 231, ASK at 236
// and SEND at 270, which leaves the last row ending at 304 within the height of 320.
constexpr double ASK_Y = CANCEL_Y + 34 + 10;

// Reads the new total from the event's JSON record. An event without such a record yields 0, which
// is then shown as the total.
std::int32_t totalOf(platform::core::Event& event) {
    const auto* record = event.dataAs<Json>();
    return record ? platform::json::readInt(*record, "total") : 0;
}

}  // namespace

void InChain::initClass(std::any values) {
    ChainEvent().setAction(ChainEvent::INFO_POPUP).exec();
    // Must be set before the base initialisation, since createComponents() reads it. The chain
    // always comes from the store; one passed in `values` does not replace it.
    chain_ = chains().getChainWithOpponent();
    ProtoSimplePopupController::initClass(std::move(values));
}

std::shared_ptr<GpuTextField> InChain::text(double x, double y, double w, double h, const std::string& value) {
    auto field = std::make_shared<GpuTextField>(w, h, value);
    field->touchable(false);
    field->x(x);
    field->y(y);
    mView->addChild(field);
    return field;
}

// Places a decoration and also records it in lines_, the list disposeContent() uses to dispose of
// widgets that have no field of their own.
void InChain::line(const std::shared_ptr<platform::display::DisplayObject>& separator, double x, double y) {
    separator->x(x);
    separator->y(y);
    separator->touchable(false);
    mView->addChild(separator);
    lines_.push_back(separator);
}

void InChain::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    const auto partner = chain_ ? chain_->opponent() : nullptr;
    // From here on the widgets depend on the partner. Without one, the text, block and button
    // getters return null, and disposal has to cope with that.
    if (!partner) return;
    player_ = popupPlayerBlock(*mView, partner);
    const std::string& name = partner->name();

    line(std::make_shared<PopupSeparator>(), SEPARATOR_X, 66);
    if (auto icon = MainTextureUI::createImgByName(MainTextureUI::CHAIN_SMALL_ICON)) {
        icon->width(32);
        icon->height(24);
        line(icon, SEPARATOR_X, 74);
    }
    title_ = text(55, 70, 150, 60, CURRENTLY + StringUtils::cutString(name, TITLE_NAME_SYMBOLS));
    InterfaceVars::setTextFieldStyle(*title_, InterfaceVars::FONT3);
    // Set after the style, this ends the title at 70 + 34 = 104, just above the separator at 106.
    // The column heads below end at 110 + 30 = 140 in the same way, where the totals begin.
    title_->height(34);
    line(std::make_shared<PopupSeparator>(), SEPARATOR_X, 106);

    // The line breaks sit in the constants, so a partner named Anna gives "You earned for" above
    // "Anna" on the left, and "Anna" above "earned for you" on the right.
    const std::string columnName = StringUtils::cutString(name, COLUMN_NAME_SYMBOLS);
    leftHead_ = text(LEFT_X, COLUMN_TOP, 90, 60, YOU_EARNED + columnName);
    rightHead_ = text(RIGHT_X, COLUMN_TOP, 90, 60, columnName + EARNED_FOR_YOU);
    for (const auto& head : {leftHead_, rightHead_}) {
        InterfaceVars::setTextFieldStyle(*head, InterfaceVars::FONT4);
        head->height(30);
    }
    auto vertical = std::make_shared<VerticalLine>();
    vertical->init(65);
    line(vertical, 107, COLUMN_TOP + 2);

    // First values, read straight from the chain; later ones arrive as complete totals in its
    // events.
    spinTotal_ = text(LEFT_X + 3, TOTAL_Y, 83, 30, std::to_string(chain_->spinZelvo()));
    giftTotal_ = text(RIGHT_X + 3, TOTAL_Y, 83, 30, std::to_string(chain_->giftZelvo()));
    for (const auto& total : {spinTotal_, giftTotal_}) {
        InterfaceVars::setTextFieldStyle(*total, InterfaceVars::FONT5);
        total->bold(true);
        total->color(InterfaceVars::COLOR_DARK_RED);
    }
    DebugTrace::write("in chain popup: spin " + spinTotal_->text() + ", gift " + giftTotal_->text());
    for (double x : {LEFT_X + 3, RIGHT_X + 3}) {
        auto caption = text(x, CAPTION_Y, 83, 20, CAPTION);
        InterfaceVars::setTextFieldStyle(*caption, InterfaceVars::FONT4);
        caption->color(InterfaceVars::COLOR_DARK_RED);
        // text() has already added the caption to the view, so it is only recorded here for
        // disposal; line() would add it a second time.
        lines_.push_back(caption);
    }

    cancel_ = button(CANCEL_LABEL, CANCEL_Y, &InChain::cancelClick);
    line(std::make_shared<PopupSeparator>(), SEPARATOR_X, CANCEL_Y + 34 + 5);
    ask_ = button(PlayChainPopupController::ASK_LABEL, ASK_Y, &InChain::askClick);
    send_ = button(PlayChainPopupController::sendLabel(), ASK_Y + 34, &InChain::sendClick);
    // Comes last, when the total fields that the listeners write to exist.
    listenChain();
}

// Registers two listeners on the chain for the totals and two on the store for the end of the
// chain. They capture the popup weakly, so the chain and the store, which can outlive it, do not
// keep it alive.
void InChain::listenChain() {
    std::weak_ptr<InChain> weak = weakSelf(*this);
    spinListener_ = chain_->addEventListener(ChainVO::UPDATE_SPIN_ZELVO, [weak](platform::core::Event& e) {
        auto self = weak.lock();
        // The event's total replaces the text and is not added to it: 40 followed by an event with
        // a total of 55 shows 55. The field is tested because disposeContent() resets it.
        if (self && !self->gone() && self->spinTotal_) self->spinTotal_->text(std::to_string(totalOf(e)));
    });
    giftListener_ = chain_->addEventListener(ChainVO::UPDATE_GIFT_ZELVO, [weak](platform::core::Event& e) {
        auto self = weak.lock();
        if (self && !self->gone() && self->giftTotal_) self->giftTotal_->text(std::to_string(totalOf(e)));
    });
    const auto closeSelf = [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
    };
    closeListener_ = chains().addEventListener(ChainStorage::CHAIN_CLOSE, closeSelf);
    rejectListener_ = chains().addEventListener(ChainStorage::CHAIN_REJECT, closeSelf);
}

// Does not close the popup itself: that is left to the store's CHAIN_CLOSE event, so the popup
// stays open until the chain is reported closed.
void InChain::cancelClick() { chains().closeChain(); }

void InChain::askClick() {
    const auto partner = chain_ ? chain_->opponent() : nullptr;
    if (!partner) return;
    MainPeopleEvent().setAction(MainPeopleEvent::ASK_SILVER).exec();
    ChainEvent().setAction(ChainEvent::ASK_SILVER).exec();
    askSilverOf(partner);
    // The request ends this popup's work. `partner` is a reference of its own, so the player does
    // not depend on chain_, which disposal resets.
    closeClick();
}

void InChain::sendClick() {
    const auto partner = chain_ ? chain_->opponent() : nullptr;
    if (!partner) return;
    MainPeopleEvent().setAction(MainPeopleEvent::SEND_SILVER).exec();
    ChainEvent().setAction(ChainEvent::SEND_SILVER).exec();
    // The confirmation opens at this popup's own position, and this popup stays open, unlike after
    // askClick().
    if (mView) openSendSilverTo(partner, mView->x(), mView->y());
}

// Runs in dependency order: the chain's listeners go while chain_ is still set, and chain_ is
// reset last. An id of 0 means not registered, so a popup built without a partner, or a second
// call, skips the removals.
void InChain::disposeContent() {
    if (chain_) {
        if (spinListener_) chain_->removeEventListener(spinListener_);
        if (giftListener_) chain_->removeEventListener(giftListener_);
    }
    if (closeListener_) chains().removeEventListener(closeListener_);
    if (rejectListener_) chains().removeEventListener(rejectListener_);
    spinListener_ = giftListener_ = closeListener_ = rejectListener_ = 0;
    // The loop goes over pointers to the fields, so reset() empties the fields themselves; over
    // copies they would stay set after disposal.
    for (auto* b : {&cancel_, &ask_, &send_}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    spinTotal_.reset();
    giftTotal_.reset();
    title_.reset();
    leftHead_.reset();
    rightHead_.reset();
    for (const auto& l : lines_) l->dispose();
    lines_.clear();
    if (player_) player_->dispose();
    player_.reset();
    chain_.reset();
}

}  // namespace zelvo
