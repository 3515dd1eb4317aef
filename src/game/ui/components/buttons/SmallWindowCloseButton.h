#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the medium popups, the friend popups and the chakra popups. Pictures only, no label. Touches count within 84 x 84 around it.
class SmallWindowCloseButton : public BaseButton {
public:
    SmallWindowCloseButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
