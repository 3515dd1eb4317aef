/*
 * Forwards play and stop to the sound service under one fixed name; without a main object both do
 * nothing.
 */
#include "utils/sound/BackSound/BackSound.h"

#include "Zelvo.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

void BackSound::play() {
    if (auto* main = Zelvo::zelvo()) main->embdedSound()->soundPlay(EmbdedSounds::ZELVO_CUE);
}

void BackSound::stop() {
    if (auto* main = Zelvo::zelvo()) main->embdedSound()->soundStop(EmbdedSounds::ZELVO_CUE);
}

}  // namespace zelvo
