#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/components/buttonStates/TextStatesForButton.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo {

// The state-texture button, in the least form the game screen needs until the kit's own lands:
// the up picture of its five-state skin with its label over it, "triggered" and then
// `buttonClick` when a touch that began on it ends on it.
class cButton : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";

    cButton();

    // (Re)builds the button with the skin's up picture.
    void initClass(const TextureStatesForButton& states);

    std::string text;
    std::string fontName = "Arial";
    double fontSize = 12;
    bool fontBold = false;
    // The label colours per state, as decimal digits of the 24-bit value.
    TextStatesForButton fontColor;
    double fontWidth = 0;
    double fontY = 0;
    // Called right after "triggered".
    std::function<void()> buttonClick;

    // Shows the disabled look; clicks are ignored from then on.
    void stateDisabled();
    double currentWidth() const;
    double currentHeight() const;
    const std::shared_ptr<platform::canvas::GpuTextField>& labelField() const { return label_; }

    void dispose() override;

private:
    void onTouch(platform::core::Event& event);

    std::shared_ptr<platform::display::Image> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> label_;
    TextureStatesForButton states_;
    bool disabled_ = false;
};

}  // namespace zelvo
