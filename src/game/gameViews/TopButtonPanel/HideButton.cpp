/*
 * Collapse button: a cButton set up with the topMenuHideButtons textures.
 */
#include "gameViews/TopButtonPanel/HideButton.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

HideButton::HideButton() { initClass(TextursForButtons::topMenuHideButtons()); }

}  // namespace zelvo
