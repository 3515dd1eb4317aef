/*
 * Fixes the window's size after the base set-up and plays the subclass's opening sound after the
 * base afterShow; an empty name or a missing sound player means silence.
 */
#include "gameViews/tournament/windows/TournamentWindowModel.h"

#include "Zelvo.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

void TournamentWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    BaseWindowModel::initClass(view, obj);
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void TournamentWindowModel::afterShow() {
    BaseWindowModel::afterShow();
    const std::string sound = openingSound();
    if (sound.empty()) return;
    if (auto* app = Zelvo::zelvo(); app && app->embdedSound()) app->embdedSound()->soundPlay(sound);
}

}  // namespace zelvo
