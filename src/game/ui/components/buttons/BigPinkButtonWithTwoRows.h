#pragma once

#include "ui/components/buttons/BigPinkButton.h"

namespace zelvo {

// The big pink button for labels of two lines (the balancing-bonus offer): "Arial" 18 in the
// system font, centred.
class BigPinkButtonWithTwoRows : public BigPinkButton {
protected:
    int FontSize() const override { return 18; }
    std::string FontFamily() const override { return "Arial"; }
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
