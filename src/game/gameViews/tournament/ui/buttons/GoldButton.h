#pragma once

#include <string>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The gold confirming button of the tournament windows: the decorative title font at 22, bold,
// dark brown, each line centred, a white hard shadow; disabled it keeps its up picture and only
// its shadow turns black.
class GoldButton : public BaseButton {
protected:
    void init() override;
    std::string FontFamily() const override;
    int FontSize() const override { return 22; }
    std::uint32_t FontColor() const override { return 0x33120B; }
    bool isBold() const override { return true; }
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
