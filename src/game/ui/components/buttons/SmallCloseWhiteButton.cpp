#include "ui/components/buttons/SmallCloseWhiteButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallCloseWhiteButton::SmallCloseWhiteButton() { minimumTouchArea(90, 90); }

BaseButton::SkinPictures SmallCloseWhiteButton::skinPictures() const {
    return {MainTextureUI::btnCloseWhite_Up, MainTextureUI::btnCloseWhite_Down, MainTextureUI::btnCloseWhite_Hover, MainTextureUI::btnCloseWhite_Up};
}

}  // namespace zelvo
