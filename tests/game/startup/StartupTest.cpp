// The start-up sequence of the application object, from the preloader's first frame to the
// login screen or the welcome chain.

#include <algorithm>
#include <stdexcept>

#include "game/utils/connections/FakeTransport.h"
#include "game/startup/StartupFixture.h"
#include "gameViews/GameMain.h"
#include "gameViews/like/ShareObject.h"
#include "gameViews/login/CLoginComponent.h"
#include "platform/display/DisplayObject.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo::test {
namespace {

using StartupTest = StartupFixture;

// Samples the bar as pairs of percent and text over two stretches, up to the environment request
// and then up to the moment the start-up movie leaves the stage, and checks the collected order
// afterwards.
TEST_F(StartupTest, TheBarNeverMovesBackAndTheEnvironmentTextsStandAt89) {
    launch();
    std::vector<std::pair<std::uint32_t, std::string>> shown;
    // A pair is stored when it differs from the one before it, so the list reads as a sequence of
    // changes however often the sampler runs. The empty check has to come first, as back() on an
    // empty vector is undefined.
    auto sample = [&] {
        if (shown.empty() || shown.back() != std::make_pair(app->totalLoadedPercent(), app->infoText()))
            shown.emplace_back(app->totalLoadedPercent(), app->infoText());
    };
    // Steps of 1 ms catch each value of the opening count. The limit of 3000 turns makes a
    // start-up that sends no request fail at the assertion below instead of looping for ever.
    for (int i = 0; i < 3000 && !requestTo("users/flash-vars"); ++i) {
        advance(1);
        sample();
    }
    ASSERT_TRUE(requestTo("users/flash-vars"));
    EXPECT_EQ(app->totalLoadedPercent(), 89u);
    EXPECT_EQ(app->infoText(), "Getting application settings");
    answer("users/flash-vars", environment());
    answer("users/login", guestAnswer());
    // Steps of 5 ms are enough here, since the final wait is counted over seconds; 2000 of them
    // give it up to 10 seconds. The movie losing its parent marks the end of its outro.
    for (int i = 0; i < 2000 && app->mBackMovie()->parent(); ++i) {
        advance(5);
        sample();
    }
    // Starts at 1 to compare each sample with its neighbour. Equal percents are allowed, because
    // the text alone may change and still add a pair.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i].first, shown[i - 1].first) << "the bar moved back at " << shown[i].second;
    // The first second counts to 10; the sounds, the atlases and the device follow within a few
    // turns of the loop (too fast to sample), then the final wait counts to 99.
    auto seen = [&](std::uint32_t percent, const std::string& text) {
        return std::find(shown.begin(), shown.end(), std::make_pair(percent, text)) != shown.end();
    };
    // Both halves of the pair must match, for example 3 with "3 loaded". The loop ends at 9, so
    // the value 10, which the next stage may overwrite at once, is not asked for.
    for (std::uint32_t p = 0; p < 10; ++p) EXPECT_TRUE(seen(p, std::to_string(p) + " loaded")) << p;
    EXPECT_TRUE(seen(89, "Getting application settings"));
    // The final wait is checked at its odd steps from 91 to 99, each under the same text. 99 is
    // also the last pair sampled, so nothing is written to the bar after it while the movie is on
    // the stage.
    for (std::uint32_t p : {91u, 93u, 95u, 97u, 99u}) EXPECT_TRUE(seen(p, "initializing")) << p;
    EXPECT_EQ(shown.back(), std::make_pair(99u, std::string("initializing")));
}

// A description may name both classes: "iPhone OS 9.1 iPad4,1" holds "iPhone" as well, and must
// still give "ipad", so the iPad test has to win. Letter case does not matter, and a text that
// names neither, even an empty one, falls back to "android".
TEST_F(StartupTest, TheDeviceClassComesFromTheDescriptionIpadFirst) {
    struct Case {
        const char* description;
        const char* device;
    };
    for (const Case& c : {Case{"iPhone OS 9.1 iPad4,1", "ipad"}, Case{"iphone ipad", "ipad"},
                          Case{"iPhone OS 9.1 iPhone7,2", "iphone"}, Case{"Linux 6.1 x86_64", "android"},
                          Case{"", "android"}})
        EXPECT_EQ(Zelvo::DEVICE(c.description), c.device) << c.description;

    // The description again names both devices, so the whole start-up is checked against the same
    // precedence as the plain function above.
    launch({{"device", {{"description", "iphone ipad"}, {"uniqueId", "keychain-7"}}}});
    EXPECT_EQ(Zelvo::STAGE_WIDTH(), 965) << "965 until the display starts";
    awaitRequest("users/flash-vars");
    EXPECT_EQ(app->platform(), "ipad");
    EXPECT_EQ(Zelvo::STAGE_WIDTH(), 965);
    // The static width and the width of the real stage are two values that have to agree once the
    // display runs.
    EXPECT_EQ(director.stage().stageWidth(), 965);
    // An id supplied by the device is taken as it is; without one in the launch options the
    // fixture's DEVICE_ID is expected, as in the next test.
    EXPECT_EQ(app->device_uid(), "keychain-7");
    answer("users/flash-vars", environment());
    awaitRequest("users/login");
    // The class worked out on the client is also what the server is told in the login form.
    EXPECT_EQ(loginValue("platform"), "ipad");
}

// Launches without a device description of its own. The width must then leave the 965 that holds
// before the display starts and become 1100.
TEST_F(StartupTest, OnLinuxTheDeviceIsAnAndroidOfTheWideStage) {
    launch();
    awaitRequest("users/flash-vars");
    EXPECT_EQ(app->platform(), "android");
    EXPECT_EQ(Zelvo::STAGE_WIDTH(), 1100);
    EXPECT_EQ(app->device_uid(), DEVICE_ID);
}

// Follows a guest through the whole sequence: the environment's values, the login form, the launch
// parameters in the login answer, the game screen, and the handover of the user record after a
// delay of 1000 ms.
TEST_F(StartupTest, AGuestAppliesItsLaunchParametersBeforeTheScreenAndIsHandedOverASecondLater) {
    launch();
    answer("users/flash-vars", environment());
    EXPECT_EQ(MainServerVars::FlashVersion(), 12) << "the environment's build";
    EXPECT_EQ(FacebookConnect::APP_ID(), "4242");
    EXPECT_EQ(loginValue("about_device"), "{}");
    EXPECT_EQ(loginValue("device_id"), DEVICE_ID);
    // loginValue gives "<absent>" for a field that is not in the form, so this tells a missing
    // token from one sent empty.
    EXPECT_EQ(loginValue("fb_token"), "<absent>");
    const auto& form = fake->request(*requestTo("users/login")).form;
    std::vector<std::string> keys;
    for (const auto& [k, v] : form) keys.push_back(k);
    // Comparing the whole key list fixes the order of the fields too, and fails on an extra field
    // that the single checks above would miss.
    EXPECT_EQ(keys, (std::vector<std::string>{"access_token", "cc", "platform", "about_device", "device_id", "push_token"}));

    // The game screen's first building stage puts the login component's view into the root.
    int buildWhenTheScreenCame = 0;
    // The listener has to be in place before the login is answered, because the screen is added to
    // the scene while that answer is handled.
    app->scene()->addEventListener(platform::display::DisplayObject::ADDED, [&] {
        // 0 stands for "not seen yet", so the first addition is the one recorded. A screen made
        // too early would record 12, the environment's build, instead of the 77 that comes with
        // the login answer.
        if (!buildWhenTheScreenCame) buildWhenTheScreenCame = MainServerVars::FlashVersion();
    });
    answer("users/login", guestAnswer());
    // Taken right after the answer, as the handover is measured from here.
    const std::int64_t answeredAt = rt.nowMs();
    EXPECT_EQ(buildWhenTheScreenCame, 77) << "flash_vars is applied before the game screen is made";
    EXPECT_EQ(GameEnums::RESOURCE_PATH(), "http://127.0.0.1:9/res/");
    ASSERT_TRUE(app->scene()->mGameMain());
    EXPECT_EQ(GameMain::main(), app->scene()->mGameMain()) << "the root's screen is the registered one";
    EXPECT_TRUE(GameMain::main()->barrel()) << "no login screen: both building stages";
    EXPECT_FALSE(app->needAuth());
    EXPECT_EQ(ShareObject::title, "Zelvo");
    EXPECT_TRUE(SharingObjectManager::getInstance().getSharingObject("invite_friends"));

    // One millisecond short of the delay nothing may have been handed over; the next millisecond
    // brings exactly one record. The two steps together pin the delay to 1000 ms.
    advance(999);
    EXPECT_TRUE(app->handed.empty());
    advance(1);
    ASSERT_EQ(app->handed.size(), 1u);
    EXPECT_EQ(app->handed[0].atMs, answeredAt + 1000);
    EXPECT_EQ(app->handed[0].user["name"], "Guest");

    // The welcome chain and the login component are looked at once the start-up movie has played
    // to its end.
    playOut();
    EXPECT_EQ(GameMain::main()->loginComponent()->state(), "") << "no login screen";
    EXPECT_TRUE(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME)) << "the welcome chain runs";
}

// Guards the link by which the game screen gets its size: a rebuild must take it from the stage,
// not from whatever the shared interface values hold at the time.
TEST_F(StartupTest, TheGameScreenAppliesTheStageSizeThroughTheApplicationObject) {
    launch();
    answer("users/flash-vars", environment());
    answer("users/login", guestAnswer());
    ASSERT_TRUE(GameMain::main()->barrel());
    // A stale size: building the screen again writes the stage's size before it lays out.
    InterfaceVars::STAGE_WIDTH = 300;
    // 300 by 200 matches neither stage width used in these tests, 965 or 1100, so a rebuild that
    // left the old width in place would show.
    InterfaceVars::STAGE_HEIGHT = 200;
    GameMain::main()->reinit();
    EXPECT_EQ(InterfaceVars::STAGE_WIDTH, director.stage().stageWidth());
    EXPECT_EQ(InterfaceVars::STAGE_HEIGHT, director.stage().stageHeight());
    // Rebuilding works on the same screen object; the registered screen and the one in the root
    // must not drift apart.
    EXPECT_EQ(GameMain::main(), app->scene()->mGameMain());
}

// The server knows the user, but the native login is cancelled. The screen is then built through
// its first stage alone, which gives it a model but no barrel, and waits on the login state.
TEST_F(StartupTest, ACancelledNativeLoginEndsOnTheLoginScreenAndTheRecordIsNotHandled) {
    launch({{"social", {{"supported", true}, {"login", {{"outcome", "cancelled"}}}}}});
    answer("users/flash-vars", environment());
    answer("users/login", socialAnswer());
    // Gives the native login's outcome a few turns of the loop to arrive.
    advance(10);
    EXPECT_TRUE(app->needAuth());
    ASSERT_TRUE(app->scene()->mGameMain());
    EXPECT_EQ(GameMain::main(), app->scene()->mGameMain());
    EXPECT_TRUE(GameMain::main()->model());
    EXPECT_FALSE(GameMain::main()->barrel()) << "only the first building stage";
    playOut();
    EXPECT_FALSE(app->mBackMovie()->parent());
    EXPECT_EQ(GameMain::main()->loginComponent()->state(), CLoginComponent::LOGIN_STATE);
    EXPECT_FALSE(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME));
    // Five seconds is well past the 1000 ms after which a record is handed over, so an empty list
    // means that it was dropped and is not merely late.
    advance(5000);
    EXPECT_TRUE(app->handed.empty());
}

// Two ways lead to a token: a login made now, or a session the SDK already holds. Both cases use
// the same token, so one set of checks serves both.
TEST_F(StartupTest, ASocialUserGoesOnWithTheSdkTokenOfANativeLoginOrOfItsSession) {
    struct Case {
        const char* name;
        Json social;
    };
    const Case cases[] = {
        {"native login", {{"supported", true}, {"login", {{"outcome", "loggedIn"}, {"token", "sdk-token-1"}}}}},
        {"session", {{"supported", true}, {"session", {{"token", "sdk-token-1"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch({{"social", c.social}});
        // The session's own profile, answered by a Graph stand-in of the test's own.
        app->socialSdk().transport([](const std::string&, const std::string& url, const auto&, auto reply) {
            reply(url.find("/me") != std::string::npos ? 200 : 404, R"({"id": "100200300", "name": "Ann"})", "");
        });
        answer("users/flash-vars", environment());
        answer("users/login", socialAnswer());
        advance(10);
        EXPECT_FALSE(app->needAuth());
        EXPECT_EQ(app->facebook()->access_token(), "sdk-token-1");
        advance(1000);
        ASSERT_EQ(app->handed.size(), 1u);
        EXPECT_EQ(app->handed[0].user["facebook_id"], "100200300");
        EXPECT_TRUE(GameMain::main()->barrel());
        // Each case needs a fresh application object; the check for exactly one handed record
        // counts on it.
        restart();
    }
}

// Whether the push registration fails or is switched off, the login form still carries a push
// token: the device id takes its place.
TEST_F(StartupTest, ARefusedPushSendsTheDeviceIdAsPushToken) {
    for (const char* outcome : {"failed", "disabled"}) {
        SCOPED_TRACE(outcome);
        launch({{"push", {{"outcome", outcome}}}});
        answer("users/flash-vars", environment());
        EXPECT_EQ(app->notification_token(), "");
        EXPECT_EQ(loginValue("push_token"), DEVICE_ID);
        restart();
    }
    // The counterpart: a token that was granted is kept and sent unchanged.
    launch({{"push", {{"outcome", "token"}, {"token", "push-abc"}}}});
    answer("users/flash-vars", environment());
    EXPECT_EQ(app->notification_token(), "push-abc");
    EXPECT_EQ(loginValue("push_token"), "push-abc");
}

// With the outcome "none" the push service gives neither a token nor an error. The start-up may
// wait 10 seconds for it and then has to go on without a token.
TEST_F(StartupTest, APushServiceThatNeverAnswersIsGivenUpAfterItsTimeOut) {
    launch({{"push", {{"outcome", "none"}}}});
    // Brings the start-up into the device stage. The wait may have begun anywhere in these 2000
    // ms, which is why the lower bound below is 8000 ms and not 10000.
    advance(2000);
    ASSERT_EQ(app->infoText(), "initialize device");
    const std::int64_t waitingSince = rt.nowMs();
    // Stops at 15 seconds, beyond the 10 second limit, so that a missing time-out fails the test
    // and does not hang it.
    for (std::int64_t t = 0; t < 15000 && !requestTo("users/flash-vars"); t += 10) advance(10);
    ASSERT_TRUE(requestTo("users/flash-vars"));
    // The wait began when the bar said "initialize device", at most a step before the sample.
    EXPECT_GE(rt.nowMs() - waitingSince, 10000 - 2000);
    // The sample was taken no earlier than the start of the wait, so the time measured from it
    // cannot exceed the full 10000 ms.
    EXPECT_LE(rt.nowMs() - waitingSince, 10000);
    answer("users/flash-vars", environment());
    EXPECT_EQ(loginValue("push_token"), DEVICE_ID);
}

// Pins the moment of the switch from both sides: after 4999 ms the movie still stands, after 5000
// ms it plays.
TEST_F(StartupTest, TheOutroStartsExactly5000MsAfterTheFinalWaitBegan) {
    launch();
    answer("users/flash-vars", environment());
    answer("users/login", guestAnswer());
    const std::int64_t began = rt.nowMs();
    EXPECT_TRUE(app->mBackMovie()->parent());
    advance(4999);
    // Frame 200 is the last one the movie may show before the outro, and it must be standing still
    // there, not passing through.
    EXPECT_LE(app->mBackMovie()->currentFrame(), 200);
    EXPECT_FALSE(app->mBackMovie()->isPlaying());
    // The bar moves in step with the wait: 97 holds until the last millisecond, and 99 comes with
    // the start of the outro.
    EXPECT_EQ(app->totalLoadedPercent(), 97u);
    advance(1);
    EXPECT_EQ(rt.nowMs() - began, 5000);
    // From frame 201 (a display frame due at the same moment may have moved it on by one).
    EXPECT_GE(app->mBackMovie()->currentFrame(), 201);
    EXPECT_LE(app->mBackMovie()->currentFrame(), 202);
    EXPECT_TRUE(app->mBackMovie()->isPlaying());
    EXPECT_EQ(app->totalLoadedPercent(), 99u);

    // Until the last frame the game display stays hidden and the arrow keys off.
    EXPECT_FALSE(app->scene()->visible());
    EXPECT_FALSE(app->scene()->touchable());
    // This flag is what keeps the arrow keys off, so it is true for as long as the game display is
    // hidden and is cleared together with the other changes at the movie's end.
    EXPECT_TRUE(KeyboardController::sWriteChat);
    playOut();
    EXPECT_EQ(app->mBackMovie()->currentFrame(), app->mBackMovie()->totalFrames());
    EXPECT_FALSE(app->mBack()->parent());
    EXPECT_TRUE(app->scene()->visible());
    EXPECT_TRUE(app->scene()->touchable());
    EXPECT_FALSE(KeyboardController::sWriteChat);
    EXPECT_EQ(rt.frameRate(), 48);
}

// Three ways of getting no settings must end alike: the text changes, the bar stays where it was,
// and neither the login request nor the game screen follows.
TEST_F(StartupTest, AFailedEnvironmentRequestShowsItsTextAndNothingFurtherHappens) {
    struct Case {
        const char* name;
        std::optional<Json> body;  // none: the request fails after its retries
    };
    const Case cases[] = {
        {"transport failure after the retries", std::nullopt},
        {"an answer without data", Json{{"_meta", nullptr}}},
        {"an answer with null data", Json{{"data", nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        awaitRequest("users/flash-vars");
        if (c.body) answer("users/flash-vars", *c.body);
        else failEvery("users/flash-vars");
        EXPECT_EQ(app->infoText(), "Fail getting settings");
        EXPECT_EQ(app->totalLoadedPercent(), 89u);
        // Twenty seconds leave ample time for a step that had been scheduled anyway. The text is
        // checked again afterwards, as a later stage would overwrite it.
        advance(20000);
        EXPECT_FALSE(requestTo("users/login"));
        EXPECT_FALSE(app->scene()->mGameMain()) << "no game screen";
        EXPECT_TRUE(app->mBackMovie()->parent());
        EXPECT_EQ(app->infoText(), "Fail getting settings");
        restart();
    }
}

// A login without usable data ends start-up on a text, while an answer that arrives but brings no
// accepted user leads to the login screen. Errors outweigh a user: the third case has both and
// still ends at the login.
TEST_F(StartupTest, LoginAnswersThatEndStartUpOrLeadToTheLoginScreen) {
    struct Case {
        const char* name;
        std::optional<Json> body;  // none: the request fails after its retries
        const char* text;          // the text it ends on, or "" for the login screen
    };
    const Case cases[] = {
        {"a failed request", std::nullopt, "fail initialize device"},
        {"null data", Json{{"data", nullptr}}, "fail auth data from server"},
        {"errors", Json{{"data", {{"errors", {{"login", "refused"}}}, {"user", {{"id", 1}}}}}}, ""},
        {"neither errors nor user", Json{{"data", {{"flash_vars", Json::object()}}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        answer("users/flash-vars", environment());
        if (c.body) {
            answer("users/login", *c.body);
        } else {
            failEvery("users/login");
        }
        // Looks at the first character, so the empty text selects the login screen branch.
        if (*c.text) {
            EXPECT_EQ(app->infoText(), c.text);
            // The same long wait as after a failed environment request: the text must last and no
            // screen may come late.
            advance(20000);
            EXPECT_FALSE(app->scene()->mGameMain()) << "no game screen";
            EXPECT_EQ(app->infoText(), c.text);
        } else {
            EXPECT_TRUE(app->needAuth());
            playOut();
            ASSERT_TRUE(app->scene()->mGameMain());
            EXPECT_EQ(GameMain::main()->loginComponent()->state(), CLoginComponent::LOGIN_STATE);
        }
        // Holds for both branches: none of these answers gives a user record to pass on.
        EXPECT_TRUE(app->handed.empty());
        restart();
    }
}

// Throws from inside a timer callback, where no caller of the application's own could catch it.
// The loop has to catch it, log it, and keep running its other timers.
TEST_F(StartupTest, AnUncaughtErrorIsReportedAsACrashAndTheClientCarriesOn) {
    launch();
    rt.setTimeout(5, [] { throw std::runtime_error("boom"); });
    advance(10);
    std::vector<platform::net::Params> crashes;
    // The log may hold other records as well, so the crash reports are picked out by type before
    // they are counted.
    for (const auto& form : logs)
        if (valueOf(form, "type") == "CRASH") crashes.push_back(form);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(valueOf(crashes[0], "category"), "CLIENT");
    EXPECT_EQ(valueOf(crashes[0], "priority"), "8");
    EXPECT_NE(valueOf(crashes[0], "message").find("boom"), std::string::npos);
    // Reaching the first request shows that the start-up's own timers survived the error.
    awaitRequest("users/flash-vars");
}

}  // namespace
}  // namespace zelvo::test
