#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The small purple action button ("Invite Friends"): "Arial" 14 in white (0x8B837B disabled)
// with the black 2 px shadow; touches count within 84 x 84 around it.
class SmallPurpleButton : public BaseButton {
public:
    SmallPurpleButton();

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
