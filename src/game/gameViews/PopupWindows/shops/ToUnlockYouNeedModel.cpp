/*
 * Keeps the bubble centred on a stored whole-number point. point() only records the value; the
 * view moves when addAlpha or reposition runs.
 */
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedModel.h"

#include <cmath>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/json/Numbers.h"
#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

namespace {

int whole(double value) { return platform::json::clampInt32(value); }

}  // namespace

ToUnlockYouNeedModel::ToUnlockYouNeedModel() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void ToUnlockYouNeedModel::point(const platform::display::Point& value) {
    pointX_ = whole(value.x);
    pointY_ = whole(value.y);
}

void ToUnlockYouNeedModel::addButtonClose(AnimatedButton& button) {
    // Needs a shared owner already, so it cannot be called from the constructor. The weak
    // reference keeps the button from holding the model alive.
    std::weak_ptr<ToUnlockYouNeedModel> weak = std::static_pointer_cast<ToUnlockYouNeedModel>(shared_from_this());
    button.buttonClick([weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

void ToUnlockYouNeedModel::placeOnPoint() {
    if (!mView) return;
    // A point of (300.7, 200.2) is stored as (300, 200) and puts the view's corner at (195, 95).
    mView->x(pointX_ - WINDOW_WIDTH / 2);
    mView->y(pointY_ - WINDOW_HEIGHT / 2);
}

void ToUnlockYouNeedModel::addAlpha() {
    placeOnPoint();
    afterShow();
}

void ToUnlockYouNeedModel::reposition() { placeOnPoint(); }

}  // namespace zelvo
