// The game screen against the stand-in game server on 127.0.0.1, on the real clock: after a guest
// login the profile shows the server's silver and points, and a command the server answers with
// an error brings up the error window with its message on three lines.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/assets/DynamicAssets.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/images/TouchImage.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "platform/display/Director.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;
using testsupport::waitUntil;

// Joins the real screen, HTTP client and director to the development server on one real-clock
// runtime. Server address, transport and stage size are global, so SetUp() replaces them and
// TearDown() puts the earlier ones back for the tests that follow.
class GameScreenDevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server is shared between tests. Without the reset, rules and recorded requests of an
        // earlier test would remain, and exact counts such as one request to /logs would not hold.
        server.reset();
        // install() hands back the transport it replaces, which is kept so that TearDown() can
        // reinstall it.
        previousTransport_ = HttpTransport::install(nullptr);
        ReadFlashVars::builtInServerPath(server.url("/"));
        SoketConnect::socket(nullptr);
        InterfaceVars::STAGE_WIDTH = 1100;
        InterfaceVars::STAGE_HEIGHT = 724;
    }
    void TearDown() override {
        // The order matters: the screen goes first, then the socket, then the command queue is run
        // empty while the runtime still turns. The old transport returns only after that, so no
        // command of this test is sent through it.
        screen->dispose();
        SoketConnect::socket(nullptr);  // before the runtime goes
        EXPECT_TRUE(waitUntil(rt, [] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs, "an empty command queue"));
        HttpTransport::install(previousTransport_);
        saved_.restore();
        InterfaceVars::STAGE_WIDTH = savedWidth_;
        InterfaceVars::STAGE_HEIGHT = savedHeight_;
    }

    // Sends a preset request and waits for it to end: the answer, or none with `failure` set.
    std::optional<Json> ask(const RequestPreset& preset, const Json& params, std::optional<Json>* failure = nullptr) {
        std::optional<Json> answer;
        bool failed = false;
        auto request = ServerFactory::getInstance().createByPreset(preset);
        for (const auto& [key, value] : params.items()) request->addParam(key, value);
        // The callbacks run while waitUntil() below turns the runtime. They write into this call's
        // locals, and either of them ends the wait.
        request->setOnSuccess([&](const ResponseEnvelope& envelope) { answer = envelope.record(); })
            .setOnFail([&](const Json& error) {
                failed = true;
                if (failure) *failure = error;
            })
            .start();
        // If neither callback comes before the deadline, the expectation fails and the caller gets
        // an empty answer, just as after a failed request.
        EXPECT_TRUE(waitUntil(rt, [&] { return answer || failed; }, testsupport::kEventDeadlineMs, "the request's end"));
        return answer;
    }

    DevServer& server = DevServer::shared();
    // Declared before the client and the director, which are built on it. Members are destroyed in
    // reverse order, so the runtime outlives both, and the screen, declared after them, goes
    // before them.
    Runtime rt{ClockKind::Real};
    platform::net::HttpClient http{rt};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();

private:
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
    // Member initialisers run before SetUp(), so these two hold the size from before it is set to
    // 1100 by 724.
    int savedWidth_ = InterfaceVars::STAGE_WIDTH;
    int savedHeight_ = InterfaceVars::STAGE_HEIGHT;
};

TEST_F(GameScreenDevServerTest, TheProfileShowsTheServersBalancesAndAFailureShowsTheErrorWindow) {
    director.stage().addChild(screen);
    screen->preInit();
    screen->initClass();

    ReadFlashVars reader;
    const auto environment = ask(PresetEnums::GET_ENV, Json::object());
    ASSERT_TRUE(environment);
    reader.parse((*environment)["data"]);
    const auto login = ask(PresetEnums::USER_LOGIN, {{"platform", "android"},
                                                     {"about_device", "{}"},
                                                     {"device_id", "screen-device-1"},
                                                     {"push_token", "screen-device-1"}});
    ASSERT_TRUE(login);
    // A reference into the login answer, not a copy, so it is valid as long as login is.
    const Json& user = (*login)["data"]["user"];
    ASSERT_TRUE(user.is_object());
    reader.parse((*login)["data"]["flash_vars"]);
    // The screen was built before the login, so the labels checked next show that finished panels
    // take over a record that arrives later.
    ResponseUsers().parseResponse(user);

    const auto profile = screen->userProfile();
    // The expected text comes from the server's own answer and not from fixed numbers, so the
    // check holds whatever balance the server gives a new guest.
    EXPECT_EQ(profile->silver()->view()->valueLabel()->text(), std::to_string(user["silver"].get<int>()));
    EXPECT_EQ(profile->zelvo()->view()->valueLabel()->text(), std::to_string(user["zelvo"].get<int>()));
    EXPECT_EQ(profile->zelvo()->zelvoValue(), user["zelvo"].get<int>());

    // A command the server answers with an error: the command route opens the error window.
    server.addRule({{"path", "/chakras"}, {"action", "answer"}, {"status", 500},
                    {"body", {{"error", 500}, {"message", "Internal error"}}}});
    // Sent as a command and not through ask(), whose own failure callback would take the error.
    // Here the route itself has to open the window.
    ServerRequest().newRequest(ServerRequest::CHAKRAS, Json::object());
    ASSERT_TRUE(waitUntil(rt, [&] { return screen->popupWindows()->popupOpen(); }, testsupport::kEventDeadlineMs, "the error window"));
    const auto popup = screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP);
    ASSERT_TRUE(popup);
    // The cast to a reference throws when the window has another kind of view, and that fails the
    // test.
    const auto& view = dynamic_cast<ServerErrorView&>(*popup->view());
    EXPECT_EQ(view.description()->text(), "Oops!<br>Something<br>went wrong.");
    // Two line breaks make three lines. The count comes from the native field, so it would also
    // rise if one of the lines were too long and wrapped.
    EXPECT_EQ(view.description()->nativeField().numLines(), 3);
    // The failure was logged to the server too.
    const auto idle = [] { return HTTPConnect::connect().queued() == 0; };
    // The log goes through the same queue, so an empty queue means it has left and the server's
    // list can be counted.
    ASSERT_TRUE(waitUntil(rt, idle, testsupport::kEventDeadlineMs, "the log sent"));
    const Json logs = server.requests("/logs");
    ASSERT_EQ(logs.size(), 1u);
    // The form is recorded as name and value pairs, so the pair is looked for as text in the dump,
    // wherever it stands among the fields.
    EXPECT_NE(logs[0]["form"].dump().find(R"(["category","SERVER"])"), std::string::npos) << logs[0]["form"].dump();

    // The player-record command that cannot reach the server opens nothing more: the window stays.
    server.addRule({{"path", "/users"}, {"action", "drop"}});
    HTTPConnect::connect().Request(HTTPConnect::USERS, "users");
    ASSERT_TRUE(waitUntil(rt, [&] { return server.requests("/logs").size() == 2 && idle(); }, testsupport::kEventDeadlineMs, "the second log"));
    // Compares with the popup found earlier: the same window object must still be open, not a new
    // one in its place.
    EXPECT_EQ(screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP), popup);
}

// A guest whose record wears an amulet: the profile's big avatar shows its badge from the server's
// art, and a pointer tap on the badge opens the amulet store at that amulet.
TEST_F(GameScreenDevServerTest, ATapOnTheProfilesBadgeOpensTheStoreAtTheWornAmulet) {
    platform::media::ImageDecoder decoder{rt, 1};
    platform::media::StandardFetcher fetcher{rt, &http};
    DynamicAssets::dropInstance();  // a texture cache of this test's fetcher and decoder
    const std::string device = "screen-device-badge";
    // The amulet is written into the record before the login, under the same device id, so the
    // login answer already carries it.
    server.control("POST", "game/record", {{"device_id", device},
                                           {"fields", {{"amulet", {{"id", 7}, {"type_amulet", 1},
                                                                   {"middle_image", server.url("/res/amulets/amulet_7_middle.png")}}}}}});
    ReadFlashVars reader;
    const auto login = ask(PresetEnums::USER_LOGIN, {{"platform", "android"}, {"about_device", "{}"}, {"device_id", device}, {"push_token", device}});
    ASSERT_TRUE(login);
    reader.parse((*login)["data"]["flash_vars"]);
    ResponseUsers().parseResponse((*login)["data"]["user"]);
    // The screen is built for the player now logged in (an earlier test's player is gone).
    director.stage().addChild(screen);
    screen->preInit();
    screen->initClass();

    const auto avatar = screen->userProfile()->userInfo()->avatar();
    ASSERT_TRUE(avatar);
    const auto badge = avatar->amuletComponent();
    ASSERT_TRUE(badge);
    // The picture has to be fetched from the server and decoded first, so the image stays null for
    // a while after the badge exists.
    ASSERT_TRUE(waitUntil(rt, [&] { return badge->imageAmulet()->externalImage()->image() != nullptr; }, testsupport::kEventDeadlineMs,
                          "the badge's picture"));
    EXPECT_EQ(server.requests("/res/amulets/amulet_7_middle.png").size(), 1u);
    // The bounds are taken in the stage's coordinates, so the middle of the box can be given
    // directly to the stage's pointer calls.
    const auto box = badge->getBounds(&director.stage());
    EXPECT_EQ(box.width, 38);
    // Pressed and released at the same point, which makes it a tap and not a drag.
    director.stage().pointerDown(box.x + box.width / 2, box.y + box.height / 2);
    director.stage().pointerUp(box.x + box.width / 2, box.y + box.height / 2);
    const auto store = screen->popupWindows()->checkExist(PopupWindowsController::STORES);
    ASSERT_TRUE(store);
    const auto model = std::dynamic_pointer_cast<BaseWindowModel>(store->model());
    ASSERT_TRUE(model);
    const auto data = model->getViewDataObject();
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // content stops the test here and the cast by value below cannot throw.
    ASSERT_TRUE(std::any_cast<Json>(&data));
    // The 7 is the amulet id put into the record above; it has come through login, profile and tap
    // to the store.
    EXPECT_EQ(std::any_cast<Json>(data), (Json{{"clickAmuletId", 7}}));
    // The fetcher and the decoder are locals that end with this body, before TearDown() runs. The
    // screen and the texture cache are therefore let go while both still exist, and TearDown()
    // then disposes of the screen a second time.
    screen->dispose();
    DynamicAssets::dropInstance();
}

}  // namespace
}  // namespace zelvo
