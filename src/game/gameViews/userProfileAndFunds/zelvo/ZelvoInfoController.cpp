/*
 * Passes calls for the Zelvo line on to its model and owns both the model and the view. The view
 * exists from construction, so it can be placed early, but the model appears only in initClass.
 * The model's presence is therefore the sign that the line is built, and the calls that need it
 * test for it.
 */
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"

#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoModel.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"

namespace zelvo {

ZelvoInfoController::ZelvoInfoController() : view_(std::make_shared<ZelvoInfoView>()) {}

void ZelvoInfoController::initClass() {
    // A second call would add every part to the view again, so it stops here.
    if (model_) return;
    view_->initClass();
    view_->touchable(false);
    model_ = std::make_shared<ZelvoInfoModel>();
    model_->initClass(view_);
}

std::int32_t ZelvoInfoController::zelvoValue() const { return model_ ? model_->zelvoValue() : 0; }

void ZelvoInfoController::zelvoValue(std::int32_t value) {
    if (model_) model_->zelvoValue(value);
}

void ZelvoInfoController::updateZelvo() {
    if (model_) model_->updateZelvo();
}

void ZelvoInfoController::changeZelvoWithTimer() {
    if (model_) model_->changeZelvoWithTimer();
}

void ZelvoInfoController::changeZelvo() { changeZelvoWithTimer(); }

// Stops the model before the view is disposed, so that a count under way has no line left to write
// to. Later reads give 0 and later writes do nothing.
void ZelvoInfoController::dispos() {
    if (model_) model_->dispose();
    model_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
