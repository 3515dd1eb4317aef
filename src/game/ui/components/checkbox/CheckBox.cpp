/*
 * Turns touches into a checked state, a matching picture and an event. onTouch goes through the
 * same checked setter as outside callers, and that setter has showPicture rebuild the image; only
 * onTouch dispatches, so setting the state from code stays silent.
 */
#include "ui/components/checkbox/CheckBox.h"

#include "platform/display/Stage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::display::Cursor;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

CheckBox::CheckBox() {
    initStates();
    addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touchEvent = dynamic_cast<TouchEvent*>(&e)) onTouch(*touchEvent);
    });
}

CheckBox::States CheckBox::createStates() {
    return {MainTextureUI::textureByName(MainTextureUI::CHECKBOX_GREEN_CHECKED),
            MainTextureUI::textureByName(MainTextureUI::CHECKBOX_GREEN_UNCHECKED)};
}

void CheckBox::initStates() {
    states_ = createStates();
    showPicture();
}

void CheckBox::checked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    showPicture();
}

void CheckBox::showPicture() {
    // The old image is disposed as it is removed, and picture_ stays null if the new state has no
    // texture.
    if (picture_) removeChild(picture_.get(), true);
    picture_.reset();
    const auto& texture = checked_ ? states_.checked : states_.unchecked;
    if (texture && !disposed()) picture_ = addChild(std::make_shared<platform::display::Image>(texture));
}

void CheckBox::onTouch(TouchEvent& event) {
    if (disposed()) return;
    const auto* touch = event.getTouch(this);
    if (auto* s = stage()) s->cursor(touch ? Cursor::Hand : Cursor::Auto);
    if (!touch) {
        if (!rolledOver_) return;
        rolledOver_ = false;
        rollOut();
        return;
    }
    // HOVER can repeat while the pointer moves, so rolledOver_ lets rollOver run once per visit.
    if (touch->phase() == TouchPhase::HOVER) {
        if (rolledOver_) return;
        rolledOver_ = true;
        rollOver();
    } else if (touch->phase() == TouchPhase::ENDED) {
        checked(!checked_);
        // The state has already flipped, so a listener reading checked() sees the new value.
        dispatchEventWith(checked_ ? CHECK : UNCHECK);
    }
}

void CheckBox::dispose() {
    if (disposed()) return;
    picture_.reset();
    states_ = {};
    Sprite::dispose();
}

}  // namespace zelvo
