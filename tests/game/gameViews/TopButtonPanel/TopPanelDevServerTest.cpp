// The top panel against the stand-in game server on 127.0.0.1: a guest's talismans turn in the
// store button's carousel with their pictures from the resource base, a spin's daily first place
// shows the first-place medal, a pushed better daily place shows the badge for about five seconds,
// and the store button opens the amulet store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/SpinWindows.h"
#include "game/support/GameDevServerFixture.h"
#include "gameViews/GameModel.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/TopButtonPanel/StoreButton.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "gameViews/TopButtonPanel/TopButtonPanelView.h"
#include "gameViews/TopButtonPanel/ZelvoBoardButton.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationModel.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"
#include "platform/display/Image.h"
#include "platform/render/Pixels.h"
#include "ui/components/images/ExternalImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {
namespace {

const char* const kDevice = "top-panel-device-1";

class TopPanelDevServerTest : public test::GameDevServerFixture {
protected:
    void SetUp() override {
        GameDevServerFixture::SetUp();
        MainServerVars::scores().places(std::make_shared<Places>());
    }
    void TearDown() override {
        GameDevServerFixture::TearDown();
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::scores().places(std::make_shared<Places>());
    }
    std::string picture(int id) { return server.url("/res/amulets/amulet_" + std::to_string(id) + "_small.png"); }
    // Waits for real answers while the virtual clock moves on.
    bool settle(const std::function<bool()>& done, int limitMs = 10000) {
        for (int waited = 0; waited < limitMs; waited += 20) {
            if (rt.waitFor(done, 20)) return true;
            rt.advance(20);
        }
        return done();
    }
    TopButtonPanelView& panel() { return *screen->topButtonPanel()->panelView(); }
    void shoot(const std::string& name) {
        auto shot = painter.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
    }
};

TEST_F(TopPanelDevServerTest, TalismansTurnAMedalShowsAndAPushedPlaceShowsTheBadge) {
    Json talismans = Json::array();
    for (int id : {51, 52, 53}) talismans.push_back({{"id", id}, {"small_image", picture(id)}});
    server.control("POST", "game/record", Json{{"device_id", kDevice}, {"fields", {{"available_talismans", talismans}}}});
    screen->preInit();
    screen->initClass(&director.stage());
    const bool playerBefore = GameStorage::getInstance().playerStorage()->current() != nullptr;
    ASSERT_TRUE(login(kDevice).is_object());
    // On a fresh start the store button builds its carousel at the first player record; in this
    // process an earlier test's player may be current already (updated in place by the login):
    // then the talismans show at the next update, which the closing of any popup announces.
    if (playerBefore) GameStorage::getInstance().playerStorage()->current()->resources()->UpdateAvailableTalismans();
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 1; }, 10000)) << "the live channel";

    // The carousel: three pictures from the resource base, in list order, five seconds each.
    const auto& store = *panel().storeButton();
    ASSERT_EQ(store.pictures().size(), 3u);
    ASSERT_TRUE(settle([&] {
        for (const auto& p : store.pictures())
            if (!p->image()) return false;
        return true;
    })) << "the talismans' pictures";
    for (int id : {51, 52, 53}) EXPECT_EQ(server.requests("/res/amulets/amulet_" + std::to_string(id) + "_small.png").size(), 1u) << id;
    std::vector<std::string> shown;
    for (int ms = 0; ms < 16000; ms += 20) {
        rt.advance(20);
        if (store.carousel()->numChildren() != 1) continue;
        const auto* on = dynamic_cast<const ExternalImage*>(store.carousel()->getChildAt(0).get());
        if (on && (shown.empty() || shown.back() != on->externalUrl())) shown.push_back(on->externalUrl());
    }
    ASSERT_GE(shown.size(), 4u) << "three turns and more in 16 s";
    const std::vector<std::string> list = {picture(51), picture(52), picture(53)};
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const auto at = std::find(list.begin(), list.end(), shown[i]) - list.begin();
        EXPECT_EQ(shown[i + 1], list[static_cast<std::size_t>((at + 1) % 3)]) << "in list order and round again";
    }

    // A spin whose answer gives the first place of the day: a first-place medal beside the one of
    // the friends board (a guest without friends is first among them).
    const auto& scores = *panel().scoresButton();
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                                    {"positionByDay", 1}, {"positionByWeek", 60}, {"positionByAllTime", 50}}},
                        {"times", 1}});
    const auto model = screen->model();
    screen->startRotation(1);
    ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, 10000)) << "the answer";
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        test::pressThroughSpinWindows(*screen, director.stage());
        rt.advance(10);
    }
    ASSERT_FALSE(model->isBarrelLocked());
    EXPECT_EQ(MainServerVars::scores().places()->byDay(), 1);
    ASSERT_EQ(scores.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* medal = dynamic_cast<const platform::display::Image*>(scores.medals()->getChildAt(i).get());
        ASSERT_TRUE(medal);
        EXPECT_EQ(medal->texture(), MainTextureUI::textureByName(MainTextureUI::SCORE_1_LABEL));
    }
    EXPECT_EQ(scores.medals()->x(), 43);

    // A better daily place pushed over the live channel: the badge, gone about 5.2 s later.
    const auto badge = ChangeNotificationController::notification();
    ASSERT_TRUE(badge);
    ASSERT_FALSE(badge->view()->visible());
    server.control("POST", "live/emit",
                   Json{{"name", "position"}, {"args", Json::array({{{"positionByAllTime", 30}, {"positionByDay", 1}, {"positionByWeek", 4}}})}});
    ASSERT_TRUE(rt.waitFor([&] { return badge->view()->visible(); }, 10000)) << "the pushed place";
    EXPECT_TRUE(badge->view()->arrowTop()->visible());
    EXPECT_FALSE(badge->view()->arrowBotom()->visible());
    EXPECT_EQ(badge->view()->value()->text(), "1");
    EXPECT_EQ(MainServerVars::scores().places()->byWeekLy(), 4);
    rt.advance(1000);
    shoot("top_panel.png");
    rt.advance(4000);
    EXPECT_TRUE(badge->view()->visible());
    rt.advance(300);
    EXPECT_FALSE(badge->view()->visible()) << "faded out";

    // The store button opens the amulet store.
    test::tapOn(director.stage(), *panel().storeButton());
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::STORES));
}

}  // namespace
}  // namespace zelvo
