/*
 * Drives the dimming layer behind the popups. darkRectOpened_ records the wanted state, while the
 * rectangle held by the view is what is still on screen; dim() takes a rectangle found with the
 * flag off for a fade-out still under way. dim() and undim() cancel a running tween with
 * stopFade() and start the next with fadeTo(). The view is held weakly, and both do nothing once
 * it is gone.
 */
#include "gameViews/PopupWindows/PopupWindowsModel.h"

#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"

namespace zelvo {

using platform::display::DisplayObject;

void PopupWindowsModel::dim(const DisplayObject* top) {
    auto view = view_.lock();
    if (!view) return;
    if (darkRectOpened_ && view->darkRect()) {
        view->darkRectMoveUnder(top);
        return;
    }
    const bool fadingOut = static_cast<bool>(view->darkRect());
    const auto& dark = view->createDarkRect();
    // Must come before the new fade: a fade-out left running would end by removing the rectangle
    // just reused.
    stopFade();
    darkRectOpened_ = true;
    view->darkRectMoveUnder(top);
    dark->touchable(true);
    // A new rectangle comes at alpha 1, so it is set to 0 first; one caught fading out, say at
    // 0.25, rises from there to 0.6.
    if (!fadingOut) dark->alpha(0);
    fadeTo(DARK_ALPHA, false);
}

void PopupWindowsModel::undim(const DisplayObject* top) {
    auto view = view_.lock();
    if (!view) return;
    if (top) {
        view->darkRectMoveUnder(top);
        return;
    }
    if (!darkRectOpened_) return;
    darkRectOpened_ = false;
    if (!view->darkRect()) return;
    view->darkRect()->touchable(false);
    stopFade();
    fadeTo(0, true);
}

void PopupWindowsModel::fadeTo(double alpha, bool removeAtEnd) {
    auto view = view_.lock();
    if (!view || !view->darkRect()) return;
    const auto& dark = view->darkRect();
    auto* director = platform::display::Director::current();
    std::weak_ptr<PopupWindowsView> weakView = view_;
    auto finish = [weakView, removeAtEnd] {
        if (!removeAtEnd) return;
        if (auto v = weakView.lock()) v->removeDarkRect();
    };
    if (!director) {
        // No animation clock: the fade lands at once.
        dark->alpha(alpha);
        finish();
        return;
    }
    fade_ = std::make_shared<platform::display::Tween>(dark, FADE_SECONDS);
    fade_->fadeTo(alpha);
    std::weak_ptr<EventDispatcher> weakSelf = weak_from_this();
    fade_->onComplete([weakSelf, finish] {
        if (auto self = std::static_pointer_cast<PopupWindowsModel>(weakSelf.lock())) self->fade_.reset();
        finish();
    });
    director->juggler().add(fade_);
}

void PopupWindowsModel::stopFade() {
    if (!fade_) return;
    if (auto* director = platform::display::Director::current()) director->juggler().remove(fade_.get());
    fade_.reset();
}

void PopupWindowsModel::dispose() {
    stopFade();
    darkRectOpened_ = false;
    view_.reset();
}

}  // namespace zelvo
