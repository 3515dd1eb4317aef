/*
 * Sets up a close button by giving BaseButton a single up picture.
 */
#include "ui/components/buttons/SmallCloseWhiteButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallCloseWhiteButton::SmallCloseWhiteButton() { setSkin(MainTextureUI::btnCloseWhite_Up); }

}  // namespace zelvo
