// The popup kinds that no screen of the game opens (the info window, which no item of the
// bottom-left menu asks for, and the become-a-fan window), drawn headless over the game screen
// with the generated art on the phone's stage (1100 x 724) and the iPad's (965 x 724): each stands
// centred on the stage. With ZELVO_GALLERY_DIR set, the pictures go to the gallery with the
// client's own (<gallery>/phone/80-info-window.png, 81-like-become.png, and the same under ipad/).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/gameViews/ShotFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {
namespace {

using platform::json::Json;

struct Device {
    const char* folder;
    int width;
};

class UnopenedWindowsShotTest : public test::ShotFixture, public ::testing::WithParamInterface<Device> {
protected:
    UnopenedWindowsShotTest() : ShotFixture(GetParam().width) {}

    // The stage's picture, kept in the gallery as `name` when ZELVO_GALLERY_DIR is set.
    platform::render::Pixels shoot(const std::string& name = "") {
        auto shot = painter.captureStage(director.stage());
        const char* gallery = std::getenv("ZELVO_GALLERY_DIR");
        if (!name.empty() && gallery && *gallery) {
            const auto dir = std::filesystem::path(gallery) / GetParam().folder;
            std::filesystem::create_directories(dir);
            platform::render::savePng(shot, (dir / (name + ".png")).string());
        }
        return shot;
    }

    // The share of the pixels of a box that differ between two pictures.
    static double changed(const platform::render::Pixels& a, const platform::render::Pixels& b, int x, int y, int w, int h) {
        long n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += a.at(i, j) != b.at(i, j);
        return double(n) / double(w * h);
    }

    // The window, `width` by `height`, opened over the screen, is drawn centred on the stage: its
    // box (but for a margin of its rounded corners) changed, and beside it on the left and on the
    // right the same share of the screen (the shade under the popups, or nothing).
    void expectCentred(const platform::render::Pixels& before, const platform::render::Pixels& after, int width, int height) {
        const int w = GetParam().width;
        const int x = (w - width) / 2, y = std::max(0, (724 - height) / 2);
        const int h = std::min(height, 724 - y);
        EXPECT_GT(changed(before, after, x + 20, y + 20, width - 40, h - 40), 0.6) << "the window in its centred box";
        if (x >= 12) {
            const double left = changed(before, after, x - 10, y + 20, 8, h - 40);
            const double right = changed(before, after, x + width + 2, y + 20, 8, h - 40);
            EXPECT_NEAR(left, right, 0.25) << "as much of the screen changed left of the window as right of it";
        }
    }

};

TEST_P(UnopenedWindowsShotTest, TheInfoWindowAndTheBecomeAFanWindowStandCentred) {
    const auto before = shoot();
    // The big window (894 x 715 on the stage) with the filler of "about".
    auto info = screen->popupWindows()->createPopub(PopupWindowsController::INFO, Json{{"key", "about"}});
    ASSERT_TRUE(info);
    frames(24);
    expectCentred(before, shoot("80-info-window"), 894, 715);
    info->close();
    frames(24);
    // The medium window, 317 x 342.
    auto fan = screen->popupWindows()->createPopub(PopupWindowsController::LIKE_BECOME);
    ASSERT_TRUE(fan);
    frames(24);
    expectCentred(before, shoot("81-like-become"), 317, 342);
    fan->close();
}

INSTANTIATE_TEST_SUITE_P(Stages, UnopenedWindowsShotTest, ::testing::Values(Device{"phone", 1100}, Device{"ipad", 965}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace zelvo
