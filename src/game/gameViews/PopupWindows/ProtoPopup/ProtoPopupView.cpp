/*
 * Holds a popup's load callback and fires it once the load list is complete; an empty list counts
 * as complete.
 */
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

void ProtoPopupView::initClass(const std::any& /*obj*/, const std::shared_ptr<ProtoPopupModel>& /*model*/) {}

void ProtoPopupView::elementLoaded() {
    for (const auto& [name, ready] : mLoadList)
        if (!ready) return;
    if (!allLoaded_) return;
    // Emptied before the call, so a further report from inside it cannot fire it twice.
    auto callback = std::move(allLoaded_);
    allLoaded_ = nullptr;
    callback();
}

void ProtoPopupView::dispose() {
    allLoaded_ = nullptr;
    GameSprite::dispose();
}

}  // namespace zelvo
