#include "ui/components/buttons/SmallTournamentButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallTournamentButton::SmallTournamentButton() { _useFilters = false; }

BaseButton::SkinPictures SmallTournamentButton::skinPictures() const {
    return {MainTextureUI::TOURNAMENT_SMALL_BUTTON_ON, MainTextureUI::TOURNAMENT_SMALL_BUTTON_PRESS,
            MainTextureUI::TOURNAMENT_SMALL_BUTTON_OVER, MainTextureUI::TOURNAMENT_SMALL_BUTTON_DISABLE, true};
}

BaseButton::LabelLook SmallTournamentButton::labelLook() const {
    return fieldLook(0xFFFFFF, 0xFFFFFF, true);
}

}  // namespace zelvo
