/*
 * Shows a locked package under a dimming cover and turns a tap on it into the store's bubble. The
 * children are added from back to front: price, badge, cover, lock. The cover therefore darkens
 * the first two and takes the touches, while the lock stays bright above it. A tap runs through
 * onCoverTouch to showBubble, which needs an open store and a state still on display.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateLocked.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

void AmuletStateLocked::initClass(const std::shared_ptr<StorePackage>& package) {
    package_ = package;
    // A null package leaves the state without children, so there is no cover to tap.
    if (!package_) return;
    price_ = std::make_shared<PriceElement>();
    price_->initClass(*package_);
    price_->x(80);
    price_->y(200);
    price_->touchable(false);
    addChild(price_);

    if (PriceElement::hasDiscount(*package_)) {
        sale_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TALISMAN_SHOP_SALE);
        if (sale_) {
            sale_->touchable(false);
            addChild(sale_);
        }
    }

    cover_ = MainTextureUI::createImgByName(MainTextureUI::DARK_RECT);
    // If the image cannot be made, the state is shown without a cover and takes no taps.
    if (cover_) {
        cover_->width(AmuletStoreController::PACET_WIDTH);
        cover_->height(AmuletStoreController::PACET_HEIGHT);
        cover_->alpha(0.4);
        // The cover belongs to this state and holds the listener, so a strong pointer would form a
        // cycle.
        std::weak_ptr<EventDispatcher> weak = weak_from_this();
        cover_->addEventListener(platform::display::TouchEvent::TOUCH, [weak](platform::core::Event& e) {
            auto self = std::static_pointer_cast<AmuletStateLocked>(weak.lock());
            if (self && !self->disposed()) self->onCoverTouch(static_cast<platform::display::TouchEvent&>(e));
        });
        addChild(cover_);
    }

    lock_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TALISMAN_SHOP_LOCK);
    if (lock_) {
        lock_->x(61);
        lock_->y(233);
        // The lock lies above the cover; without this a tap on the icon would not reach the cover.
        lock_->touchable(false);
        addChild(lock_);
    }
}

void AmuletStateLocked::onCoverTouch(platform::display::TouchEvent& event) {
    const auto* touch = event.getTouch(cover_.get(), platform::display::TouchPhase::ENDED);
    // Touches that are still beginning or moving stop here.
    if (!touch) return;
    // Only a touch that ends on the cover.
    const auto local = cover_->globalToLocal({touch->globalX(), touch->globalY()});
    if (local.x < 0 || local.y < 0 || local.x > cover_->width() || local.y > cover_->height()) return;
    showBubble();
}

void AmuletStateLocked::showBubble() {
    auto* store = AmuletStoreController::amuletStore();
    // The method is public and may be called without a tap, so it checks for itself that there is
    // a store, a package and a parent.
    if (!store || !package_ || !parent()) return;
    const auto view = store->view();
    if (!view) return;
    // The column's place in the store's view, plus the middle of the column 150 pixels down.
    const auto origin = view->globalToLocal(localToGlobal({0, 0}));
    // Going through global coordinates includes the strip's current scroll. With the state's
    // corner at (172, 60) in the view, the bubble is asked for at (252, 210); 80 is half the
    // column's width of 160.
    store->createPopup(package_, {origin.x + 80, origin.y + 150});
}

void AmuletStateLocked::dispose() {
    // A second call returns here, so the base's dispose runs once.
    if (disposed()) return;
    package_.reset();
    price_.reset();
    sale_.reset();
    cover_.reset();
    lock_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
