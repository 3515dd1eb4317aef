#include "ui/components/buttons/SmallWindowCloseButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallWindowCloseButton::SmallWindowCloseButton() { minimumTouchArea(84, 84); }

BaseButton::SkinPictures SmallWindowCloseButton::skinPictures() const {
    return {MainTextureUI::sSmallPopupBtnCloseOn, MainTextureUI::sSmallPopupBtnClosePress, MainTextureUI::sSmallPopupBtnCloseOver, MainTextureUI::sSmallPopupBtnCloseOver};
}

}  // namespace zelvo
