#pragma once
// The game screen drawn headless with the generated art, over the background tiles, for the tests
// that look at the pictures of windows opened over it; a stage `width` wide (the phone's 1100 by
// default).

#include <cstdlib>
#include <memory>
#include <string>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/GameTextureBack.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo::test {

class ShotFixture : public ScreenFixture {
protected:
    explicit ShotFixture(int width = 1100) : width_(width) { stageSize(width, 724); }
    static void SetUpTestSuite() { loadGeneratedArt(); }

    void SetUp() override {
        tiles = std::make_shared<GameTextureBack>();
        director.stage().addChildAt(tiles, 0);
        tiles->initClass();
        player(5000, 200);
        build();
        screen->userUpdate();
        frames(2);
    }
    void TearDown() override {
        screen->dispose();
        screen.reset();
        tiles->removeFromParent(true);
    }

    // The stage's picture, kept as `name` in the folder ZELVO_SCREEN_SHOTS names, when set.
    platform::render::Pixels shoot(const std::string& name) {
        auto shot = painter.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
        return shot;
    }

    int width_;
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, width_, 724}};
    platform::render::DisplayRenderer painter{renderer};
    std::shared_ptr<GameTextureBack> tiles;
};

}  // namespace zelvo::test
