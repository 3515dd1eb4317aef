#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The sound switch while sound is on: a tap switches it off. Pictures only, no label. Touches count within 57 x 57 around it.
class ButtonSoundOn : public BaseButton {
public:
    ButtonSoundOn();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
