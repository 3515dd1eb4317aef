#include "gameViews/footer/FooterBackground.h"

#include "gameViews/footer/FooterPicture.h"

namespace zelvo {

FooterBackground::FooterBackground() {
    touchable(false);
    auto picture = addChild(FooterPicture::make(GAME_FOOTER_BG, WIDTH, HEIGHT, 0x2A1E16));
    picture->y(-HEIGHT);
}

}  // namespace zelvo
