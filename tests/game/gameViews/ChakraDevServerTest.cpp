// The chakras against the stand-in game server on 127.0.0.1: a guest whose record holds chakras 1
// and 2 and works towards 3, with a daily bonus that carries the horoscope, reaches chakra 3 in a
// spin; the chakra commands go out in the order the panel queues them, the state follows the
// server, the chakras' share posts load their pictures and the profile strip draws each opened
// chakra once. Two bonus-wheel wins register their own share posts. The drums run on the virtual
// clock; answers and pictures come over HTTP. Set ZELVO_SCREEN_SHOTS to a folder to keep the
// pictures of the strip (chakras_before.png, chakras_after.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SpinWindows.h"
#include "game/support/GameDevServerFixture.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasController.h"
#include "gameViews/ChakraPanel/AlradyOpen/ChakraImage.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"
#include "gameViews/ChakraPanel/NextChackra/TintChackraController.h"
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoints.h"
#include "gameViews/ChakraPanel/popups/BaseChakraPopup.h"
#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraView.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/FreeSpinsChakraItem.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/chakra/ChakraVO.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackras.h"
#include "platform/display/Director.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DisplayRenderer.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "support/DevServer.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/DailyBonusVO.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/globals/user/Player.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;

const char* const kDevice = "chakra-device-1";

std::vector<std::int32_t> ids(const std::optional<Player::ChakraList>& chakras) {
    std::vector<std::int32_t> out;
    for (const auto& c : chakras.value_or(Player::ChakraList{})) out.push_back(c->id());
    return out;
}

class ChakraDevServerTest : public test::GameDevServerFixture {
protected:
    void SetUp() override {
        GameDevServerFixture::SetUp();
        MainServerVars::user().allChackras(std::nullopt);
        // A login updates the current player in place: the chakras an earlier test opened would
        // stay in his list, and reaching one of them again would add nothing to the strip.
        GameStorage::getInstance().playerStorage()->forgetCurrent();
    }
    void TearDown() override {
        GameDevServerFixture::TearDown();
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::zelvoReel(nullptr);
        MainServerVars::user().chakraId(0);
        MainServerVars::user().zelvo(0);
    }

    Json login() { return GameDevServerFixture::login(kDevice); }

    // A spin with a forced answer, run to its end on the virtual clock, and the commands it
    // queued answered.
    void spin(const Json& forced) {
        server.control("POST", "game/vadar", Json{{"answer", forced}, {"times", 1}});
        const auto model = screen->model();
        ASSERT_FALSE(model->isBarrelLocked());
        screen->startRotation(1);
        ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, 10000)) << "the answer";
        for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
            test::pressThroughSpinWindows(*screen, director.stage());
            rt.advance(10);
        }
        ASSERT_FALSE(model->isBarrelLocked()) << "the spin did not end";
        ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000)) << "the commands";
    }

    // The chakra paths the server was asked for, in order, with the query of each.
    std::vector<std::string> chakraPaths() {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r["path"].get<std::string>().rfind("/chakras", 0) == 0) out.push_back(r["path"].get<std::string>());
        return out;
    }

    // The ids of the chakras the profile strip shows, in order, once their pictures are drawn.
    std::vector<std::int32_t> strip() {
        std::vector<std::int32_t> out;
        for (const auto& icon : screen->userProfile()->userInfo()->chackras()->icons()) out.push_back(icon->id());
        return out;
    }
    bool stripLoaded() {
        for (const auto& icon : screen->userProfile()->userInfo()->chackras()->icons())
            if (!icon->picture()->image()) return false;
        return true;
    }
    // Waits for real answers while the virtual clock moves on (the texture cache batches its
    // loads on a timer).
    bool settle(const std::function<bool()>& done, int limitMs = 10000) {
        for (int waited = 0; waited < limitMs; waited += 20) {
            if (rt.waitFor(done, 20)) return true;
            rt.advance(20);
        }
        return done();
    }
    void shoot(const std::string& name) {
        rt.advance(50);
        auto shot = painter.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
    }
};

TEST_F(ChakraDevServerTest, AGuestReachesChakraThreeInASpinAndTheStateFollowsTheServer) {
    // 250 points: chakras 1 and 2 opened, 3 (at 300) worked towards; a daily bonus at login.
    server.control("POST", "game/points", Json{{"device_id", kDevice}, {"zelvo", 250}});
    server.control("POST", "game/bonus", Json{{"kind", "daily"}, {"fields", {{"_LABEL_TOTAL", "Sum"}}}});
    ReadFlashVars launch;  // the built-in API base: the screen's first command goes to this server
    screen->preInit();
    screen->initClass(&director.stage());
    const Json user = login();
    ASSERT_TRUE(user.is_object());
    ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000));
    EXPECT_EQ(chakraPaths(), std::vector<std::string>{"/chakras"}) << "once, when the screen is built";
    EXPECT_EQ(ids(MainServerVars::user().allChackras()), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2}));
    ASSERT_TRUE(MainServerVars::user().next_chakra());
    EXPECT_EQ(MainServerVars::user().next_chakra()->id(), 3);
    EXPECT_EQ(MainServerVars::user().next_chakra()->lackingAmountOfZelvo(), 50);

    // The start bonus is the server's daily bonus, horoscope and all.
    const auto bonus = std::dynamic_pointer_cast<DailyBonusVO>(MainServerVars::start_bonus());
    ASSERT_TRUE(bonus);
    const Json& sent = user["bonus"];
    EXPECT_EQ(bonus->total(), sent["total"].get<int>());
    EXPECT_EQ(bonus->daily(), sent["daily"].get<int>());
    EXPECT_EQ(bonus->day_in_row(), sent["day_in_row"].get<int>());
    EXPECT_EQ(bonus->friends_amount(), 2);
    EXPECT_EQ(bonus->friendsInfo().size(), 2u);
    EXPECT_TRUE(bonus->isHoroscopeExist());
    EXPECT_EQ(bonus->zodiac_title(), sent["zodiac_title"]);
    EXPECT_EQ(bonus->firstRowLabel(), "Horoscope bonus");
    EXPECT_EQ(bonus->_LABEL_TOTAL, "Sum");
    ASSERT_TRUE(bonus->x5_package());
    EXPECT_EQ(bonus->x5_package()->id(), sent["x5_package"]["id"].get<int>());

    ASSERT_TRUE(settle([&] { return strip().size() == 2 && stripLoaded(); }))
        << "the strip's pictures: " << ::testing::PrintToString(strip());
    EXPECT_EQ(strip(), (std::vector<std::int32_t>{1, 2}));
    shoot("chakras_before.png");

    // A spin reaches 300 points: chakra 3.
    spin(Json{{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
              {"totalZelvo", 300}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(chakraPaths(), (std::vector<std::string>{"/chakras", "/chakras/3", "/chakras/current", "/chakras/opened-chakras"}));
    const Json byId = server.requests("/chakras/3");
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_NE(byId[0]["rawQuery"].get<std::string>().find("chakra_id=3"), std::string::npos);
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "live/events?name=chakra_open").size() >= 1; }, 5000));
    const Json notices = server.control("GET", "live/events?name=chakra_open");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(*platform::json::parse(notices[0]["args"][0].get<std::string>()), (Json{{"chakra_id", 3}}));

    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_TRUE(MainServerVars::user().next_chakra());
    EXPECT_EQ(MainServerVars::user().next_chakra()->id(), 4);
    EXPECT_EQ(ids(MainServerVars::user().allChackras()), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(screen->popupWindows()->popupOpen()) << "no error window";

    // Each chakra's share post loaded its picture once.
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        const auto post = SharingObjectManager::getInstance().getSharingObject("chackra_" + std::to_string(id));
        ASSERT_TRUE(post);
        EXPECT_TRUE(rt.waitFor([&] { return post->isLoaded(); }, 5000));
        // Chakra 3's picture is also asked for by the new-chakra window (unless it went first).
        const auto loads = server.requests("/res/chakras/chakra_" + std::to_string(id) + "_full.png").size();
        if (id == 3) {
            EXPECT_GE(loads, 1u);
        } else {
            EXPECT_EQ(loads, 1u);
        }
    }

    ASSERT_TRUE(settle([&] { return strip().size() == 3 && stripLoaded(); })) << "the strip's pictures";
    EXPECT_EQ(strip(), (std::vector<std::int32_t>{1, 2, 3}));
    shoot("chakras_after.png");

    // Two bonus-wheel wins: each registers its own "zelvo_wheel" post, naming that win.
    const Json window = {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 10, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}}};
    Json first = window;
    first["zelvoReal"] = {{"firstReal", 2}, {"secondReal", 11}, {"author", "a"}, {"quote", "q"}};
    spin(first);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const auto firstPost = SharingObjectManager::getInstance().getSharingObject(ZelvoReel::SHARING_OBJECT_ID);
    ASSERT_TRUE(firstPost);
    EXPECT_EQ(firstPost->title(), "I won 13 Zelvo points on the bonus wheel");
    EXPECT_EQ(MainServerVars::zelvoReel()->sharing_object(), firstPost);
    Json second = window;
    second["zelvoReal"] = {{"firstReal", 3}, {"secondReal", 16}, {"author", "a"}, {"quote", "q"}};
    spin(second);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const auto secondPost = SharingObjectManager::getInstance().getSharingObject(ZelvoReel::SHARING_OBJECT_ID);
    ASSERT_TRUE(secondPost);
    EXPECT_NE(secondPost, firstPost);
    EXPECT_EQ(secondPost->title(), "I won 19 Zelvo points on the bonus wheel");
    EXPECT_EQ(firstPost->title(), "I won 13 Zelvo points on the bonus wheel");
    EXPECT_TRUE(rt.waitFor([&] { return secondPost->isLoaded(); }, 5000));
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(ChakraDevServerTest, AWindowThatReachesTheNextChakraOpensTheNewChakraWindowAndTheColumnTakesIt) {
    // 295 points: chakras 1 and 2 opened, 3 (at 300) five points away.
    server.control("POST", "game/points", Json{{"device_id", kDevice}, {"zelvo", 295}});
    ReadFlashVars launch;
    screen->preInit();
    screen->initClass(&director.stage());
    ASSERT_TRUE(login().is_object());
    ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000));
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 1; }, 10000))
        << "the live channel, which carries the notice of the chakra opened";
    const auto panel = screen->chakraPanel();
    const auto& ring = *panel->nextChackra()->points();
    const auto lit = [&] {
        int n = 0;
        for (const auto& p : ring.mPoints()) n += p->getState() != ZelvoPoint::NOT_ACTIVE ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(panel->nextChackra()->button()->chackraInfo());
    EXPECT_EQ(panel->nextChackra()->button()->chackraInfo()->id(), 3);
    rt.advance(3000);
    EXPECT_EQ(lit(), 23) << "295 of 300";

    // The spin wins 10 points and reaches chakra 3.
    int stops = 0;
    screen->model()->addEventListener(GameModel::BARREL_STOPPED, [&] { ++stops; });
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                                    {"totalZelvo", 305}, {"totalWinningZelvo", 10}}},
                        {"times", 1}});
    const std::size_t requestsBefore = chakraPaths().size();
    screen->startRotation(1);
    std::shared_ptr<CongratulationsNewChakraController> window;
    for (int ms = 0; ms < 30000 && !window; ms += 10) {
        rt.advance(10);
        window = test::openNewChakra(*screen);
    }
    ASSERT_TRUE(window) << "the new-chakra window opens at the spin's end";
    const auto view = window->windowView();
    if (!view->hasContent()) {
        EXPECT_EQ(lit(), 0) << "the ring empties";
    }
    ASSERT_TRUE(rt.waitFor([&] { return view->hasContent(); }, 10000)) << "the chakra's record";
    EXPECT_EQ(view->nameText()->text(), "Solar");
    EXPECT_EQ(view->picture()->externalUrl(), server.url("/res/chakras/chakra_3_full.png"));
    EXPECT_EQ(view->freeSpins()->second()->text(), "2 FREE SPINS, ");
    EXPECT_TRUE(screen->model()->isBarrelLocked());
    EXPECT_EQ(stops, 0);
    ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000));
    const auto paths = chakraPaths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<long>(requestsBefore), paths.end()),
              (std::vector<std::string>{"/chakras/3", "/chakras/current", "/chakras/opened-chakras"}));
    const Json byId = server.requests("/chakras/3");
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_NE(byId[0]["rawQuery"].get<std::string>().find("chakra_id=3"), std::string::npos);
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "live/events?name=chakra_open").size() >= 1; }, 5000));
    const Json notices = server.control("GET", "live/events?name=chakra_open");
    EXPECT_EQ(*platform::json::parse(notices[0]["args"][0].get<std::string>()), (Json{{"chakra_id", 3}}));

    test::tapOn(director.stage(), *view->okButton());
    for (int ms = 0; ms < 5000 && screen->model()->isBarrelLocked(); ms += 10) rt.advance(10);
    EXPECT_FALSE(screen->model()->isBarrelLocked());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(test::openNewChakra(*screen), nullptr);
    rt.advance(3000);
    EXPECT_EQ(lit(), 17) << "305 of 600";
    EXPECT_EQ(panel->nextChackra()->button()->chackraInfo()->id(), 4);

    // The opened column shows chakra 3 first; a tap on it opens its info popup.
    const auto entries = panel->opened()->model()->icons();
    ASSERT_EQ(entries.size(), 3u);
    const auto& top = entries.back();
    EXPECT_EQ(top->id(), 3);
    EXPECT_EQ(top->y(), 0);
    ASSERT_TRUE(settle([&] { return top->picture()->image() != nullptr; })) << "the entry's picture";
    test::tapOn(director.stage(), *top->picture());
    ASSERT_TRUE(panel->popups()->chakraPopup());
    EXPECT_EQ(panel->popups()->chakraPopup()->chakra()->id(), 3);
    EXPECT_EQ(panel->popups()->chakraPopup()->descriptionText()->text(), "Solar chakra");

    // A spin that wins points without a new chakra lights the ring further and ends at once.
    spin(Json{{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
              {"totalZelvo", 400}, {"totalWinningZelvo", 95}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(test::openNewChakra(*screen), nullptr);
    rt.advance(3000);
    EXPECT_EQ(lit(), 19) << "400 of 600";
}

}  // namespace
}  // namespace zelvo
