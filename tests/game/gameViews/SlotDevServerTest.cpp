// Fifty spins of the whole machine against the stand-in game server on 127.0.0.1: a guest login,
// then spins with forced answers (plain, win lines, scatters, storm, the bonus symbol) and
// failing requests. The drums and the presentation run on the virtual clock; the answers come
// over HTTP. Every spin ends with one "barrel_stoped", the balances are the server's and the
// drums rest on the server's window, as the model holds it and as the pictures at the result
// cells show it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SpinWindows.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusInfoBlock.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakra.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakras.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowView.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsController.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsView.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "storage/amulet/IAmulet.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButtonWithTwoRows.h"
#include "ui/components/buttons/cButton.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectView.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "gameViews/footer/Footer.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Director.h"
#include "platform/net/HttpClient.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "support/DevServer.h"
#include "support/GoodZelvoAward.h"
#include "utils/GameEnums.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/ChipsArays.h"
#include "utils/globals/user/Player.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;

// Each test gets its own virtual clock, director, app and game screen, but the server and the
// static game state are shared by the whole process, so SetUp resets the one and TearDown clears
// the other. A test usually logs in, forces an answer through the server's control calls, starts a
// spin, waits for the answer with `waitFor` and then moves the drums with `rt.advance`.
class SlotDevServerTest : public ::testing::Test {
protected:
    // The shipped pictures, so that the drums draw what a player sees.
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    // The order matters: the server forgets the last test's rules first, then the launch path is
    // pointed at it, and only then are the app and the screen built. The listener goes on last,
    // since it needs the screen's model.
    void SetUp() override {
        server.reset();
        server.control("POST", "live/reset");
        // The stand-in hands a spin's balance notice back to its sender, whose handler sets the
        // points balance to that spin's; here the spins follow one another on the virtual clock,
        // faster than such an echo comes on the real one, and a late echo would set the balance
        // back under a later spin. The balances are the server's answers' here.
        server.control("POST", "game/notice-echo", Json{{"back", false}});
        // `install` hands back the transport that stood before. It is kept so that TearDown can
        // put it back for the tests that follow in the same process.
        previousTransport_ = HttpTransport::install(nullptr);
        ReadFlashVars::builtInServerPath(server.url("/"));
        SoketConnect::socket(nullptr);
        app.platform("android");
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        screen->preInit();
        screen->initClass(&director.stage());
        // Every end of a spin raises the count, so a test that compares it before and after sees
        // both a spin that never ended and one that ended twice.
        screen->model()->addEventListener(GameModel::BARREL_STOPPED, [this] { ++stops; });
    }
    // The request queue is drained before the old transport returns, so that this test's requests
    // finish over the transport they were made for. The drum window, win lines, storm flag and
    // rotation are static and would otherwise show up in the next test.
    void TearDown() override {
        SoketConnect::socket(nullptr);
        rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs);
        HttpTransport::install(previousTransport_);
        saved_.restore();
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::storm(false);
        MainServerVars::barrelRotation(std::nan(""));
    }

    // Sends one preset request and waits until either callback has run. A failed request gives an
    // empty optional and not a test failure, so the caller has to check the result before reading
    // it.
    std::optional<Json> ask(const RequestPreset& preset, const Json& params = Json::object()) {
        std::optional<Json> answer;
        bool failed = false;
        auto request = ServerFactory::getInstance().createByPreset(preset);
        for (const auto& [key, value] : params.items()) request->addParam(key, value);
        request->setOnSuccess([&](const ResponseEnvelope& envelope) { answer = envelope.record(); })
            .setOnFail([&](const Json&) { failed = true; })
            .start();
        EXPECT_TRUE(rt.waitFor([&] { return answer || failed; }, testsupport::kEventDeadlineMs));
        return answer;
    }

    // The environment is read before the user logs in, and the same reader takes the launch values
    // of both answers. An ASSERT here leaves only this method, not the test that called it; that
    // is why each test checks `HasFatalFailure` right after the call.
    void login() {
        ReadFlashVars reader;
        const auto environment = ask(PresetEnums::GET_ENV);
        ASSERT_TRUE(environment);
        reader.parse((*environment)["data"]);
        const auto answer = ask(PresetEnums::USER_LOGIN, {{"platform", "android"},
                                                          {"about_device", "{}"},
                                                          {"device_id", "slot-device-1"},
                                                          {"push_token", "slot-device-1"}});
        ASSERT_TRUE(answer);
        reader.parse((*answer)["data"]["flash_vars"]);
        ResponseUsers().parseResponse((*answer)["data"]["user"]);
        // The tests dereference `current()` without a check, and so does `held()`, so a login that
        // stored no player has to stop here.
        ASSERT_TRUE(current());
    }

    const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }
    // The server's own record of the player, asked for anew on each call. Comparing the client
    // with it, and not with numbers written in the test, keeps the checks right whatever the
    // earlier spins won or cost. It needs a logged-in player for the id.
    Json held() { return server.control("GET", "game/players?id=" + std::to_string(current()->id()))["players"][0]; }
    // Reads the window from the drums' own data: one row for each drum, with the symbol numbers of
    // its first three faces. The rows have the shape of `MainServerVars::vadar()`, so the two can
    // be compared directly.
    std::vector<std::vector<int>> restingWindow() {
        std::vector<std::vector<int>> window;
        for (const auto& line : screen->barrel()->barrelVadar()->lines()) {
            std::vector<int> cells;
            for (int k = 0; k < 3; ++k) cells.push_back(line->view()->faces()[k]->imgType());
            window.push_back(cells);
        }
        return window;
    }

    // What the drums draw at rest, by walking the display tree: for each drum, the symbols whose
    // pictures stand at the left, middle and right result cell on the stage (centres 86.4, 192.6
    // and 299.9 across the drum window, which stands 52 right of the barrel's origin); -1 where
    // no face or no symbol's picture stands.
    std::vector<std::vector<int>> drawnWindow() {
        const auto& barrel = screen->barrel();
        // Stage x of the drum window's left edge, to which the cell centres are added. With the
        // barrel's origin at x = 100 the edge is 152 and the centres lie at 238.4, 344.6 and
        // 451.9.
        const double left = barrel->localToGlobal(platform::display::Point{0, 0}).x + 52;
        std::vector<std::vector<int>> window;
        for (const auto& line : barrel->barrelVadar()->lines()) {
            std::vector<int> cells;
            for (double centre : {86.4, 192.6, 299.9}) {
                // The cell starts as empty. As -1 is no symbol's number, a gap or a face that
                // stands a pixel or more off its centre makes the comparison with the server's
                // window fail. Should several visible faces stand at one centre, the last one in
                // `faces()` decides.
                int found = -1;
                for (const auto& face : line->view()->faces())
                    if (face->visible() &&
                        std::abs(face->localToGlobal(platform::display::Point{0, 0}).x - (left + centre)) < 1)
                        found = symbolDrawn(*face);
                cells.push_back(found);
            }
            window.push_back(cells);
        }
        return window;
    }
    // The symbol whose picture (or a frame of whose movie) the face's icon shows; -1 for none.
    static int symbolDrawn(const platform::display::DisplayObjectContainer& face) {
        // The search goes two levels down, through the face's containers to their parts, and keeps
        // the first visible part that is an image. A visible part of another type leaves the
        // pointer null, so the search goes on past it.
        const platform::display::Image* image = nullptr;
        for (const auto& child : face.children())
            if (const auto* icon = dynamic_cast<const platform::display::DisplayObjectContainer*>(child.get()))
                for (const auto& part : icon->children())
                    if (!image && part->visible()) image = dynamic_cast<const platform::display::Image*>(part.get());
        if (!image || !image->texture()) return -1;
        // Two texture objects count as the same picture when they cut the same region out of the
        // same root texture. Comparing the texture pointers would miss a second object made for
        // the same piece of an atlas.
        const auto same = [&](const std::shared_ptr<platform::display::Texture>& t) {
            return t && &t->root() == &image->texture()->root() && t->region() == image->texture()->region();
        };
        // The symbols are tried in rising order, the still picture first and then each frame of
        // the movie, so an animated symbol is recognised at whatever frame it stands. If two
        // symbols shared a picture, the lower number would be returned.
        for (int s = 0; s < ChipsArays::SYMBOLS_COUNT; ++s) {
            const std::string& name = fBarrelSlot::artName(s);
            if (const auto picture = BarrelArt::picture(name); picture && same(picture->texture())) return s;
            if (const auto movie = BarrelArt::movie(name))
                for (int f = 0; f < movie->numFrames(); ++f)
                    if (same(movie->getFrameTexture(f))) return s;
        }
        return -1;
    }

    // Members are built in the order they are declared, and the later ones take the earlier ones
    // by reference: the director and the HTTP client need `rt`, and `app` needs both `director`
    // and `server`. Moving one of these above what it uses would hand out a reference to an object
    // not yet built.
    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    platform::net::HttpClient http{rt};
    // The social-network SDK talks to the stand-in's Graph API with the session of its default
    // user, so that a player made a social-network user posts where the test can see it.
    static ZelvoSettings settingsFor(DevServer& server) {
        ZelvoSettings settings;
        settings.devices = Json{{"social", {{"graphBase", server.url("/graph/")},
                                            {"session", {{"token", "stand-in-social-token"}}}}}};
        return settings;
    }
    Zelvo app{director, settingsFor(server)};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();
    int stops = 0;

private:
    // Built together with the fixture, so before SetUp points the launch path at the test server;
    // TearDown calls its `restore`.
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
};

// The six kinds of answer take turns, so spin 8 uses kind 2. The direction changes with every
// spin, and because the cycle has an even length each kind keeps its direction: kinds 0, 2 and 4
// turn with -1, kinds 1, 3 and 5 with 1. Adding or removing one kind would mix them.
TEST_F(SlotDevServerTest, FiftySpinsEachEndOnceWithTheServersBalancesAndWindow) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const auto model = screen->model();
    // Forced answers, one per kind of spin; "fail" makes the request and its repeats fail.
    const std::vector<Json> kinds = {
        Json{{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}}},
        Json{{"fistLine", {5, 5, 5, 5, 5}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 7, 8, 9, 2}}},
        Json{{"fistLine", {0, 2, 3, 1, 4}}, {"secondLine", {5, 1, 6, 7, 0}}, {"thirdLine", {8, 9, 2, 3, 4}}},
        Json{{"fistLine", {0, 2, 3, 1, 4}}, {"secondLine", {5, 1, 6, 7, 0}}, {"thirdLine", {8, 9, 2, 3, 4}},
             {"isZelvoStorm", true}},
        Json{{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 10, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}}},
        Json("fail"),
    };
    bool sawLines = false;
    for (int spin = 0; spin < 50; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        const Json& kind = kinds[static_cast<std::size_t>(spin) % kinds.size()];
        const bool failing = kind.is_string();
        if (failing) {
            // The rule is used up after three answers, which covers the first request and its
            // repeats. A larger number would reach into the next spin, and a smaller one would let
            // a repeat succeed, so that the response would not be -1.
            server.addRule(Json{{"path", "/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "broken"}, {"times", 3}});
        } else {
            // The forced answer serves one request only, so each spin has to set its own.
            server.control("POST", "game/vadar", Json{{"answer", kind}, {"times", 1}});
        }
        const int stopsBefore = stops;
        ASSERT_FALSE(model->isBarrelLocked());
        screen->startRotation(spin % 2 == 0 ? -1 : 1);
        ASSERT_TRUE(model->isBarrelLocked());
        // `existsServerResponse` stays 0 while the request is under way and then turns 1 for a
        // stored answer or -1 for a failure. The answer is awaited before the clock is stepped, as
        // it comes over a real connection while the drums move on virtual time.
        ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs)) << "the answer";
        EXPECT_EQ(model->existsServerResponse(), failing ? -1 : 1);
        // Steps of 10 ms, up to 30 seconds of virtual time, let each window be found and pressed
        // soon after it opens. The spin stays locked while such a window waits, so without the
        // presses the loop would run to its limit and the ASSERT below would fail.
        for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
            rt.advance(10);
            // A balancing bonus shows its window, which the player collects; the bonus wheel is
            // played through.
            if (auto bonus = screen->popupWindows()->checkExist(PopupWindowsController::BALANCING_BONUS)) bonus->close();
            test::pressThroughSpinWindows(*screen, director.stage());
        }
        ASSERT_FALSE(model->isBarrelLocked()) << "the spin did not end";
        EXPECT_EQ(stops, stopsBefore + 1);
        rt.advance(5000);  // the win cycle goes on; nothing ends the spin a second time
        EXPECT_EQ(stops, stopsBefore + 1);

        // These two checks also run after a failing spin: the drums then have to rest on whatever
        // window `MainServerVars` holds. The first reads the faces' data and the second the
        // pictures on the stage, so a face that holds the right number but draws another symbol is
        // caught.
        EXPECT_EQ(restingWindow(), MainServerVars::vadar());
        EXPECT_EQ(drawnWindow(), MainServerVars::vadar());
        for (const auto& line : screen->barrel()->barrelVadar()->lines()) EXPECT_EQ(line->view()->stafPosition(), 56);
        if (failing) {
            auto window = std::dynamic_pointer_cast<ServerErrorController>(
                screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->message(), "Oops!<br>Something<br>went wrong.");
            window->tryAgain();
            // A failing kind is only a string, with no lines from which to build the expected
            // window, so the checks below are left out for it.
            continue;
        }
        const Json balances = held();
        EXPECT_EQ(current()->resources()->silver(), balances["silver"].get<int>());
        EXPECT_EQ(current()->resources()->zelvo(), balances["zelvo"].get<int>());
        EXPECT_EQ(MainServerVars::user().spins(), balances["free_spins"].get<int>());
        // The window is built again from the forced answer itself. The comparison with `vadar()`
        // above would also pass if both the drums and the stored window still held the spin
        // before.
        const auto expected = MainServerVars::buildVadar(kind);
        EXPECT_EQ(restingWindow(), expected);
        EXPECT_EQ(drawnWindow(), expected);
        // Remembers whether any answered spin left win lines. Without this the test could pass
        // with the win presentation never having run.
        sawLines = sawLines || !MainServerVars::winningCombinations().empty();
    }
    EXPECT_TRUE(sawLines);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    // Every failing spin was logged to the server as a spin error.
    ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs));
    int spinErrors = 0;
    const Json logs = server.control("GET", "game/logs");
    for (const auto& log : logs["logs"])
        if (log["message"].is_object() && log["message"].value("message", "") == "SpinError") ++spinErrors;
    // Kind 5 of the six fails, which makes spins 5, 11, 17, 23, 29, 35, 41 and 47: eight in fifty.
    // A change to the number of spins or kinds changes this number too.
    EXPECT_EQ(spinErrors, 8);
}

// Three spins on one screen get the same forced wheel and differ only in who plays and how the
// result window is closed. The counts of posts and stops carry over from case to case, so they are
// compared with values taken before each spin.
TEST_F(SlotDevServerTest, TheForcedBonusWheelOpensAfterTheDrumsLandsOnItsValuesAndShares) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The facade posts with the SDK's token, as a social-network login hands it on.
    app.facebook()->access_token(app.socialSdk().accessToken());
    const auto model = screen->model();
    // The two wheel values add up to 105, the number expected below in the result window, the
    // posted object and the share subject. Changing either value means changing those texts too.
    const Json answer = {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 10, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                         {"zelvoReal", {{"firstReal", 5}, {"secondReal", 100}, {"author", "A. Sage"}, {"quote", "Q"}}}};
    enum class Close { Ok, Share };
    struct Case {
        const char* what;
        bool social;
        Close close;
    };
    for (const auto& c : std::vector<Case>{{"a guest presses OK", false, Close::Ok},
                                           {"a social-network user shares", true, Close::Share},
                                           {"a guest shares", false, Close::Share}}) {
        SCOPED_TRACE(c.what);
        current()->facebook_id(c.social ? "100200300" : "");
        // The share sheet can be emptied for each case, while the server's posts pile up, so for
        // these the number before the spin is kept.
        app.shareSheet().clear();
        const std::size_t postsBefore = server.control("GET", "graph/posts")["posts"].size();
        server.control("POST", "game/vadar", Json{{"answer", answer}, {"times", 1}});
        const int stopsBefore = stops;
        screen->startRotation(1);  // red
        ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs));
        // -1 means not seen yet. Both moments are noted on the 10 ms grid, so each can be up to
        // one step late, which the tolerance of 20 below allows for: drums at rest at 7000 and a
        // wheel at 10010 still pass.
        std::int64_t standAt = -1;
        std::int64_t openAt = -1;
        for (int ms = 0; ms < 30000 && openAt < 0; ms += 10) {
            rt.advance(10);
            if (standAt < 0 && model->gameState() == GameModel::STATE_PLAY_WIN) standAt = rt.nowMs();
            if (test::openWheel(*screen)) openAt = rt.nowMs();
        }
        ASSERT_GE(openAt, 0) << "the wheel opens";
        EXPECT_NEAR(static_cast<double>(openAt - standAt), 3000, 20);
        auto wheel = test::openWheel(*screen);
        rt.advance(1000);
        test::tapOn(director.stage(), *wheel->ooosh()->button());  // a pointer event at its place
        EXPECT_TRUE(wheel->ooosh()->pressed());
        for (int ms = 0; ms < 20000 && !wheel->winInformation()->visible(); ms += 10) rt.advance(10);
        ASSERT_TRUE(wheel->winInformation()->visible());
        EXPECT_EQ(wheel->winInformation()->amountField()->text(), "105");
        if (c.close == Close::Ok) test::tapOn(director.stage(), *wheel->winInformation()->okButton());
        else test::tapOn(director.stage(), *wheel->winInformation()->shareButton());
        // No time passes between the tap and this check, so the wheel has to close within the
        // press itself.
        EXPECT_EQ(test::openWheel(*screen), nullptr);
        // Lets go of the test's own reference, which would otherwise keep the closed window's
        // controller alive for the rest of the case.
        wheel.reset();
        for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
            rt.advance(10);
            test::pressThroughNewChakra(*screen, director.stage());  // the wheel's points may open a chakra
        }
        ASSERT_FALSE(model->isBarrelLocked()) << "the spin did not end";
        EXPECT_EQ(stops, stopsBefore + 1);
        rt.advance(2000);  // the counters count up
        EXPECT_EQ(stops, stopsBefore + 1);

        const Json balances = held();
        EXPECT_EQ(current()->resources()->zelvo(), balances["zelvo"].get<int>());
        EXPECT_EQ(screen->userProfile()->zelvo()->view()->valueLabel()->text(), std::to_string(balances["zelvo"].get<int>()));
        // A lower bound only: the wheel's 105 has to be part of the spin's win, whatever else the
        // spin adds.
        EXPECT_GE(screen->footer()->betAndWin()->zelvoWin().model()->mWin(), 105);

        // The post first asks for the publish permission the session lacks.
        for (int turn = 0; turn < 100 && c.close == Close::Share && c.social &&
                           server.control("GET", "graph/posts")["posts"].size() == postsBefore;
             ++turn)
            rt.waitFor([] { return false; }, 20);
        // The loop above gives a social-network post up to 100 turns of 20 ms and stops as soon as
        // the count grows. The other two cases skip it.
        const Json posts = server.control("GET", "graph/posts")["posts"];
        const auto& shares = app.shareSheet().shares();
        if (c.close == Close::Share && c.social) {
            ASSERT_EQ(posts.size(), postsBefore + 1);
            const Json& post = posts.back();
            EXPECT_EQ(post["action"], MainServerVars::APP_NAMESPACE() + ":win");
            std::string object;
            for (const auto& pair : post["form"])
                if (pair[0] == "zelvo_wheel") object = pair[1].get<std::string>();
            // `rfind` with position 0 finds the text only at the very start, so this is a prefix
            // test that leaves open what follows "cc=". If the form had no such field, `object`
            // would be empty and the check would fail.
            EXPECT_EQ(object.rfind(GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/zelvo-wheel/105?cc=", 0), 0u) << object;
            EXPECT_TRUE(shares.empty());
        } else if (c.close == Close::Share) {
            EXPECT_EQ(posts.size(), postsBefore);
            ASSERT_EQ(shares.size(), 1u);
            EXPECT_EQ(shares[0].subject, "I won 105 Zelvo points on the bonus wheel");
            EXPECT_EQ(shares[0].text.rfind("The wheels stopped at 5 and 100 http", 0), 0u) << shares[0].text;
        } else {
            EXPECT_EQ(posts.size(), postsBefore);
            EXPECT_TRUE(shares.empty());
        }
    }
}

// In the forced lines symbol 1 stands twice and symbol 0 once. A red spin has to send off two
// flights, both of type "red", and count two points.
TEST_F(SlotDevServerTest, ARedSpinFliesOnlyItsRedScattersAndPushedChainPointsFlyInWhileTheButtonsStayUsable) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The push further down reaches only clients that are connected, so the test first waits until
    // the server lists this one.
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 1; },
                           testsupport::kEventDeadlineMs))
        << "the live channel";
    const auto model = screen->model();
    const auto& layers = *screen->mainEffect();
    // Two red scatters and a blue one.
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}}, {"thirdLine", {8, 9, 2, 3, 4}}}},
                        {"times", 1}});
    screen->startRotation(1);
    ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs));
    // Sets, because the same flight is met again at every 10 ms step of its way; distinct names
    // count each flight once.
    std::set<std::string> flights;
    std::set<std::string> types;
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        for (const auto& effect : layers.effects(MainEffectController::NORMAL))
            if (const auto flight = std::dynamic_pointer_cast<ZelvoFlyEffectController>(effect)) {
                flights.insert(flight->name());
                types.insert(flight->flyView()->type());
            }
    }
    ASSERT_FALSE(model->isBarrelLocked());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(flights.size(), 2u);
    EXPECT_EQ(types, (std::set<std::string>{"red"}));
    rt.advance(1500);  // the counter counts to the stored points
    const auto& line = *screen->userProfile()->zelvo();
    EXPECT_EQ(line.zelvoValue(), held()["zelvo"].get<int>());
    EXPECT_EQ(current()->resources()->zelvo(), held()["zelvo"].get<int>());
    EXPECT_EQ(screen->footer()->betAndWin()->zelvoWin().model()->mWin(), 2);

    // The partner's three points, pushed over the live channel.
    const int before = line.zelvoValue();
    server.control("POST", "live/emit",
                   Json{{"name", "chain_zelvo_point"}, {"args", Json::array({{{"zelvo", 3}, {"totalWinningZelvo", 3}}})}});
    // This controller shares its class name with the one used for the spin's scatters but lives in
    // the `ChainZelvoFly` namespace, so the cast counts the pushed points alone.
    const auto chainFlights = [&] {
        int n = 0;
        for (const auto& effect : layers.effects(MainEffectController::NORMAL))
            n += std::dynamic_pointer_cast<ChainZelvoFly::ZelvoFlyEffectController>(effect) ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(rt.waitFor([&] { return chainFlights() == 1; }, testsupport::kEventDeadlineMs)) << "the pushed points";
    std::set<std::string> chain;
    // Notes the counter only when it changes. Starting from 12 the list has to read 12, 13, 14,
    // 15; a jump by more than one or a step back would show as a different list.
    std::vector<int> shown;
    for (int ms = 0; ms < 5000; ms += 10) {
        rt.advance(10);
        for (const auto& effect : layers.effects(MainEffectController::NORMAL))
            if (std::dynamic_pointer_cast<ChainZelvoFly::ZelvoFlyEffectController>(effect)) chain.insert(effect->name());
        if (shown.empty() || shown.back() != line.zelvoValue()) shown.push_back(line.zelvoValue());
        // The machine is free meanwhile: both spin buttons wait for a press.
        const auto& buttons = *screen->footer()->buttonsSpin();
        ASSERT_FALSE(model->isBarrelLocked());
        ASSERT_EQ(buttons.leftButton()->state(), ButtonSpinVersion2::State::Up);
        ASSERT_EQ(buttons.rightButton()->state(), ButtonSpinVersion2::State::Up);
    }
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_EQ(shown, (std::vector<int>{before, before + 1, before + 2, before + 3}));
    EXPECT_EQ(current()->resources()->zelvo(), before + 3);
    EXPECT_EQ(screen->footer()->betAndWin()->zelvoWin().model()->mWin(), 2) << "not the spin's points";
    EXPECT_EQ(stops, 1);
}

// The windows a spin opens, against the stand-in's forced answers and live pushes.
class SpinWindowsDevServerTest : public SlotDevServerTest {
protected:
    // Spins red and runs the clock until the drums stand (the answer stored).
    void spinToStand() {
        // Stops at the first step after the drums leave the moving state and presses nothing, so
        // the caller finds the windows just as the spin opened them. As with `login`, a failed
        // ASSERT ends only this helper, and the caller has to check for it.
        const auto model = screen->model();
        screen->startRotation(1);
        ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs));
        for (int ms = 0; ms < 30000 && model->gameState() == GameModel::STATE_BARREL_MOVE; ms += 10) rt.advance(10);
        ASSERT_NE(model->gameState(), GameModel::STATE_BARREL_MOVE);
    }
    template <class T>
    std::shared_ptr<T> open() const {
        return test::openPopup<T>(*screen);
    }
    int shownSpins() const { return screen->footer()->buttonsSpin()->leftButton()->spins(); }
};

TEST_F(SpinWindowsDevServerTest, ABalancingBonusShowsItsCeremonyAndCollectEndsTheSpin) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Three chakra definitions with the stand-in's pictures (this screen asked for its catalogue
    // before the launch values named the server).
    Player::ChakraList ladder;
    for (int id = 1; id <= 3; ++id)
        ladder.push_back(std::make_shared<GlobalChackra>(
            Json{{"id", id}, {"iconImage", GameEnums::RESOURCE_PATH() + "res/chakras/chakra_" + std::to_string(id) + "_icon.png"}}));
    // The chakra list belongs to the static user data, which TearDown does not clear, so the test
    // takes it back at its end.
    MainServerVars::user().allChackras(ladder);
    server.control("POST", "game/vadar",
                   Json{{"answer",
                         {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                          {"balance_bonus", 5}, {"freeSpins", 5}}},
                        {"times", 1}});
    spinToStand();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const auto window = open<BalancingBonusController>();
    ASSERT_TRUE(window) << "the balancing window";
    EXPECT_FALSE(test::openWheel(*screen));
    const std::int64_t opened = rt.nowMs();
    int flashed = 0;
    for (int ms = 0; ms < 4000 && !window->waiting(); ms += 10) {
        rt.advance(10);
        // Set back at every step, so after the loop it holds the number of chakras visible at the
        // moment the window began to wait, not a sum over all the steps.
        flashed = 0;
        for (const auto& icon : window->chakras()->chakras()) flashed += icon->visible();
    }
    ASSERT_TRUE(window->waiting());
    EXPECT_NEAR(static_cast<double>(rt.nowMs() - opened), 2900, 20);
    EXPECT_EQ(flashed, 3) << "the chakras flashed";
    EXPECT_EQ(window->infoBlock()->first()->text(), "You've got");
    EXPECT_EQ(window->infoBlock()->number()->text(), "5");
    EXPECT_EQ(window->infoBlock()->last()->text(), "free spins");
    EXPECT_TRUE(window->collectButton()->visible());
    ASSERT_TRUE(window->buyButton()) << "the stand-in's spins offer";
    EXPECT_EQ(window->buyButton()->label(), "10 free spins") << "the stand-in offer's description, whole";
    test::tapOn(director.stage(), *window->collectButton());
    EXPECT_FALSE(open<BalancingBonusController>());
    for (int ms = 0; ms < 10000 && screen->model()->isBarrelLocked(); ms += 10) rt.advance(10);
    EXPECT_FALSE(screen->model()->isBarrelLocked());
    rt.advance(2000);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(MainServerVars::user().spins(), held()["free_spins"].get<int>());
    // The line above checks the stored number of free spins, this one the number on the left
    // button. They are separate, since the button could lag behind the data.
    EXPECT_EQ(shownSpins(), held()["free_spins"].get<int>());
    MainServerVars::user().allChackras(std::nullopt);
}

// The first spin is there only to leave the player poor: the forced totals set 5 silver and no
// free spins. The press on the red button after it is the one under test.
TEST_F(SpinWindowsDevServerTest, WithoutSilverOrFreeSpinsTheRedButtonOpensTheOutOfCoinsWindowAndItsShop) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    server.control("POST", "game/vadar",
                   Json{{"answer",
                         {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                          {"totalSilver", 5}, {"freeSpins", 0}, {"balance_bonus", 0}}},
                        {"times", 1}});
    spinToStand();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (int ms = 0; ms < 30000 && screen->model()->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        test::pressThroughSpinWindows(*screen, director.stage());
    }
    ASSERT_FALSE(screen->model()->isBarrelLocked());
    EXPECT_EQ(current()->resources()->silver(), 5);
    // Counted before the press, so that the same number a second later shows that the button
    // opened the window instead of sending a spin.
    const std::size_t spins = server.requests("/vadar").size();
    const auto red = screen->footer()->buttonsSpin()->rightButton();
    test::tapOn(director.stage(), *red);
    if (!open<RunOutOfCoinsController>()) red->buttonClick()();
    const auto window = open<RunOutOfCoinsController>();
    ASSERT_TRUE(window) << "the out-of-coins window";
    EXPECT_FALSE(screen->model()->isBarrelLocked());
    rt.advance(1000);
    EXPECT_EQ(server.requests("/vadar").size(), spins) << "no spin went out";
    const auto view = std::dynamic_pointer_cast<RunOutOfCoinsView>(window->view());
    test::tapOn(director.stage(), *view->buyCoins());
    EXPECT_FALSE(open<RunOutOfCoinsController>());
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::SILVER_STORES));
}

TEST_F(SpinWindowsDevServerTest, AnAwardPushedDuringASpinOpensAtItsEndWithThePlaceAndTheTime) {
    login();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 1; },
                           testsupport::kEventDeadlineMs))
        << "the live channel";
    server.control("POST", "game/vadar",
                   Json{{"answer",
                         {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 5, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}},
                          {"positionByDay", 2}}},
                        {"times", 1}});
    // The server keeps the spin's request back until the release below. This holds the spin open
    // for as long as the test needs to push the award into the middle of it.
    server.addRule(Json{{"path", "/vadar"}, {"action", "hold"}, {"times", 1}});
    const auto model = screen->model();
    screen->startRotation(1);
    // Once the server has the held request the spin is surely under way, so the push that follows
    // cannot come before it.
    server.waitForRequests("/vadar", 1, "held");
    const std::string base = GameEnums::RESOURCE_PATH();
    const Json amulet = testsupport::goodZelvoAward(base);
    server.control("POST", "live/emit", Json{{"name", "good_zelvo_amulet"}, {"args", Json::array({{{"amulet", amulet}}})}});
    auto& queue = *GameStorage::getInstance().taskQueue();
    // `getTaskIndex` gives -1 while no such task is queued. The award has to be in the queue
    // before the clock moves on; otherwise the check that nothing opens would pass merely because
    // the push had not arrived.
    ASSERT_TRUE(rt.waitFor([&] { return queue.getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION) != -1; },
                           testsupport::kEventDeadlineMs))
        << "the pushed award";
    rt.advance(3000);
    EXPECT_FALSE(open<CongratulationsWindowController>()) << "nothing opens while the spin waits for its answer";
    server.control("POST", "release", Json{{"path", "/vadar"}});
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        // The lock is asked again after the step, because the step that ends the spin may open the
        // window as well, and that is allowed.
        if (model->isBarrelLocked()) {
            EXPECT_FALSE(open<CongratulationsWindowController>()) << "opened during the spin";
        }
    }
    ASSERT_FALSE(model->isBarrelLocked());
    const auto window = open<CongratulationsWindowController>();
    ASSERT_TRUE(window) << "the award at the spin's end";
    const auto view = std::dynamic_pointer_cast<CongratulationsWindowView>(window->view());
    EXPECT_NE(view->description()->text().find("reached 2nd in the daily"), std::string::npos) << view->description()->text();
    EXPECT_NE(view->description()->text().find("for the next 24 hours"), std::string::npos) << view->description()->text();
    EXPECT_EQ(view->countdown()->text(), "24 hr left");
    const auto avatar = screen->userProfile()->userInfo()->avatar();
    ASSERT_TRUE(avatar && avatar->amuletComponent()) << "the avatar's badge";
    EXPECT_EQ(avatar->amuletComponent()->amulet()->id(), 33);
    test::tapOn(director.stage(), *view->okButton());
    EXPECT_FALSE(open<CongratulationsWindowController>());
}

}  // namespace
}  // namespace zelvo
