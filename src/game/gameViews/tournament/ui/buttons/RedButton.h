#pragma once

#include <string>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The red action button of the tournament windows: the decorative title font at 22, bold and
// white with a black hard shadow in every look; its label is shown in upper case.
class RedButton : public BaseButton {
public:
    using BaseButton::label;
    void label(std::string text) override;

protected:
    void init() override;
    std::string FontFamily() const override;
    int FontSize() const override { return 22; }
    bool isBold() const override { return true; }
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
