/*
 * Shows the music-on pictures, with the up picture doubling as the disabled one, and enlarges the
 * touch area.
 */
#include "ui/components/buttons/ButtonMusicOn.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ButtonMusicOn::ButtonMusicOn() { minimumTouchArea(57, 57); }

BaseButton::SkinPictures ButtonMusicOn::skinPictures() const {
    return {MainTextureUI::sMusicOnBtnOn, MainTextureUI::sMusicOnBtnPress, MainTextureUI::sMusicOnBtnOver, MainTextureUI::sMusicOnBtnOn};
}

}  // namespace zelvo
