/*
 * Gives a button two interchangeable looks and one replaceable click callback. The look is chosen
 * by a flag, and changing it builds the skins anew; the trigger listener is added once and reads
 * the callback at the moment of the click, so owners can swap or clear it at any time before
 * `dispose`.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"

#include <memory>

#include "platform/display/Image.h"

namespace zelvo {

namespace pc = platform::controls;

ScrollArrowButton::ScrollArrowButton(SkinSet normal, SkinSet tournament) : normal_(normal), tournament_(tournament) {
    makeSkins();
    triggered_ = addEventListener(TRIGGERED, [this] {
        // The callback may free the button's owner: run a copy.
        if (auto call = buttonClick_) call();
    });
}

ScrollArrowButton::~ScrollArrowButton() = default;

void ScrollArrowButton::isTournament(bool on) {
    isTournament_ = on;
    makeSkins();
}

void ScrollArrowButton::makeSkins() {
    const TextureStatesForButton set = (isTournament_ ? tournament_ : normal_)();
    const auto picture = [](const std::shared_ptr<platform::display::Texture>& texture) -> std::shared_ptr<DisplayObject> {
        // A texture missing from the set gives a null skin for that state.
        return texture ? std::make_shared<platform::display::Image>(texture) : nullptr;
    };
    skin(pc::ButtonState::Up, picture(set.up));
    skin(pc::ButtonState::Down, picture(set.down));
    skin(pc::ButtonState::Hover, picture(set.over));
    skin(pc::ButtonState::Disabled, picture(set.disabled));
}

void ScrollArrowButton::dispose() {
    if (triggered_) removeEventListener(TRIGGERED, triggered_);
    triggered_ = 0;
    // Also frees whatever the callback had captured.
    buttonClick_ = nullptr;
    Button::dispose();
}

}  // namespace zelvo
