#pragma once

#include <gtest/gtest.h>

#include "core/assets/GameAssets.h"
#include "core/assets/enums/AssetTextureEnums.h"
#include "platform/core/Runtime.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"

namespace zelvo::test {

// The atlases of the generated art in the asset keeper, so that screens build with their real
// pictures. Loaded when the keeper does not hold them (the first time, or after a suite dropped
// the keeper), on a runtime, a decoder and a fetcher of the load's own: they go with the load, so
// that no later test finds them as the current media services on a clock nobody moves.
inline void loadGeneratedArt() {
    auto& assets = GameAssets::getInstance();
    if (assets.getAtlas(AssetTextureEnums::files().front().file)) return;
    platform::core::Runtime runtime{platform::core::ClockKind::Virtual};
    platform::media::ImageDecoder decoder{runtime, 4};
    platform::media::StandardFetcher fetcher{runtime};
    bool done = false;
    auto id = assets.addEventListener(GameAssets::INITIALIZED, [&] { done = true; });
    assets.initialize();
    runtime.waitFor([&] { return done; }, 60000);
    assets.removeEventListener(id);
    ASSERT_TRUE(done) << "the generated atlases did not load from " << GameAssets::applicationDirectory();
}

}  // namespace zelvo::test
