/*
 * Builds the column of an owned amulet and keeps its worn mark in step with the player storage.
 * `initClass` takes the package and a highlight layer, creates the children and then reads the
 * worn state once; later changes come in through `checkActivate`. The press handlers send a
 * request or open a popup and leave `worn_` alone, so `isWorn` stays the one source of the mark.
 * The highlight is a child of the layer passed in, not of this sprite.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateOwned.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/labels/RedLabel.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/Facebook/events/ShopPopupEvent.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

// The object must already be held by a shared_ptr: the button handlers capture `weak_from_this()`,
// which is empty otherwise, and every click would then do nothing.
void AmuletStateOwned::initClass(const std::shared_ptr<StorePackage>& package,
                                 const std::shared_ptr<platform::display::Sprite>& highlightLayer) {
    package_ = package;
    highlightLayer_ = highlightLayer;
    const auto item = package_ && !package_->items().empty() ? package_->items().front() : nullptr;
    // The first item alone gives the id. -1 stands for "no amulet": `isWorn` is then false and
    // neither switch request is sent.
    amuletId_ = item ? item->id() : -1;

    if (highlightLayer_) {
        highlight_ = MainTextureUI::createImgByName(MainTextureUI::DARK_RECT2);
        if (highlight_) {
            highlight_->width(AmuletStoreController::PACET_WIDTH);
            highlight_->height(AmuletStoreController::PACET_HEIGHT);
            highlight_->alpha(0.1);
            highlight_->touchable(false);
            highlightLayer_->addChild(highlight_);
        }
    }

    createOwned();
    createNumbers();
    createButtonSrnd();
    createCheckBox();
    // Set directly rather than through `checkActivate`, so an amulet that is already worn when the
    // column is built plays no sound.
    worn_ = isWorn();
    showMarks();
}

void AmuletStateOwned::createOwned() {
    owned_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TALISMAN_SHOP_OWNED);
    if (!owned_) return;
    owned_->touchable(false);
    addChild(owned_);
}

// Leaves `count_` null for a missing package or a single item, so `countBadge()` can return null.
// With 3 items the badge shows 3.
void AmuletStateOwned::createNumbers() {
    if (!package_ || package_->itemsNumber() <= 1) return;
    count_ = std::make_shared<RedLabel>();
    count_->counter(package_->itemsNumber());
    count_->x(90);
    count_->y(40);
    count_->touchable(false);
    addChild(count_);
}

void AmuletStateOwned::createButtonSrnd() {
    send_ = std::make_shared<AnimatedButton>();
    send_->atlas(SMALL_ATLAS);
    send_->scaleRectangle(platform::display::Rectangle{10, 10, 10, 10});
    send_->currentWidth(110);
    send_->currentHeight(28);
    send_->initClass(ShowLoadPath::scaledButton());
    send_->text(SEND_TO_FRIEND);
    send_->fontBold(true);
    send_->fontSize(11);
    send_->fontWidth(110);
    send_->fontHalign("center");
    send_->fontY(6);
    send_->fontColor(InterfaceColors::ScoreInviteButton());
    send_->fontFilters(InterfaceColors::ScoreInviteButtonFilters());
    send_->x(24);
    send_->y(180);
    // The button is owned by this state and stores the handler, so capturing a shared_ptr would
    // make a cycle that keeps both alive.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    send_->buttonClick([weak] {
        auto self = std::static_pointer_cast<AmuletStateOwned>(weak.lock());
        if (self && !self->disposed()) self->sendToFriend();
    });
    addChild(send_);
}

void AmuletStateOwned::createCheckBox() {
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    on_ = std::make_shared<cButton>();
    on_->initClass(TextursForButtons::amuletBtnCheckOn());
    on_->x(53);
    on_->y(226);
    on_->buttonClick([weak] {
        auto self = std::static_pointer_cast<AmuletStateOwned>(weak.lock());
        if (self && !self->disposed()) self->ButtonOnClick();
    });
    addChild(on_);
    // Shares its position with `on_`. `showMarks` gives the two opposite visibility, so the mark
    // seems to switch in place.
    off_ = std::make_shared<cButton>();
    off_->initClass(TextursForButtons::amuletBtnCheckOff());
    off_->x(53);
    off_->y(226);
    off_->buttonClick([weak] {
        auto self = std::static_pointer_cast<AmuletStateOwned>(weak.lock());
        if (self && !self->disposed()) self->ButtonOffClick();
    });
    addChild(off_);

    selected_ = std::make_shared<platform::canvas::GpuTextField>(160, 300, SELECTED, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*selected_, InterfaceVars::STORE_CHECK_BOX);
    selected_->touchable(false);
    selected_->y(275);
    addChild(selected_);
}

// A missing player, resources or worn amulet counts as not worn. The `amuletId_ >= 0` test keeps
// the -1 placeholder from matching anything.
bool AmuletStateOwned::isWorn() const {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto& amulet = resources ? resources->amulet() : nullptr;
    return amulet && amuletId_ >= 0 && amulet->id() == amuletId_;
}

// Applies `worn_` to the parts that exist; `highlight_` is null when no layer was given or its
// image could not be made.
void AmuletStateOwned::showMarks() {
    if (on_) on_->visible(worn_);
    if (off_) off_->visible(!worn_);
    if (selected_) selected_->visible(worn_);
    if (highlight_) highlight_->visible(worn_);
}

// The sound needs a change from not worn to worn, so `worn_` is overwritten after the comparison.
// When the amulet is put on, the first call plays it; a second call finds `now` and `worn_` both
// true and stays silent.
void AmuletStateOwned::checkActivate() {
    if (disposed()) return;
    const bool now = isWorn();
    if (now && !worn_) {
        if (auto* app = Zelvo::zelvo(); app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::SITCH_AMULET);
    }
    worn_ = now;
    showMarks();
}

// The button names the state it shows, not the action: the "on" mark is visible while the amulet
// is worn, so pressing it asks for deactivation.
void AmuletStateOwned::ButtonOnClick() {
    if (amuletId_ < 0) return;
    ServerRequest().newRequest(ServerRequest::STORES_AMULET_DEACTIVATE, platform::json::Json{{"id", amuletId_}});
}

void AmuletStateOwned::ButtonOffClick() {
    if (amuletId_ < 0) return;
    ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, platform::json::Json{{"id", amuletId_}});
}

// The event goes out even when there is no screen to open the popup on.
void AmuletStateOwned::sendToFriend() {
    if (!package_) return;
    ShopPopupEvent event;
    event.setAmulet(package_->name().value_or(""));
    event.setAction(ShopPopupEvent::SEND_A_FRIEND);
    event.exec();
    auto screen = GameMain::main();
    if (auto popups = screen ? screen->popupWindows() : nullptr) {
        // Holds this state until `createPopub` returns, even if opening the popup makes its owner
        // let go of it.
        auto keep = shared_from_this();
        popups->createPopub(PopupWindowsController::GIFT_SEND_AMULET, platform::json::Json{{"amulet_id", amuletId_}});
    }
}

// Handlers are cleared before the references are dropped, because the getters hand out shared
// pointers and a button may outlive this state.
void AmuletStateOwned::dispose() {
    if (disposed()) return;
    if (on_) on_->buttonClick(nullptr);
    if (off_) off_->buttonClick(nullptr);
    if (send_) send_->buttonClick(nullptr);
    package_.reset();
    highlightLayer_.reset();
    highlight_.reset();
    owned_.reset();
    count_.reset();
    send_.reset();
    on_.reset();
    off_.reset();
    selected_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
