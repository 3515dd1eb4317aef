#pragma once

#include <string>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The red tournament button whose label may take two lines: the decorative title font at 21,
// bold and white, each line centred, a black hard shadow in every look; the label is shown as
// given, as plain text.
class RedButton2Lines : public BaseButton {
protected:
    void init() override;
    std::string FontFamily() const override;
    int FontSize() const override { return 21; }
    bool isBold() const override { return true; }
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
