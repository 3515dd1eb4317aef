/*
 * Picks the sound for a silver win and chooses between showing it at once and counting it up.
 */
#include "gameViews/footer/footerBetAndWin/SilverWinModel.h"

#include "Zelvo.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

std::string SilverWinModel::winSound(int value) {
    if (value <= 0) return {};
    return value >= BIG_WIN ? WIN_BIG : WIN_REGULAR;
}

void SilverWinModel::changeWin(int value) {
    // Tested before `play()`, so that a reset gets through while a count-up runs.
    if (value == 0) {
        show(0);
        return;
    }
    if (play()) return;
    const std::string sound = winSound(value);
    if (!sound.empty() && Zelvo::zelvo() && Zelvo::zelvo()->embdedSound()) {
        Zelvo::zelvo()->embdedSound()->soundPlay(sound);
    }
    countUp(0, value);
}

}  // namespace zelvo
