#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The start-bonus windows' x5 button: the big purple skin (disabled: the big gold button's
// disabled picture), the "x5" picture as its icon, and a white Arial 18 label (grey when
// disabled) over a dark shadow; icon and label stand 20 pixels left of the centre.
class BigPinkX5Button : public BaseButton {
public:
    static constexpr double WIDTH = 206;
    static constexpr double HEIGHT = 74;
    static constexpr double SHIFT = -20;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    int FontSize() const override { return 18; }
};

}  // namespace zelvo
