#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The music switch while music is on. Pictures only, no label. Touches count within 57 x 57 around it.
class ButtonMusicOn : public BaseButton {
public:
    ButtonMusicOn();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
