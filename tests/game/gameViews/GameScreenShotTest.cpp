// The game screen drawn headless as a player sees it: at the phone's 1100 and the iPad's 965 wide,
// and with the server error window open over the dim. Set ZELVO_SCREEN_SHOTS to a folder to keep
// the pictures (screen_1100.png, screen_965.png, screen_error.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo {
namespace {

int brightness(std::uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

class GameScreenShotTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    // The stage tiles beneath the screen, as the display root lays them.
    void show(int width) {
        stageSize(width, 724);
        tiles = std::make_shared<GameTextureBack>();
        director.stage().addChildAt(tiles, 0);
        tiles->initClass();
        player(5000, 200);
        build();
        screen->userUpdate();
        frames(2);
    }

    platform::render::Pixels shoot(platform::render::DisplayRenderer& painter, const std::string& name) {
        auto shot = painter.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
        return shot;
    }

    std::shared_ptr<GameTextureBack> tiles;
};

TEST_F(GameScreenShotTest, TheScreenAtBothStageWidthsAndWithTheErrorWindow) {
    for (int width : {1100, 965}) {
        SCOPED_TRACE(width);
        platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, width, 724});
        platform::render::DisplayRenderer painter(renderer);
        show(width);
        auto plain = shoot(painter, "screen_" + std::to_string(width) + ".png");
        ASSERT_EQ(plain.width, width);
        // The profile panel stands at the right edge of the layout: its Zelvo line's picture is drawn.
        const auto& profile = screen->userProfile()->view();
        const int px = int(profile->x()) + 100, py = int(profile->y()) + 69 + 15;
        EXPECT_NE(plain.at(px, py) & 0xFFFFFF, plain.at(px, 5) & 0xFFFFFF);

        if (width == 1100) {
            screen->popupWindows()->createPopub(PopupWindowsController::ERROR_POPUP,
                                                platform::json::Json{{"message", "Oops!<br>Something<br>went wrong."}});
            frames(24);  // the dim has faded in
            auto error = shoot(painter, "screen_error.png");
            // Outside the window everything is darker under the dim; inside, the window's own picture.
            EXPECT_LT(brightness(error.at(150, 600)), brightness(plain.at(150, 600)));
            EXPECT_LT(brightness(error.at(1000, 300)), brightness(plain.at(1000, 300)));
            EXPECT_NE(error.at(420, 210) & 0xFFFFFF, plain.at(420, 210) & 0xFFFFFF);
            // White message text stands in the window between 65 and 215 below its top (199).
            int white = 0;
            for (int y = 199 + 65; y < 199 + 215; ++y)
                for (int x = 399; x < 399 + 317; ++x)
                    if ((error.at(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
            EXPECT_GT(white, 300);
        }
        screen->dispose();
        screen.reset();
        tiles->removeFromParent(true);
    }
}

}  // namespace
}  // namespace zelvo
