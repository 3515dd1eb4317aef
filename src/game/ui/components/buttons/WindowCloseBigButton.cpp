/*
 * Sets up a close button by giving BaseButton a single up picture.
 */
#include "ui/components/buttons/WindowCloseBigButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

WindowCloseBigButton::WindowCloseBigButton() { setSkin(MainTextureUI::sPopupBtnCloseOn); }

}  // namespace zelvo
