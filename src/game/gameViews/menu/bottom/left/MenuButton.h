#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The bottom-left menu's button: pictures only; touches count within 72 x 72 around it.
class MenuButton : public BaseButton {
public:
    MenuButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
