/*
 * Stretches one shared transparent texture over a rectangle and turns a touch that begins and then
 * ends on it into a bubbling event followed by an optional callback.
 */
#include "gameViews/StageFriendList/components/player/SeeThroughSpriteForPlayer.h"

#include <memory>

#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// The one transparent texture of every hit area, kept for the run.
const std::shared_ptr<pd::Texture>& transparentTexture() {
    static const std::shared_ptr<pd::Texture> texture = pd::Texture::fromColor(4, 4, 0x00000000);
    return texture;
}
}  // namespace

SeeThroughSpriteForPlayer::SeeThroughSpriteForPlayer(double width, double height) {
    auto picture = std::make_shared<pd::Image>(transparentTexture());
    picture->width(width);
    picture->height(height);
    addChild(picture);
    touchListener_ = addEventListener(pd::TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touch = dynamic_cast<pd::TouchEvent*>(&e)) onTouch(*touch);
    });
}

void SeeThroughSpriteForPlayer::onTouch(pd::TouchEvent& event) {
    if (event.getTouch(this, pd::TouchPhase::BEGAN)) {
        pressed_ = true;
        return;
    }
    // An end with no begin seen here is ignored; clearing the flag before dispatching makes each
    // begin count for one press at most.
    if (!pressed_ || !event.getTouch(this, pd::TouchPhase::ENDED)) return;
    pressed_ = false;
    dispatchEventWith(TRIGGERED, true);
    if (buttonClick_) {
        // The callback runs from a copy, because it may dispose this area, and that empties the
        // member while the call is still running.
        auto callback = buttonClick_;
        callback();
    }
}

void SeeThroughSpriteForPlayer::dispose() {
    buttonClick_ = nullptr;
    if (touchListener_) removeEventListener(touchListener_);
    touchListener_ = 0;
    Sprite::dispose();
}

}  // namespace zelvo
