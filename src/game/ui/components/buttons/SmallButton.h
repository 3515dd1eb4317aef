#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The small brown nine-slice button of the friend popups: "Arial" 11 bold, 0x594437 at rest,
// 0x660000 hovered and pressed, 0xAB9283 disabled, with white 1 px label shadows while
// `_useFilters` holds; 34 high unless a screen sets its own height.
class SmallButton : public BaseButton {
public:
    static constexpr double FULL_WIDTH = 189;
    static constexpr double TWO_WIDTH = 95;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    virtual Filters getUpNativeFilters() const { return whiteShadow1(1); }
    virtual Filters getDisabledNativeFilters() const { return whiteShadow1(0.7); }
    virtual Filters getDownNativeFilters() const { return whiteShadow1(0.7); }
    virtual Filters getHoverNativeFilters() const { return whiteShadow1(0.7); }

    bool _useFilters = true;
};

}  // namespace zelvo
