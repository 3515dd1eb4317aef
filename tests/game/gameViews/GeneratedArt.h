#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/assets/GameAssets.h"
#include "platform/core/Runtime.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"

namespace zelvo::test {

// The atlases of the generated art, loaded once for the test program and kept, so that screens
// build with their real pictures.
inline void loadGeneratedArt() {
    static bool loaded = false;
    if (loaded) return;
    static auto runtime = std::make_unique<platform::core::Runtime>(platform::core::ClockKind::Virtual);
    static auto decoder = std::make_unique<platform::media::ImageDecoder>(*runtime, 4);
    static auto fetcher = std::make_unique<platform::media::StandardFetcher>(*runtime);
    bool done = false;
    auto& assets = GameAssets::getInstance();
    auto id = assets.addEventListener(GameAssets::INITIALIZED, [&] { done = true; });
    assets.initialize();
    runtime->waitFor([&] { return done; }, 60000);
    assets.removeEventListener(id);
    ASSERT_TRUE(done) << "the generated atlases did not load from " << GameAssets::applicationDirectory();
    loaded = true;
}

}  // namespace zelvo::test
