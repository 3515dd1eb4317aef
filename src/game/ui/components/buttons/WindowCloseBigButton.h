#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the big popups. Pictures only, no label. Touches count within 66 x 66 around it.
class WindowCloseBigButton : public BaseButton {
public:
    WindowCloseBigButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
