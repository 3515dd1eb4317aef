#pragma once

#include "ui/components/buttons/BigGoldButton.h"

namespace zelvo {

// The sale window's BUY: the big gold button in the sale's skins, its label at 25; the disabled
// state shows the up picture.
class SaleGoldButton : public BigGoldButton {
public:
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 58;

protected:
    int FontSize() const override { return 25; }
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
