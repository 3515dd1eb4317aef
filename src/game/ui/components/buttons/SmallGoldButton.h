#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The small gold button ("BUY" in the amulet store, "SEND"): "Arial" 11 bold, centred, 0x33120B
// with the white 2 px shadow; disabled 0x8B837B with the black one.
class SmallGoldButton : public BaseButton {
public:
    static constexpr double WIDTH = 99;
    static constexpr double HEIGHT = 35;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
