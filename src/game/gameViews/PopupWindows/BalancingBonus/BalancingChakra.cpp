/*
 * Draws one icon whose size, position and opacity all follow a single factor k, set by apply. A
 * flash starts at k = 1 and a frame listener lowers k to 0; showAll cancels a running flash and
 * puts k back to 1.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakra.h"

#include "platform/display/Events.h"
#include "ui/components/images/ExternalResourceImage.h"

namespace zelvo {

void BalancingChakra::initChakra(const std::string& path, std::int32_t id) {
    id_ = id;
    visible(false);
    touchable(false);
    picture_ = std::make_shared<ExternalResourceImage>();
    picture_->autoDispose(false);
    picture_->optimized(false);
    picture_->scaledWidth(SIZE);
    picture_->scaledHeight(SIZE);
    picture_->init(path, true);
    addChild(picture_);
    apply(0);
}

// Worked example: k = 0.5 gives a side of 20, an offset of -10 on both axes and half opacity.
void BalancingChakra::apply(double k) {
    side_ = SIZE * k;
    if (!picture_) return;
    // The picture is sized 40 by 40 when it arrives; scaling keeps it centred on the origin.
    picture_->scaleX(k);
    picture_->scaleY(k);
    picture_->x(-side_ / 2);
    picture_->y(-side_ / 2);
    alpha(k);
}

void BalancingChakra::playChackra() {
    // Dropping a running flash first means a second call restarts the count instead of leaving two
    // listeners that would count twice per frame.
    stop();
    counter_ = 0;
    visible(true);
    apply(1);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    frameListener_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [weak] {
        if (auto self = std::static_pointer_cast<BalancingChakra>(weak.lock())) self->frame();
    });
}

void BalancingChakra::frame() {
    ++counter_;
    // Frame 15 gives k = 15/30 = 0.5 and frame 30 gives exactly 0, after which the listener goes.
    // The icon then stays visible but fully transparent.
    apply(static_cast<double>(steps - counter_) / steps);
    if (counter_ >= steps) stop();
}

void BalancingChakra::showAll() {
    stop();
    visible(true);
    apply(1);
}

void BalancingChakra::stop() {
    if (!frameListener_) return;
    removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
}

void BalancingChakra::dispose() {
    stop();
    picture_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
