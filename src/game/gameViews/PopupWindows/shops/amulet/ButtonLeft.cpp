/*
 * Gives the button its left-arrow skin unless the caller passes texture states of its own, which
 * then win.
 */
#include "gameViews/PopupWindows/shops/amulet/ButtonLeft.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

void ButtonLeft::initClass(std::optional<TextureStatesForButton> states) {
    cButton::initClass(states ? states : std::optional<TextureStatesForButton>(TextursForButtons::amuletBtnLeft()));
}

}  // namespace zelvo
