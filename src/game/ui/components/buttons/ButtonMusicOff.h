#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The music switch while music is off. Pictures only, no label. Touches count within 57 x 57 around it.
class ButtonMusicOff : public BaseButton {
public:
    ButtonMusicOff();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
