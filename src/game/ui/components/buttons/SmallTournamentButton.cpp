/*
 * Passes a fixed picture and label colour to the SmallButton constructor.
 */
#include "ui/components/buttons/SmallTournamentButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallTournamentButton::SmallTournamentButton() : SmallButton(MainTextureUI::TOURNAMENT_SMALL_BUTTON_ON, 0xFFFFFF) {}

}  // namespace zelvo
