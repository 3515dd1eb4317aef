#pragma once

#include "ui/components/buttons/cButton.h"

namespace zelvo {

// The amulet store strip's right arrow: a state button with the skin `amuletBtnRight` (its disabled
// picture also stands for the chosen state).
class ButtonRight : public cButton {
public:
    void initClass(std::optional<TextureStatesForButton> states = std::nullopt) override;
};

}  // namespace zelvo
