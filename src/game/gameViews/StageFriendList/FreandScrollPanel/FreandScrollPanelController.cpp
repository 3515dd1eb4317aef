/*
 * Builds the view and the model of the scroll panel and hands both the same two arrows and the
 * same list, so the view places what the model scrolls. `initClass` has to come first: until then
 * the setters do nothing and the getters return defaults. Tournament events from the shared hub go
 * to the model, which reskins the arrows, until `dispose` unsubscribes.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"

#include "gameViews/StageFriendList/FreandScrollPanel/ButtonDown.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonUp.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelModel.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

FreandScrollPanelController::FreandScrollPanelController() = default;

FreandScrollPanelController::~FreandScrollPanelController() { dispose(); }

std::shared_ptr<FreandScrollPanelView> FreandScrollPanelController::createView() {
    return std::make_shared<FreandScrollPanelView>();
}
std::shared_ptr<FreandScrollPanelModel> FreandScrollPanelController::createModel() {
    return std::make_shared<FreandScrollPanelModel>();
}
std::shared_ptr<ScrollArrowButton> FreandScrollPanelController::crateButtonUp() { return std::make_shared<ButtonUp>(); }
std::shared_ptr<ScrollArrowButton> FreandScrollPanelController::createButtonDown() {
    return std::make_shared<ButtonDown>();
}

// The factories are virtual and are called here, not in the constructor, so that a subclass's
// overrides take effect. A second call does nothing while a view exists.
void FreandScrollPanelController::initClass() {
    if (view_) return;
    view_ = createView();
    model_ = createModel();
    model_->initClass(view_);
    auto up = crateButtonUp();
    view_->addButtonUp(up);
    model_->addButtonUp(up);
    auto down = createButtonDown();
    view_->addButtonDown(down);
    model_->addButtonDown(down);
    view_->layout();
    auto& hub = TournamentUtils::getInstance();
    // Both handlers capture `this`, so their ids are kept for `dispose`, which has to remove them
    // before the controller goes.
    started_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [this] {
        if (model_) model_->isTournament(true);
    });
    ended_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [this] {
        if (model_) model_->isTournament(false);
    });
}

void FreandScrollPanelController::addContent(const std::shared_ptr<IPlayerList>& list) {
    if (!view_) return;
    // The view goes first: it sets the list's height, from which the model then works out how many
    // rows fit.
    view_->addContent(list);
    model_->addContent(list);
}

int FreandScrollPanelController::contentHeight() const {
    return view_ ? view_->contentHeight() : FreandScrollPanelView::DEFAULT_CONTENT_HEIGHT;
}

void FreandScrollPanelController::contentHeight(int height) {
    if (!view_) return;
    view_->contentHeight(height);
    contentUpdate();
}

void FreandScrollPanelController::contentUpdate() {
    if (model_) model_->contentUpdate();
}

double FreandScrollPanelController::contentPosition() const { return model_ ? model_->contentPosition() : 0; }

// Runs again from the destructor, so it clears the ids and pointers it has dealt with.
void FreandScrollPanelController::dispose() {
    if (started_ || ended_) {
        auto& hub = TournamentUtils::getInstance();
        hub.removeEventListener(TournamentUtils::TOURNAMENT_STARTED, started_);
        hub.removeEventListener(TournamentUtils::TOURNAMENT_ENDED, ended_);
    }
    started_ = ended_ = 0;
    if (model_) model_->dispose();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    model_.reset();
    view_.reset();
}

}  // namespace zelvo
