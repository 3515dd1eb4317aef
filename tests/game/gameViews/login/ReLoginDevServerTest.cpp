// The client against the stand-in game server on 127.0.0.1, on the real clock: a guest goes
// through the start-up to the game screen; "Try again" on the server-error window logs in again
// and the profile then shows the balances the server holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/VLoginComponent.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "platform/display/Director.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "ui/components/buttons/cButton.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;
using testsupport::waitUntil;

// The members build a real-clock runtime, an HTTP client and a director, and the test body creates
// the client in `app`. The client writes to state reached through statics (transport, live socket,
// asset instance, WELCOME command, stage size), so SetUp clears part of it and TearDown puts it
// back for the tests that follow.
class ReLoginDevServerTest : public ::testing::Test {
protected:
    static constexpr const char* DEVICE_ID = "relogin-device-1";

    // The server is shared by the tests of this binary, so its state is reset first; the test
    // below counts login requests from zero. install() hands back the transport it replaces, which
    // TearDown needs.
    void SetUp() override {
        server.reset();
        previousTransport_ = HttpTransport::install(nullptr);
        SoketConnect::socket(nullptr);
        GameAssets::dropInstance();
    }
    // The order matters: the client leaves the display first, then the socket goes, then the
    // command queue drains, all while `rt` still lives, as members are destroyed only after
    // TearDown.
    void TearDown() override {
        if (app) {
            // A start-up that failed its wait may have no scene yet, hence the check.
            if (app->scene()) app->scene()->removeFromParent(true);
            app->removeFromParent(true);
            app.reset();
        }
        SoketConnect::socket(nullptr);  // before the runtime goes
        // An EXPECT and not an ASSERT: on a timeout the restoring lines below still run.
        EXPECT_TRUE(waitUntil(rt, [] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs, "an empty command queue"));
        CommandsManager::getInstance().unregister(CommandsChainEnums::WELCOME);
        KeyboardController::sWriteChat = false;
        SoketIoClient::isEnable(true);
        HttpTransport::install(previousTransport_);
        GameAssets::dropInstance();
        saved_.restore();
        InterfaceVars::STAGE_WIDTH = savedWidth_;
        InterfaceVars::STAGE_HEIGHT = savedHeight_;
    }

    // Each call asks the server anew, so a returned record is a snapshot. A null Json means that
    // no player has this device id, which is why the test checks is_object() before it reads a
    // balance.
    Json player() {
        const Json all = server.control("GET", "game/players");
        for (const auto& p : all["players"])
            if (p["device_id"] == DEVICE_ID) return p;
        return nullptr;
    }
    // The recorded form is an array of [name, value] pairs, so `k` is only the index and `v` the
    // pair. "<absent>" keeps a field that was not sent apart from one sent empty.
    static std::string formValue(const Json& request, const std::string& key) {
        for (const auto& [k, v] : request["form"].items())
            if (v[0] == key) return v[1].get<std::string>();
        return "<absent>";
    }

    DevServer& server = DevServer::shared();
    // Declared before `http` and `director`, which hold on to it, and therefore destroyed after
    // them.
    Runtime rt{ClockKind::Real};
    platform::net::HttpClient http{rt};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<Zelvo> app;

private:
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
    // Read while the fixture is constructed, before the test body creates the client.
    int savedWidth_ = InterfaceVars::STAGE_WIDTH;
    int savedHeight_ = InterfaceVars::STAGE_HEIGHT;
};

TEST_F(ReLoginDevServerTest, TryAgainLogsInAgainAndTheProfileShowsTheServersBalances) {
    ZelvoSettings settings;
    settings.apiBase = server.url("/");
    settings.liveHost = "127.0.0.1";
    settings.livePort = server.port();
    // The device id ties the test together: player() finds the record by it and the second login
    // must send it again.
    settings.devices = Json{{"device", {{"description", "Linux x86_64"}, {"uniqueId", DEVICE_ID}}}};
    app = Zelvo::create(director, settings);
    ASSERT_TRUE(waitUntil(rt, [&] { return app->scene() && !app->mBackMovie()->parent(); }, 30000, "the end of start-up"));
    auto screen = GameMain::main();
    ASSERT_TRUE(screen->userProfile() && screen->userProfile()->silver());
    const auto& shownSilver = screen->userProfile()->silver()->view()->valueLabel();

    // The server credited the welcome bonus at once; the profile shows the record's balance.
    const Json before = player();
    ASSERT_TRUE(before.is_object());
    const std::string serverSilver = std::to_string(before["silver"].get<int>());
    // The two must differ here, or the wait for the server's silver further down would succeed at
    // once and prove nothing.
    EXPECT_NE(shownSilver->text(), serverSilver);

    auto popup = screen->popupWindows()->createPopub(PopupWindowsController::ERROR_POPUP,
                                                     Json{{"message", "Oops!<br>Something<br>went wrong."}});
    // Calls the button's handler directly, with no tap. The reference cast throws if the popup has
    // another kind of view, which fails the test.
    dynamic_cast<ServerErrorView&>(*popup->view()).button()->buttonClick()();
    EXPECT_EQ(screen->loginComponent()->state(), CLoginComponent::LOADING_STATE);
    // The first of the two logins is the start-up's own, so index 1 is the one the button caused.
    ASSERT_TRUE(waitUntil(rt, [&] { return server.requests("/users/login").size() == 2; }, testsupport::kEventDeadlineMs, "the re-login"));
    const Json again = server.requests("/users/login")[1];
    EXPECT_EQ(formValue(again, "device_id"), DEVICE_ID);
    EXPECT_EQ(formValue(again, "fb_token"), "") << "a guest's token";
    ASSERT_TRUE(waitUntil(rt, [&] { return shownSilver->text() == serverSilver; }, testsupport::kEventDeadlineMs, "the server's silver"));
    EXPECT_FALSE(screen->loginComponent()->view()->current()) << "the loading screen is gone";
    EXPECT_TRUE(SoketIoClient::isEnable());
    // Two logins on one record: the guest came back as the same player and not as a new one.
    EXPECT_EQ(player()["logins"], 2);
}

}  // namespace
}  // namespace zelvo
