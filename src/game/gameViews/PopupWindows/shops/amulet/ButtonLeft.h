#pragma once

#include "ui/components/buttons/cButton.h"

namespace zelvo {

// The amulet store strip's left arrow: a state button with the skin `amuletBtnLeft` (its disabled
// picture also stands for the chosen state).
class ButtonLeft : public cButton {
public:
    void initClass(std::optional<TextureStatesForButton> states = std::nullopt) override;
};

}  // namespace zelvo
