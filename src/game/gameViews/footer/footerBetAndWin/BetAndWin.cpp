#include "gameViews/footer/footerBetAndWin/BetAndWin.h"

#include "gameViews/footer/FooterPicture.h"

namespace zelvo {

void BetAndWin::initClass() {
    background_ = addChild(FooterPicture::make(PATH_TO_FOOTER_BET_WIN, STRIP_WIDTH, STRIP_HEIGHT, 0x1A1410));
    background_->x(-STRIP_WIDTH / 2);
    mBet_->initClass();
    mSilverWin_->initClass();
    mZelvoWin_->initClass();
    const double top = (STRIP_HEIGHT - WinDisplayView::FIELD_HEIGHT) / 2 + 4;
    double x = -STRIP_WIDTH / 2 + 10;
    for (const std::shared_ptr<platform::display::Sprite>& view :
         {std::static_pointer_cast<platform::display::Sprite>(mBet_->view()),
          std::static_pointer_cast<platform::display::Sprite>(mSilverWin_->view()),
          std::static_pointer_cast<platform::display::Sprite>(mZelvoWin_->view())}) {
        addChild(view);
        view->x(x);
        view->y(top);
        x += STRIP_WIDTH / 3;
    }
}

}  // namespace zelvo
