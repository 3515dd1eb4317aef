/*
 * Makes the veil on the first request and keeps it until dispose, after which another darkRect()
 * call makes a fresh one.
 */
#include "gameViews/Bonus/BonusView.h"

namespace zelvo {

const std::shared_ptr<platform::display::Quad>& BonusView::darkRect() {
    if (!darkRect_) darkRect_ = std::make_shared<platform::display::Quad>(VEIL_WIDTH, VEIL_HEIGHT, 0x000000);
    return darkRect_;
}

void BonusView::dispose() {
    if (darkRect_) {
        darkRect_->removeFromParent();
        darkRect_->dispose();
    }
    darkRect_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
