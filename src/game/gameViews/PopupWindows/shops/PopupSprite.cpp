/*
 * Shows the to-unlock bubble inside a sprite and takes it away again. Both createPopup and dispose
 * go through clearPopUp, which detaches the bubble at once but puts off its disposal.
 */
#include "gameViews/PopupWindows/shops/PopupSprite.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedController.h"
#include "platform/core/Runtime.h"
#include "utils/DebugTrace.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

void PopupSprite::createPopup(const std::shared_ptr<StorePackage>& package, const platform::display::Point& point) {
    clearPopUp();
    DebugTrace::write("amulet store: to-unlock bubble for package " + std::to_string(package ? package->id() : -1));
    auto popup = PopupWindowsController::TO_UNLOCK_YOU_NEED.create();
    popup_ = popup;
    popup->initClass(ToUnlockYouNeedController::Data{package, point});
    if (popup->view()) addChild(popup->view());
    if (auto* bubble = dynamic_cast<ToUnlockYouNeedController*>(popup.get())) {
        // The bubble is owned by this sprite, so its close callback holds the sprite weakly; a
        // strong reference would tie the two in a cycle.
        std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
        bubble->closeFunction([weak] {
            if (auto self = std::static_pointer_cast<PopupSprite>(weak.lock()); self && !self->disposed()) self->clearPopUp();
        });
    }
}

void PopupSprite::clearPopUp() {
    if (!popup_) return;
    // Emptying the field first makes a nested clearPopUp return early instead of removing the same
    // bubble twice.
    auto popup = std::move(popup_);
    popup_.reset();
    if (popup->view()) popup->view()->removeFromParent();
    if (auto* runtime = platform::core::Runtime::current()) {
        runtime->post([popup] { popup->dispose(); });
        return;
    }
    // Without a current runtime there is no loop to post to, so disposal happens here.
    popup->dispose();
}

void PopupSprite::dispose() {
    clearPopUp();
    Sprite::dispose();
}

}  // namespace zelvo
