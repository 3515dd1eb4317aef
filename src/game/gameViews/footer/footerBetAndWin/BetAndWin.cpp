/*
 * Builds the strip's children once and tears them down once. Each controller is initialised before
 * its view is added, because the view does not exist earlier; the three views then stand at x
 * -180, -55 and 70.
 */
#include "gameViews/footer/footerBetAndWin/BetAndWin.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void BetAndWin::initClass() {
    // The bet view is tested too, since the background stays null without its picture and could
    // not stop a second build on its own.
    if (background_ || mBet_->view()) return;
    background_ = MainTextureUI::createImgByName(MainTextureUI::PATH_TO_FOOTER_BET_WIN);
    if (background_) {
        background_->touchable(false);
        addChild(background_);
        background_->x(-background_->width() / 2);
    }
    mBet_->initClass();
    mSilverWin_->initClass();
    mZelvoWin_->initClass();
    double x = FIRST_X;
    for (const std::shared_ptr<platform::display::Sprite>& view :
         {std::static_pointer_cast<platform::display::Sprite>(mBet_->view()),
          std::static_pointer_cast<platform::display::Sprite>(mSilverWin_->view()),
          std::static_pointer_cast<platform::display::Sprite>(mZelvoWin_->view())}) {
        addChild(view);
        view->x(x);
        view->y(DISPLAY_Y);
        x += STEP_X;
    }
}

void BetAndWin::dispose() {
    if (disposed()) return;
    mBet_->dispos();
    mSilverWin_->dispos();
    mZelvoWin_->dispos();
    GameSprite::dispose();
}

}  // namespace zelvo
