/*
 * Supplies the up arrow's two skin functions, normal and tournament, to the shared arrow button.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonUp.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

ButtonUp::ButtonUp() : ScrollArrowButton(&TextursForButtons::ScrollUpButton, &TextursForButtons::ScrollUpTournamentButton) {}

}  // namespace zelvo
