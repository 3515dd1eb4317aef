/*
 * Sets up a close button by giving BaseButton a single up picture.
 */
#include "ui/components/buttons/SmallWindowCloseButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallWindowCloseButton::SmallWindowCloseButton() { setSkin(MainTextureUI::sSmallPopupBtnCloseOn); }

}  // namespace zelvo
