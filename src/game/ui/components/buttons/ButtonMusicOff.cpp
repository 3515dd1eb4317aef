/*
 * Shows the music-off pictures, with the up picture doubling as the disabled one, and enlarges the
 * touch area.
 */
#include "ui/components/buttons/ButtonMusicOff.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ButtonMusicOff::ButtonMusicOff() { minimumTouchArea(57, 57); }

BaseButton::SkinPictures ButtonMusicOff::skinPictures() const {
    return {MainTextureUI::sMusicOffBtnOn, MainTextureUI::sMusicOffBtnPress, MainTextureUI::sMusicOffBtnOver, MainTextureUI::sMusicOffBtnOn};
}

}  // namespace zelvo
