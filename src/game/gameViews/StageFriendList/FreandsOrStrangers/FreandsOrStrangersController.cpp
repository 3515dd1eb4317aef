/*
 * Runs the pair of tabs that switch between friends and strangers. The view shows the tabs and the
 * model keeps the selected state and the click callback, so both must be given the same two
 * buttons. When a tournament starts or ends, the tabs are replaced by new ones in the other skin
 * while the view, the model and the selection stay.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"

#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsButton.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersView.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/StreangersButton.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

FreandsOrStrangersController::FreandsOrStrangersController() = default;

FreandsOrStrangersController::~FreandsOrStrangersController() { dispose(); }

void FreandsOrStrangersController::initClass() {
    if (view_) return;
    view_ = std::make_shared<FreandsOrStrangersView>();
    model_ = std::make_shared<FreandsOrStrangersModel>();
    model_->initClass(view_);
    auto& hub = TournamentUtils::getInstance();
    // The hub is asked for the present state because its events report just later changes. The
    // tabs must exist before the first state is set.
    createButtons(hub.isStarted());
    model_->state(FreandsOrStrangersModel::sFreandState);
    started_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [this] { switchSkin(true); });
    ended_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [this] { switchSkin(false); });
}

void FreandsOrStrangersController::createButtons(bool tournament) {
    auto freand = std::make_shared<FreandsButton>(tournament);
    auto stranger = std::make_shared<StreangersButton>(tournament);
    view_->addFreand(freand);
    view_->addStranger(stranger);
    model_->addFreand(freand);
    model_->addStranger(stranger);
}

void FreandsOrStrangersController::removeButtons() {
    // The braced list holds its own pointers, so both tabs stay alive through the loop.
    for (const auto& button : {model_->freandButton(), model_->strangerButton()}) {
        if (!button) continue;
        button->buttonClick(nullptr);
        button->removeFromParent();
        button->dispose();
    }
}

void FreandsOrStrangersController::switchSkin(bool tournament) {
    if (!model_) return;
    removeButtons();
    createButtons(tournament);
    // The new tabs know nothing of the selection, so the current state is applied to them again.
    model_->state(model_->getState());
}

void FreandsOrStrangersController::tabsClick(std::function<void(bool)> callback) {
    // Before `initClass` there is no model and the callback is dropped.
    if (model_) model_->callBack(std::move(callback));
}

std::string FreandsOrStrangersController::currentState() const { return model_ ? model_->getState() : std::string(); }

void FreandsOrStrangersController::dispose() {
    if (started_ || ended_) {
        auto& hub = TournamentUtils::getInstance();
        hub.removeEventListener(TournamentUtils::TOURNAMENT_STARTED, started_);
        hub.removeEventListener(TournamentUtils::TOURNAMENT_ENDED, ended_);
    }
    started_ = ended_ = 0;
    if (model_) {
        // Has to come before the model is disposed, since the tabs are reached through it.
        removeButtons();
        model_->dispose();
    }
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    model_.reset();
    view_.reset();
}

}  // namespace zelvo
