// The popups that close a purchase drawn headless over the game screen, with the generated art:
// the purchase congratulation with the package's name, the x5 and spins congratulations, and the
// payment error window with its message on two lines. Set ZELVO_SCREEN_SHOTS to a folder to keep
// the pictures (buy_congratulation.png, buy_x5_congratulation.png, buy_spins_congratulation.png,
// payment_error.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/ShotFixture.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "platform/render/DisplayRenderer.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {
namespace {

using platform::json::Json;

// Near white: the core of the windows' white texts.
bool bright(std::uint32_t p) { return ((p >> 16) & 0xFF) >= 0xE0 && ((p >> 8) & 0xFF) >= 0xE0 && (p & 0xFF) >= 0xE0; }

class PurchasePopupsShotTest : public test::ShotFixture {
protected:
    // The window's top-left corner on the stage: 317 by 342, centred by the popup base.
    static constexpr int LEFT = (1100 - 317) / 2 + 8;
    static constexpr int TOP = (724 - 342) / 2 + 8;

    // The bright pixels of the picture inside a display object's box on the stage.
    int brightIn(const platform::render::Pixels& shot, const platform::display::DisplayObject& object) {
        const auto box = object.getBounds(&director.stage());
        int count = 0;
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x) count += bright(shot.at(x, y)) ? 1 : 0;
        return count;
    }
    // The lines of bright text inside the box: runs of rows holding bright pixels, apart by at
    // least `gap` rows without any.
    int brightLines(const platform::render::Pixels& shot, const platform::display::DisplayObject& object, int gap) {
        const auto box = object.getBounds(&director.stage());
        int lines = 0, empty = gap;
        for (int y = int(box.y); y < int(box.y + box.height); ++y) {
            bool any = false;
            for (int x = int(box.x); x < int(box.x + box.width) && !any; ++x) any = bright(shot.at(x, y));
            if (any && empty >= gap) ++lines;
            empty = any ? 0 : empty + 1;
        }
        return lines;
    }

};

std::shared_ptr<StorePackage> bought(const std::string& name, int count) {
    return std::make_shared<StorePackage>(
        Json{{"id", 402}, {"name", name}, {"items", Json::array({Json{{"id", 1}, {"entity_name", "silver"}, {"count", count}}})}});
}

TEST_F(PurchasePopupsShotTest, TheThreeCongratulationsOverTheGameScreen) {
    const auto plain = shoot("buy_plain.png");
    struct Shot {
        const PopupKind& kind;
        std::shared_ptr<StorePackage> package;
        const char* file;
    };
    const std::vector<Shot> shots = {
        {PopupWindowsController::BUY_CONGRATULATION, bought("Silver 5000", 5000), "buy_congratulation.png"},
        {PopupWindowsController::BUY_X5_CONGRATULATION, bought("Five-fold bonus", 2500), "buy_x5_congratulation.png"},
        {PopupWindowsController::BUY_SPINS_CONGRATULATION, bought("Free spins", 5), "buy_spins_congratulation.png"},
    };
    const auto popups = screen->popupWindows();
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        auto popup = std::dynamic_pointer_cast<BuyCongratulationController>(popups->createPopub(s.kind, s.package));
        ASSERT_TRUE(popup);
        frames(24);  // the dim has faded in
        const auto shot = shoot(s.file);
        // Outside the window the screen is darker under the dim; inside, the window's own picture.
        EXPECT_NE(shot.at(LEFT + 150, TOP + 170) & 0xFFFFFF, plain.at(LEFT + 150, TOP + 170) & 0xFFFFFF);
        EXPECT_LT(shot.at(150, 600) & 0xFF, (plain.at(150, 600) & 0xFF) + 1);
        // Each info text is drawn in white where it stands.
        for (const auto& text : popup->info()) EXPECT_GT(brightIn(shot, *text), 40) << text->text();
        popups->dellPopub(popup);
        frames(24);
    }
}

TEST_F(PurchasePopupsShotTest, ThePaymentErrorWithItsMessageOnTwoLines) {
    auto popup = screen->popupWindows()->createPopub(PopupKind::of<PaymentsErrorController>(),
                                                     Json{{"message", "Cannot complete<br>your request."}});
    frames(24);
    const auto shot = shoot("payment_error.png");
    const auto& message = dynamic_cast<ServerErrorView&>(*popup->view()).description();
    EXPECT_EQ(brightLines(shot, *message, 3), 2);
}

}  // namespace
}  // namespace zelvo
