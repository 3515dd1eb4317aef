/*
 * Builds the full address of a music file, has the current sound output load it and hands the
 * result to the caller's callbacks before `load` returns.
 */
#include "utils/sound/LoadSounds.h"

#include "core/assets/AssetConfig.h"
#include "core/assets/GameAssets.h"
#include "utils/DebugTrace.h"

namespace zelvo {

std::string LoadSounds::addressOf(const std::string& path) {
    return GameAssets::applicationDirectory() + "/" + AssetConfig::MUSIK + path;
}

void LoadSounds::load(const std::string& path, Progress progress, Complete complete) {
    const std::string address = addressOf(path);
    auto* audio = platform::media::Audio::current();
    if (!audio) {
        DebugTrace::write("LoadSounds: no sound output for " + address);
        return;
    }
    auto loaded = audio->loadSound(address);
    if (!loaded) {
        DebugTrace::write("LoadSounds: cannot load " + address + ": " + loaded.error().text);
        return;
    }
    // Progress goes first, so 1 is already recorded when the completion runs; an empty callback is
    // skipped.
    if (progress) progress(1);
    if (complete) complete(loaded.value());
}

}  // namespace zelvo
