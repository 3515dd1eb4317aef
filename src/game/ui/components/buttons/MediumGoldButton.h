#pragma once

#include "ui/components/buttons/BigGoldButton.h"

namespace zelvo {

// The medium gold button ("BACK TO GAME"): 162 by 58, the sale window's gold pictures (the up
// picture also when disabled), its label "Arial" 16 bold in a device font, in the gold button's
// label colours and shadows.
class MediumGoldButton : public BigGoldButton {
public:
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 58;

protected:
    void init() override;
    std::string FontFamily() const override { return "Arial"; }
    int FontSize() const override { return 16; }
    bool isBold() const override { return true; }
    SkinPictures skinPictures() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
