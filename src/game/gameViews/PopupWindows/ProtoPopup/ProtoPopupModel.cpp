/*
 * Runs the chain from a loaded view to a placed popup: loaded(), show(), addAlpha(), place(), then
 * the afterShow() hook. reposition() repeats place() alone, so work done in afterShow() is not
 * redone on a resize.
 */
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void ProtoPopupModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& /*obj*/) {
    mView = view;
    if (!mView) return;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    mView->allLoaded([weak] {
        if (auto self = std::static_pointer_cast<ProtoPopupModel>(weak.lock())) self->loaded();
    });
    mView->alpha(1);
}

void ProtoPopupModel::loaded() { show(); }

void ProtoPopupModel::show() { addAlpha(); }

void ProtoPopupModel::addAlpha() {
    place();
    afterShow();
}

void ProtoPopupModel::reposition() { place(); }

void ProtoPopupModel::place() {
    if (!mView) return;
    const int layoutWidth = InterfaceVars::progectWidth();
    const int layoutHeight = InterfaceVars::progectHeight();
    // Integer division cuts toward zero, as the placement rule asks.
    mView->x((layoutWidth - mWidth) / 2 + INDENT / 2 + mPaddingX);
    // With a layout height of 724 and mHeight 731, -7 / 2 gives -3 and y is -3 + 8 = 5; rounding
    // down would give 4.
    mView->y((layoutHeight - mHeight) / 2 + INDENT / 2 + mPaddingY);
}

void ProtoPopupModel::hide() { close(); }

void ProtoPopupModel::close() {
    if (closePopup_) {
        // A copy is called because closing can reach dispose(), which clears closePopup_ while the
        // function is still running.
        auto fn = closePopup_;
        fn();
    }
}

void ProtoPopupModel::dispose() {
    closePopup_ = nullptr;
    mView.reset();
}

}  // namespace zelvo
