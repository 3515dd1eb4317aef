#include "utils/sound/EmbdedSounds.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

void EmbdedSounds::readSharedParams() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto settings = player ? player->settings() : nullptr;
    canPlaySounds_ = settings && settings->is_sound();
    canPlayMusic_ = settings && settings->is_music();
}

}  // namespace zelvo
