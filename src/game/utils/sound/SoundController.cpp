/*
 * Creates the background music and then starts it, both from the constructor.
 */
#include "utils/sound/SoundController.h"

namespace zelvo {

SoundController::SoundController() {
    createBackSound();
    chackPlay();
}

void SoundController::createBackSound() {
    mBackSound = std::make_unique<BackSound>();
}

void SoundController::chackPlay() {
    mBackSound->play();
}

}  // namespace zelvo
