// The game screen drawn headless as a player sees it: at the phone's 1100 and the iPad's 965 wide,
// with the server error window open over the dim, and the profile panel's lines read against their
// pictures. Set ZELVO_SCREEN_SHOTS to a folder to keep the pictures (screen_1100.png,
// screen_965.png, screen_error.png, profile_lines.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo {
namespace {

int brightness(std::uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

// The relative luminance of an sRGB colour, and the contrast ratio of two colours (1 to 21).
double luminance(std::uint32_t rgb) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = double((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}
double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture under a line's texts: the median of each channel over the inside of its box (the
// frame left out), which the few pixels of the texts do not move.
std::uint32_t insideColour(const platform::render::Pixels& shot, const platform::display::Rectangle& box) {
    std::vector<int> channels[3];
    const int inset = 5;
    for (int y = int(box.y) + inset; y < int(box.y + box.height) - inset; ++y)
        for (int x = int(box.x) + inset; x < int(box.x + box.width) - inset; ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            for (int c = 0; c < 3; ++c) channels[c].push_back(int((shot.at(x, y) >> (16 - 8 * c)) & 0xFF));
        }
    std::uint32_t colour = 0;
    for (int c = 0; c < 3; ++c) {
        auto& v = channels[c];
        if (v.empty()) return 0;
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        colour |= std::uint32_t(v[v.size() / 2]) << (16 - 8 * c);
    }
    return colour;
}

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

// Each text of the profile panel's SILVER and ZELVO lines stands out from the line's picture by a
// contrast ratio of at least 4.5, what body text needs to be read (profile_lines.png).
TEST_F(GameScreenShotTest, EveryTextOfTheSilverAndZelvoLinesReadsOnItsPicture) {
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724});
    platform::render::DisplayRenderer painter(renderer);
    show(1100);
    const auto shot = shoot(painter, "profile_lines.png");
    const auto& silver = screen->userProfile()->silver()->view();
    const auto& zelvo = screen->userProfile()->zelvo()->view();
    struct Line {
        const char* name;
        platform::display::DisplayObject* picture;
        std::vector<const platform::canvas::GpuTextField*> texts;
    };
    const Line lines[] = {
        {"SILVER", silver->background().get(), {silver->captionLabel().get(), silver->valueLabel().get()}},
        {"ZELVO", zelvo->background().get(), {zelvo->captionLabel().get(), zelvo->valueLabel().get()}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        ASSERT_NE(line.picture, nullptr);
        const std::uint32_t under = insideColour(shot, line.picture->getBounds(&director.stage()));
        for (const auto* text : line.texts) {
            ASSERT_NE(text, nullptr);
            EXPECT_GE(contrast(text->color() & 0xFFFFFF, under), 4.5)
                << "\"" << text->text() << "\" in " << std::hex << text->color() << " on " << under;
        }
    }
    screen->dispose();
    screen.reset();
    tiles->removeFromParent(true);
}

}  // namespace
}  // namespace zelvo
