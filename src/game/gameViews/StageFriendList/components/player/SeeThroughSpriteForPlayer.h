#pragma once

#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

// An invisible hit area of a given size: one fully transparent picture stretched over the
// rectangle, so that a touch on an empty part of a player row still reaches the row. Every area
// draws the same transparent texture, made on first use.
//
// A touch that begins on the area and ends is one press: the area dispatches a bubbling
// "triggered" and calls `buttonClick` when one is set.
class SeeThroughSpriteForPlayer : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";

    SeeThroughSpriteForPlayer(double width, double height);

    void buttonClick(std::function<void()> callback) { buttonClick_ = std::move(callback); }

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);

    std::function<void()> buttonClick_;
    bool pressed_ = false;
    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
