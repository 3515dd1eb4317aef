/*
 * Builds the panel in initClass and turns the first button press into a single callback. The
 * button reaches press through a weak pointer, and pressed_ then blocks any repeat. Disposing
 * drops the callback and the button's handler before the base class is disposed.
 */
#include "gameViews/Bonus/ReelOoosh.h"

#include "gameViews/Bonus/ReelPanelParts.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/CBlinckButton.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void ReelOoosh::initClass(std::function<void()> callback) {
    callback_ = std::move(callback);
    reel_panel::addHeading(*this);

    auto help = std::make_shared<GpuTextField>(240, 60, HELP, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*help, InterfaceVars::REEL_FONT1);
    help->italic(true);
    help->y(85);
    addChild(help);

    auto time = std::make_shared<GpuTextField>(240, 60, TIME, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*time, InterfaceVars::REEL_FONT1);
    time->bold(true);
    time->y(150);
    addChild(time);

    button_ = std::make_shared<CBlinckButton>();
    reel_panel::goldButton(*button_, LABEL, true);
    button_->x(BUTTON_X);
    button_->y(BUTTON_Y);
    // shared_from_this needs an owning shared_ptr, so the panel must already be held by one when
    // initClass runs. The weak capture keeps the button from owning its own panel.
    std::weak_ptr<ReelOoosh> weak = std::static_pointer_cast<ReelOoosh>(shared_from_this());
    button_->buttonClick([weak] {
        if (auto self = weak.lock()) self->press();
    });
    addChild(button_);
    loadComplete();
}

void ReelOoosh::press() {
    if (pressed_) return;
    pressed_ = true;
    barrel_sounds::play(EmbdedSounds::ZELVO_REEL_OOOSH);
    barrel_sounds::play(EmbdedSounds::ZELVO_REEL_OOOSH_VOICE);
    if (button_) button_->stateDisabled();
    // Moved to a local and cleared before the call, so the running function outlives a dispose
    // that it may itself cause.
    if (auto callback = std::move(callback_)) {
        callback_ = nullptr;
        callback();
    }
}

void ReelOoosh::dispose() {
    callback_ = nullptr;
    if (button_) button_->buttonClick(nullptr);
    button_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
