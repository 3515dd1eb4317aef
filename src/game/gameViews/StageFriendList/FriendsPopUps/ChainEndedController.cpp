/*
 * Joins the chain-ended popup's model and view. The two create methods supply this popup's own
 * types, `createComponents` copies the players and totals from the model into the view and draws
 * it, and the view's CLOSE comes back as `closeClick`. The model's own methods are here too: they
 * read the player store and the chain at each call, and give null or 0 when there is none.
 */
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndedController.h"

#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/ChainEndModel.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndView.h"
#include "storage/GameStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"

namespace zelvo {

std::shared_ptr<IPlayer> ChainEndModel::currentUser() const {
    const auto& players = GameStorage::getInstance().playerStorage();
    return players ? players->current() : nullptr;
}

std::shared_ptr<IPlayer> ChainEndModel::opponent() const { return chain_ ? chain_->opponent() : nullptr; }

// The chain counts from the player's side: `spinZelvo` is what he earned for the partner,
// `giftZelvo` what the partner earned for him.
std::int32_t ChainEndModel::currentUserZelvo() const { return chain_ ? chain_->spinZelvo() : 0; }

std::int32_t ChainEndModel::opponentZelvo() const { return chain_ ? chain_->giftZelvo() : 0; }

ChainEndedController::~ChainEndedController() = default;

std::shared_ptr<ProtoSimplePopupView> ChainEndedController::createView() { return std::make_shared<ChainEndView>(); }

std::shared_ptr<ProtoSimplePopupModel> ChainEndedController::createModel() {
    auto model = std::make_shared<ChainEndModel>();
    model->chain(valuesChain());
    return model;
}

// Null when there is no view or it is of another type, so callers must check.
std::shared_ptr<ChainEndView> ChainEndedController::endView() const { return std::dynamic_pointer_cast<ChainEndView>(mView); }

std::shared_ptr<ChainEndModel> ChainEndedController::endModel() const {
    return std::dynamic_pointer_cast<ChainEndModel>(mModel);
}

void ChainEndedController::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    const auto view = endView();
    const auto model = endModel();
    if (!view || !model) return;
    view->currentUser(model->currentUser());
    view->opponent(model->opponent());
    view->changeCurrentUserZelvo(model->currentUserZelvo());
    view->changeOpponentZelvo(model->opponentZelvo());
    // Comes after the setters because the avatars and names are built here from the players; only
    // the totals can still change later.
    view->draw();
    DebugTrace::write("chain ended: earned " + std::to_string(model->currentUserZelvo()) + " for the partner, " +
                      std::to_string(model->opponentZelvo()) + " by the partner");
    // The controller holds the view and the view holds this listener, so a strong pointer would
    // keep both alive.
    std::weak_ptr<ChainEndedController> weak = weakSelf(*this);
    viewListener_ = view->addEventListener(ChainEndView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
    });
}

void ChainEndedController::disposeContent() {
    if (viewListener_ && mView) mView->removeEventListener(viewListener_);
    // 0 means no listener, so a second call removes nothing.
    viewListener_ = 0;
}

}  // namespace zelvo
