/*
 * Expand button: a cButton set up with the topMenuShowButtons textures.
 */
#include "gameViews/TopButtonPanel/ShowButtons.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

ShowButtons::ShowButtons() { initClass(TextursForButtons::topMenuShowButtons()); }

}  // namespace zelvo
