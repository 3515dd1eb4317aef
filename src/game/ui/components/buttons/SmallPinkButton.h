#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The small pink action button ("GET SILVER"): "Arial" 14 bold, centred, white (0x8B837B
// disabled), with the black 2 px shadow.
class SmallPinkButton : public BaseButton {
public:
    static constexpr double WIDTH = 99;
    static constexpr double HEIGHT = 35;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
