/*
 * Shows the sound-on pictures, with the up picture doubling as the disabled one, and enlarges the
 * touch area.
 */
#include "ui/components/buttons/ButtonSoundOn.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ButtonSoundOn::ButtonSoundOn() { minimumTouchArea(57, 57); }

BaseButton::SkinPictures ButtonSoundOn::skinPictures() const {
    return {MainTextureUI::sSoundOnBtnOn, MainTextureUI::sSoundOnBtnPress, MainTextureUI::sSoundOnBtnOver, MainTextureUI::sSoundOnBtnOn};
}

}  // namespace zelvo
