/*
 * Gives the button its right-arrow skin unless the caller passes texture states of its own, which
 * then win.
 */
#include "gameViews/PopupWindows/shops/amulet/ButtonRight.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

void ButtonRight::initClass(std::optional<TextureStatesForButton> states) {
    cButton::initClass(states ? states : std::optional<TextureStatesForButton>(TextursForButtons::amuletBtnRight()));
}

}  // namespace zelvo
