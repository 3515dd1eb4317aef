// The info window drawn headless over the game screen with the generated art: its title picture
// over the top of the filler, and the filler scrolled to its end, its last line above the 20-px
// margin at the panel's foot. Set ZELVO_SCREEN_SHOTS to a folder to keep the pictures
// (info_about.png, info_about_end.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/gameViews/ShotFixture.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/PopupWindows/info/InfoWindowController.h"
#include "gameViews/PopupWindows/info/InfoWindowView.h"
#include "gameViews/PopupWindows/info/ScrolableTextField.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo {
namespace {

using platform::json::Json;

// Near white: the core of the window's white text.
bool bright(std::uint32_t p) { return ((p >> 16) & 0xFF) >= 0xE0 && ((p >> 8) & 0xFF) >= 0xE0 && (p & 0xFF) >= 0xE0; }

class InfoWindowShotTest : public test::ShotFixture {
protected:
    // The lowest stage row inside the box that holds a bright pixel; -1 when none.
    int lowestBrightRow(const platform::render::Pixels& shot, const platform::display::Rectangle& box) {
        for (int y = int(box.y + box.height) - 1; y >= int(box.y); --y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                if (bright(shot.at(x, y))) return y;
        return -1;
    }
};

TEST_F(InfoWindowShotTest, TheFillerScrollsToItsLastLineAboveTheMargin) {
    screen->popupWindows()->createPopub(PopupWindowsController::INFO, Json{{"key", "about"}});
    auto window = std::dynamic_pointer_cast<InfoWindowController>(screen->popupWindows()->checkExist(PopupWindowsController::INFO));
    ASSERT_TRUE(window);
    auto view = window->infoView();
    frames(2);
    const auto top = shoot("info_about.png");
    const auto panel = view->panel()->getBounds(&director.stage());
    // At the top the text fills the panel down to its foot.
    EXPECT_GT(lowestBrightRow(top, panel), panel.y + panel.height - 40);

    view->panel()->verticalScrollPosition(view->panel()->maxVerticalScrollPosition());
    frames(2);
    const auto end = shoot("info_about_end.png");
    const int last = lowestBrightRow(end, panel);
    ASSERT_GT(last, 0);
    // The last line ends about 20 px above the panel's foot: the margin, and no more.
    const double gap = panel.y + panel.height - 1 - last;
    EXPECT_GE(gap, 20);
    EXPECT_LE(gap, 32);
    window->close();
}

}  // namespace
}  // namespace zelvo
