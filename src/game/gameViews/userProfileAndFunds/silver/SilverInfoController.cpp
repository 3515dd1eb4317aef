/*
 * Pairs the silver line's view with its model. The view exists from construction, the model only
 * from initClass to dispos, and balance calls need the model.
 */
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"

#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"

namespace zelvo {

SilverInfoController::SilverInfoController() : view_(std::make_shared<SilverInfoView>()) {}

void SilverInfoController::initClass(int showPercent) {
    if (model_) return;
    // Built before the model, which writes the balance to the view at once.
    view_->initClass(showPercent);
    model_ = std::make_shared<SilvarInfoModel>();
    model_->initClass(view_);
}

void SilverInfoController::updateSilver() {
    if (model_) model_->updateSilver();
}

void SilverInfoController::changeSilver() {
    if (model_) model_->changeSilver();
}

void SilverInfoController::dispos() {
    // Stops a running count before the view is disposed.
    if (model_) model_->dispose();
    model_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
