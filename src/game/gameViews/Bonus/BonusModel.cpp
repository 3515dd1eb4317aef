/*
 * Runs the fade through one enter-frame listener whose id doubles as the "fading" flag. fadeIn
 * registers it, step raises the alpha, and stopFade, which fadeOut and dispose also use, removes
 * it and zeroes the id.
 */
#include "gameViews/Bonus/BonusModel.h"

#include "gameViews/Bonus/BonusView.h"
#include "platform/display/Events.h"

namespace zelvo {

void BonusModel::fadeIn() {
    auto view = view_.lock();
    if (!view) return;
    const auto& veil = view->darkRect();
    veil->alpha(0);
    veil->touchable(true);
    // Calling again during a fade restarts it from alpha 0 on the listener already there; a second
    // one would double the speed.
    if (listener_) return;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    listener_ = veil->addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [weak] {
        if (auto self = std::static_pointer_cast<BonusModel>(weak.lock())) self->step();
    });
}

void BonusModel::step() {
    auto view = view_.lock();
    if (!view) return;
    const auto& veil = view->darkRect();
    veil->alpha(veil->alpha() + STEP);
    if (veil->alpha() >= TARGET) stopFade();
}

void BonusModel::stopFade() {
    if (!listener_) return;
    // hasDarkRect is asked first because darkRect() would make a new veil here.
    if (auto view = view_.lock(); view && view->hasDarkRect())
        view->darkRect()->removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, listener_);
    listener_ = 0;
}

void BonusModel::fadeOut() {
    stopFade();
    if (auto view = view_.lock(); view && view->hasDarkRect()) view->darkRect()->touchable(false);
}

void BonusModel::dispose() {
    stopFade();
    view_.reset();
}

}  // namespace zelvo
