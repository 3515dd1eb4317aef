#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The big pink action button ("Share"): the decorative title font at 30 in white (0x8B837B
// disabled) with the black 2 px shadow. Its formats read the overridable font properties.
class BigPinkButton : public BaseButton {
public:
    static constexpr double WIDTH = 206;
    static constexpr double HEIGHT = 74;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    int FontSize() const override { return 30; }
    std::string FontFamily() const override;
    std::uint32_t FontColor() const override { return 0xFFFFFF; }
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
