/*
 * Shows a picture that turns while an enter-frame listener is attached. start() attaches the
 * listener, and stop() and dispose() both detach it through detachFrames(); playing_ guards
 * against doing either twice.
 */
#include "ui/components/loading/ZelvoLoading.h"

#include "core/assets/GameAssets.h"
#include "platform/display/Events.h"
#include "platform/display/Point.h"
#include "utils/helpers/animations/RotateAnimationHelper.h"

namespace zelvo {

ZelvoLoading::ZelvoLoading() : picture_(GameAssets::getInstance().getImageSmall(PICTURE)) {
    touchable(false);
    if (!picture_) return;
    // Half the size up and to the left puts the picture's middle on the sprite's origin, the point
    // it is later turned about; a 64 x 64 picture goes to (-32, -32).
    picture_->x(-picture_->width() / 2);
    picture_->y(-picture_->height() / 2);
    addChild(picture_);
}

void ZelvoLoading::start() {
    // A second start while playing would add another listener and overwrite the id of the first,
    // which could then not be removed by it.
    if (playing_ || !picture_) return;
    speed_ = ROTATION_ANGLE;
    playing_ = true;
    // The listener belongs to this sprite and goes with it, so `this` cannot outlive it.
    frameListener_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] {
        if (picture_) RotateAnimationHelper::rotateAroundCenter(*picture_, speed_, platform::display::Point{0, 0});
    });
}

void ZelvoLoading::stop() {
    if (!playing_ || !picture_) return;
    detachFrames();
    playing_ = false;
}

void ZelvoLoading::detachFrames() {
    if (frameListener_) removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, frameListener_);
    // 0 stands for no listener, so a repeated detach does nothing.
    frameListener_ = 0;
}

void ZelvoLoading::dispose() {
    detachFrames();
    playing_ = false;
    Sprite::dispose();
}

}  // namespace zelvo
