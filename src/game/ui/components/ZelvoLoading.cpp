/*
 * Turns a centred picture through a frame listener whose id doubles as the running flag.
 */
#include "ui/components/ZelvoLoading.h"

#include "core/assets/GameAssets.h"
#include "platform/display/Events.h"
#include "platform/display/Point.h"
#include "utils/helpers/animations/RotateAnimationHelper.h"

namespace zelvo {

ZelvoLoading::ZelvoLoading() : picture_(GameAssets::getInstance().getImageSmall(PICTURE)) {
    touchable(false);
    // Without the picture the spinner stays an empty sprite, yet it can still be started and then
    // reports running.
    if (!picture_) return;
    picture_->x(-picture_->width() / 2);
    picture_->y(-picture_->height() / 2);
    addChild(picture_);
}

void ZelvoLoading::start() {
    // A second listener would double the turn to 10 degrees a frame.
    if (frameListener_) return;
    frameListener_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] {
        if (picture_) RotateAnimationHelper::rotateAroundCenter(*picture_, STEP_DEGREES, platform::display::Point{0, 0});
    });
}

void ZelvoLoading::dispose() {
    if (frameListener_) removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
    Sprite::dispose();
}

}  // namespace zelvo
