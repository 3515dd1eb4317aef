/*
 * Places the two arrows and the clipped window in which the strip slides. Every change of width
 * and every added arrow runs layout again, so arrows and width may come in either order. The
 * strip's own x is left to its mover.
 */
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"

#include <algorithm>

#include "platform/display/Rectangle.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {

ScrollForAmuletsView::ScrollForAmuletsView() {
    window_ = std::make_shared<platform::display::Sprite>();
    addChild(window_);
    layout();
}

void ScrollForAmuletsView::currentWidth(double value) {
    width_ = value;
    layout();
}

void ScrollForAmuletsView::layout() {
    if (left_) {
        left_->x(LEFT_X);
        left_->y(ARROW_Y);
    }
    if (right_) {
        right_->x(width_ - RIGHT_FROM_END);
        right_->y(ARROW_Y);
    }
    if (window_) {
        window_->x(WINDOW_X);
        // At width 1100 the clip is 956 wide; a width below 144 would make it negative, so it
        // stops at 0.
        window_->clipRect(platform::display::Rectangle{0, 0, std::max(0.0, windowWidth()), WINDOW_HEIGHT});
    }
}

void ScrollForAmuletsView::addArrow(const std::shared_ptr<cButton>& arrow, bool left) {
    if (!arrow) return;
    (left ? left_ : right_) = arrow;
    addChild(arrow);
    layout();
}

void ScrollForAmuletsView::addStrip(const std::shared_ptr<platform::display::DisplayObject>& strip) {
    if (!window_ || !strip) return;
    // The window shows one strip at a time, so the former one is taken off before the new one is
    // added.
    window_->removeChildren();
    window_->addChild(strip);
}

void ScrollForAmuletsView::dispose() {
    left_.reset();
    right_.reset();
    window_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
