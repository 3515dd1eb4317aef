/*
 * Shows one background picture at a time and keeps the view flattened around it.
 */
#include "gameViews/background/BackgroundView.h"

#include "platform/display/Image.h"

namespace zelvo {

BackgroundView::BackgroundView() { touchable(false); }

void BackgroundView::newBackground(const std::shared_ptr<platform::display::Texture>& texture) {
    // A missing texture leaves the picture shown so far in place.
    if (!texture) return;
    auto picture = std::make_shared<platform::display::Image>(texture);
    picture->touchable(false);
    addChild(picture);
    if (current_) current_->removeFromParent(true);
    current_ = picture;
    // The flattened batch is made anew, so that it holds the new picture and not the one just
    // released.
    unflatten();
    flatten();
}

}  // namespace zelvo
