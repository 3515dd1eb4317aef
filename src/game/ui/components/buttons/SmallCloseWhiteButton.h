#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the two tutorial pictures. Pictures only, no label. Touches count within 90 x 90 around it.
class SmallCloseWhiteButton : public BaseButton {
public:
    SmallCloseWhiteButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
