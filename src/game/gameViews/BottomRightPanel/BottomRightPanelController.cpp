/*
 * Creates the four switch buttons and connects each to two partners: the view, which places it,
 * and the model, which listens for its taps and decides whether it is visible. The model's current
 * state is applied as each button is handed over, so no separate refresh follows. Disposal undoes
 * the connections in the opposite direction, from the model's listeners to the view.
 */
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"

#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/BottomRightPanel/BottomRightPanelView.h"
#include "ui/components/buttons/ButtonMusicOff.h"
#include "ui/components/buttons/ButtonMusicOn.h"
#include "ui/components/buttons/ButtonSoundOff.h"
#include "ui/components/buttons/ButtonSoundOn.h"

namespace zelvo {

BottomRightPanelController::BottomRightPanelController() = default;
BottomRightPanelController::~BottomRightPanelController() = default;

void BottomRightPanelController::initClass() {
    // A repeated call keeps the existing panel, so the buttons are not created or connected twice.
    if (view_) return;
    view_ = std::make_shared<BottomRightPanelView>();
    model_ = std::make_shared<BottomRightPanelModel>();

    musicOn_ = std::make_shared<ButtonMusicOn>();
    view_->addMusicButton(musicOn_);
    model_->createButtonMusicOn(musicOn_);
    musicOff_ = std::make_shared<ButtonMusicOff>();
    view_->addMusicButton(musicOff_);
    model_->createButtonMusicOff(musicOff_);

    soundOn_ = std::make_shared<ButtonSoundOn>();
    view_->addSoundButton(soundOn_);
    model_->createButtonSoundOn(soundOn_);
    soundOff_ = std::make_shared<ButtonSoundOff>();
    view_->addSoundButton(soundOff_);
    model_->createButtonSoundOff(soundOff_);
}

void BottomRightPanelController::dispose() {
    // The model's tap listeners sit on the buttons, so they are removed before the buttons are
    // disposed.
    if (model_) model_->dispose();
    for (const std::shared_ptr<BaseButton>& button : {std::shared_ptr<BaseButton>(soundOn_), std::shared_ptr<BaseButton>(soundOff_),
                                                      std::shared_ptr<BaseButton>(musicOn_), std::shared_ptr<BaseButton>(musicOff_)}) {
        // The buttons are still null when initClass has not run.
        if (!button) continue;
        button->removeFromParent();
        button->dispose();
    }
    soundOn_.reset();
    soundOff_.reset();
    musicOn_.reset();
    musicOff_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
