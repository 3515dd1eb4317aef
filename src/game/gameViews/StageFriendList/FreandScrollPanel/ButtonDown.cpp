/*
 * Supplies the down arrow's two skin functions, normal and tournament, to the shared arrow button.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonDown.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

ButtonDown::ButtonDown() : ScrollArrowButton(&TextursForButtons::ScrollDownButton, &TextursForButtons::ScrollDownTournamentButton) {}

}  // namespace zelvo
