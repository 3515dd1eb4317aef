#include "ui/components/buttons/WindowCloseBigButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

WindowCloseBigButton::WindowCloseBigButton() { minimumTouchArea(66, 66); }

BaseButton::SkinPictures WindowCloseBigButton::skinPictures() const {
    return {MainTextureUI::sPopupBtnCloseOn, MainTextureUI::sPopupBtnClosePress, MainTextureUI::sPopupBtnCloseOver, MainTextureUI::sPopupBtnCloseOn};
}

}  // namespace zelvo
