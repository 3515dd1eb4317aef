/*
 * Shows the sound-off pictures, with the up picture doubling as the disabled one, and enlarges the
 * touch area.
 */
#include "ui/components/buttons/ButtonSoundOff.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ButtonSoundOff::ButtonSoundOff() { minimumTouchArea(57, 57); }

BaseButton::SkinPictures ButtonSoundOff::skinPictures() const {
    return {MainTextureUI::sSoundOffBtnOn, MainTextureUI::sSoundOffBtnPress, MainTextureUI::sSoundOffBtnOver, MainTextureUI::sSoundOffBtnOn};
}

}  // namespace zelvo
