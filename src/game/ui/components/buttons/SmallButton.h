#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The small skinned button ("Arial" 11 bold label, 34 high), in its least form: its up picture
// stretched to its width, the label, "triggered" on a tap.
class SmallButton : public BaseButton {
public:
    static constexpr int FULL_WIDTH = 189;
    static constexpr int TWO_WIDTH = 95;
    static constexpr double HEIGHT = 34;

    SmallButton();
    // Stretches the button to the given width (height stays 34).
    void buttonWidth(double value);

protected:
    explicit SmallButton(const TextureEntry& skin, std::uint32_t labelColor);
};

}  // namespace zelvo
