/*
 * Builds the window's pieces and passes control between them. Once the window shows, the model
 * calls reelsStartMove; the O-O-Osh press calls stopReel, and the wheels' stop callback calls
 * reelArStay, which swaps the panels. OK or Share then leads to hide, through the model to close,
 * and on to GameMain. The callbacks hold the controller weakly because it owns the pieces that
 * keep them.
 */
#include "gameViews/Bonus/ZelvoReelController.h"

#include "gameViews/Bonus/Quote.h"
#include "gameViews/Bonus/ReelOoosh.h"
#include "gameViews/Bonus/ZelvoReelBack.h"
#include "gameViews/Bonus/ZelvoReelModel.h"
#include "gameViews/Bonus/ZelvoReelView.h"
#include "gameViews/Bonus/ZelvoReelWinIfomation.h"
#include "gameViews/Bonus/reels/ReelsController.h"
#include "gameViews/Bonus/reels/ReelsView.h"
#include "gameViews/GameMain.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"

namespace zelvo {

ZelvoReelController::ZelvoReelController() = default;
ZelvoReelController::~ZelvoReelController() = default;

void ZelvoReelController::initClass(const std::any& params) {
    params_ = params;
    auto view = std::make_shared<ZelvoReelView>();
    auto model = std::make_shared<ZelvoReelModel>();
    mView = view;
    mModel = model;
    // Must come before the model's initClass, which copies this pointer into its close callback.
    model->controller(selfAs<ZelvoReelController>());
    model->initClass(view);

    const auto weak = weakAs<ZelvoReelController>();
    back_ = std::make_shared<ZelvoReelBack>();
    back_->createBackground();
    view->addBack(back_);

    reels_ = std::make_shared<ReelsController>();
    reels_->initClass();
    view->addReels(reels_->view());

    ooosh_ = std::make_shared<ReelOoosh>();
    ooosh_->initClass([weak] {
        if (auto self = weak.lock()) self->stopReel();
    });
    view->addReelOoosh(ooosh_);

    const auto reel = MainServerVars::zelvoReel();
    // The win is the sum of both wheels: a first value of 4 and a second of 10 show 14. Without
    // reel data it is 9.
    const int amount = reel ? reel->firstReal() + reel->secondReal() : 9;
    win_ = std::make_shared<ZelvoReelWinIfomation>();
    win_->initClass(
        amount,
        [weak] {
            if (auto self = weak.lock()) self->hide();
        },
        [weak] {
            if (auto self = weak.lock()) self->share();
        });
    // Hidden before it is added, because adding it can complete the load list and show the window.
    win_->visible(false);
    view->addReelWin(win_);  // the last readiness entry: the window shows and the wheels turn

    quote_ = std::make_shared<Quote>();
    view->addQuote(quote_);
}

void ZelvoReelController::reelsStartMove() {
    if (reels_) reels_->moveReels();
}

void ZelvoReelController::stopReel() {
    if (!reels_) return;
    const auto weak = weakAs<ZelvoReelController>();
    reels_->stopReel([weak] {
        if (auto self = weak.lock()) self->reelArStay();
    });
}

void ZelvoReelController::reelArStay() {
    barrel_sounds::play(EmbdedSounds::ZELVO_REEL_WIN_CUE);
    if (ooosh_) ooosh_->visible(false);
    if (win_) win_->visible(true);
}

void ZelvoReelController::hide() {
    // Holds a reference for the length of the call, since closing may release the owner's pointer
    // while this method is still running.
    auto keep = selfAs<ZelvoReelController>();
    if (auto model = std::static_pointer_cast<ZelvoReelModel>(mModel)) model->hide();
}

void ZelvoReelController::close() {
    auto keep = selfAs<ZelvoReelController>();
    if (auto main = GameMain::main()) main->closeZelvoReel();
}

void ZelvoReelController::dispose() {
    if (disposed()) return;
    if (back_) back_->dispose();
    if (reels_) reels_->dispose();
    if (ooosh_) ooosh_->dispose();
    if (win_) win_->dispose();
    back_.reset();
    reels_.reset();
    ooosh_.reset();
    win_.reset();
    quote_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
