/*
 * Opens and closes the bonus wheel window and switches the surrounding game state to match.
 * createZelvoReel() and dellZelvoReel() mirror each other, so whatever one changes in sound,
 * scrolling texts and keyboard the other must restore. window_ doubles as the "open" flag for
 * both, and the view and model outlive single windows until dispose().
 */
#include "gameViews/Bonus/BonusGame.h"

#include "gameViews/Bonus/BonusModel.h"
#include "gameViews/Bonus/BonusView.h"
#include "gameViews/Bonus/ZelvoReelController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo {

// The view exists from the start, so that a screen can place the layer before `initClass`.
BonusGame::BonusGame() { BonusGame::initClass(); }
BonusGame::~BonusGame() = default;

void BonusGame::initClass() {
    // Each part is made only when missing, so a repeated call keeps the existing ones.
    if (!view_) view_ = std::make_shared<BonusView>();
    if (!model_) {
        model_ = std::make_shared<BonusModel>();
        model_->initClass(view_);
    }
}

void BonusGame::createZelvoReel() {
    // After dispose() the view is gone; this builds it and the model anew.
    if (!view_) initClass();
    view_->visible(true);
    if (window_) return;
    ++countRun_;
    KeyboardController::sWriteChat = true;
    if (auto* sounds = barrel_sounds::service()) sounds->elementSilence(EmbdedSounds::ZELVO_CUE, true);
    ScrollTextControls::getInstance().hide();

    window_ = std::make_shared<ZelvoReelController>();
    window_->initClass();
    // Index 0 puts the veil beneath the layer's other children, so the window added next is drawn
    // over it.
    view_->addChildAt(view_->darkRect(), 0);
    if (window_ && window_->view()) view_->addChild(window_->view());
    model_->fadeIn();
}

void BonusGame::dellZelvoReel() {
    if (window_) {
        // window_ is emptied before the teardown, so a nested call made during it finds no window
        // to close twice.
        auto window = std::move(window_);
        window_.reset();
        if (window->view()) window->view()->removeFromParent();
        if (view_ && view_->hasDarkRect()) view_->darkRect()->removeFromParent();
        window->dispose();
        if (model_) model_->fadeOut();
        if (auto* sounds = barrel_sounds::service()) sounds->elementSilence(EmbdedSounds::ZELVO_CUE, false);
        ScrollTextControls::getInstance().show();
        KeyboardController::sWriteChat = false;
        if (view_) view_->visible(false);
    }
    // Outside the block, so the volume is restored even when no window was open.
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume(EmbdedSounds::ZELVO_CUE, 100);
}

void BonusGame::reposition() {
    if (window_) window_->reposition();
}

void BonusGame::dispose() {
    // Comes first because closing a window still uses the model and the view.
    dellZelvoReel();
    if (model_) model_->dispose();
    model_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    view_.reset();
}

}  // namespace zelvo
