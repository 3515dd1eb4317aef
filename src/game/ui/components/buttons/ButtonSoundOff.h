#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The sound switch while sound is off. Pictures only, no label. Touches count within 57 x 57 around it.
class ButtonSoundOff : public BaseButton {
public:
    ButtonSoundOff();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
