/*
 * Forwards the base button's "triggered" event to one replaceable callback and supplies the
 * tournament skin.
 */
#include "gameViews/tournament/buttons/TournamentButtons.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

TournamentButtons::TournamentButtons() {
    addEventListener(TRIGGERED, [this] {
        // A copy is called, so a callback that clears or replaces `click_` doesn't destroy itself
        // while running.
        if (auto click = click_) click();
    });
}

void TournamentButtons::dispose() {
    click_ = nullptr;
    BaseButton::dispose();
}

BaseButton::SkinPictures TournamentButtons::skinPictures() const {
    return {MainTextureUI::BUTTON_TOURNAMENT_ON, MainTextureUI::BUTTON_TOURNAMENT_DOWN, MainTextureUI::BUTTON_TOURNAMENT_HOVER,
            MainTextureUI::BUTTON_TOURNAMENT_ON};
}

}  // namespace zelvo
