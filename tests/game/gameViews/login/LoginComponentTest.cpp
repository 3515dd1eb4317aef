// The login component: the social-network and guest logins from the login screens, their
// failures, and the launch parameters and events of repeated logins.

#include <algorithm>

#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "game/gameViews/login/LoginFixture.h"
#include "gameViews/login/MLoginComponent.h"
#include "gameViews/login/state/EnterGuestNameState.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/login/components/FacebookMainLogin.h"
#include "ui/components/buttons/FacebookLoginMainButton.h"
#include "utils/tournament/TournamentUtils.h"
#include "gameViews/login/state/LoginState.h"
#include "ui/components/EmptyTextField.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/buttons/LinkButton.h"
#include "utils/Facebook/FacebookConnect.h"

namespace zelvo::test {
namespace {

using LoginComponentTest = LoginFixture;

// A script for the social SDK in which the login succeeds with this token. The same token is later
// expected in the login request's fb_token.
Json loggedIn(const std::string& token) {
    return Json{{"supported", true}, {"login", {{"outcome", "loggedIn"}, {"token", token}}}};
}

// Asks whether the welcome chain is registered, which happens when it starts. It says nothing of
// how far the chain has got.
bool welcomeRuns() { return CommandsManager::getInstance().command(CommandsChainEnums::WELCOME) != nullptr; }

// Tells the model's two success events apart. The listeners hold this object's address, so it must
// not be copied or moved and has to live as long as the model may dispatch.
struct EventCount {
    explicit EventCount(MLoginComponent& model) {
        model.addEventListener(MLoginComponent::ON_STATE_CONNECTED, [this] { ++connected; });
        model.addEventListener(MLoginComponent::FACEBOOK_LOGIN_SUCCESS, [this] { ++later; });
    }
    // Goes up with the first social login and with each guest login, the ones that apply their
    // launch parameters.
    int connected = 0;
    // Goes up with a social login after the first, which leaves the launch parameters as they are.
    int later = 0;
};

TEST_F(LoginComponentTest, ASocialLoginOpensTheGameAndOnlyTheFirstOneAppliesTheLaunchParameters) {
    toLoginScreen(loggedIn("social-tok-1"));
    EventCount events(*firstLogin->model());
    auto screen = shown<LoginState>(firstLogin);
    ASSERT_TRUE(screen);
    screen->button()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    EXPECT_FALSE(screen->button()->isEnabled());
    EXPECT_FALSE(screen->button()->visible());
    ASSERT_TRUE(screen->spinner());
    EXPECT_NE(screen->spinner()->parent(), nullptr) << "on the screen";
    // No atlas is loaded here: the spinner has no picture, so it shows nothing and stays still.
    EXPECT_EQ(screen->spinner()->isPlaying(), screen->spinner()->picture() != nullptr);

    // answerLogin gives back the index of the request it answered, through which the form that was
    // sent can still be read.
    const std::size_t request = answerLogin(accepted(41));
    const auto& form = fake->request(request).form;
    std::vector<std::string> keys;
    for (const auto& [k, v] : form) keys.push_back(k);
    // Names and order are both compared. A social login has no username field; a guest's has one,
    // between fb_token and push_token.
    EXPECT_EQ(keys, (std::vector<std::string>{"access_token", "cc", "platform", "about_device", "device_id", "fb_token",
                                              "push_token"}));
    EXPECT_TRUE(sent(request, "fb_token") == "social-tok-1") << "the SDK's token goes to the server";
    EXPECT_EQ(sent(request, "platform"), "android");
    EXPECT_EQ(sent(request, "about_device"), "{}");
    EXPECT_EQ(sent(request, "device_id"), DEVICE_ID);
    EXPECT_EQ(sent(request, "push_token"), app->notification_token());
    EXPECT_TRUE(app->facebook()->access_token() == "social-tok-1");

    // At once: the screen is gone, the game screen is built, the launch parameters stand.
    EXPECT_EQ(events.connected, 1);
    EXPECT_FALSE(firstLogin->view()->current());
    EXPECT_NE(login(), firstLogin) << "the game screen's panels brought a second login component";
    EXPECT_EQ(MainServerVars::FlashVersion(), 41);
    EXPECT_FALSE(welcomeRuns());
    // 990 and 10 ms make the full second: the chain must be absent just before it and present once
    // it has passed.
    advance(990);
    EXPECT_FALSE(welcomeRuns());
    advance(10);
    EXPECT_TRUE(welcomeRuns()) << "the record is read a second later, then the welcome chain starts";

    // A later login through the same component keeps the launch parameters and says so apart.
    int outcome = -1;
    // The callback's argument is true on failure. Starting at -1 tells "never called" from 0, a
    // success, and 1, a failure.
    firstLogin->FacebookLogin([&](bool failed) { outcome = failed; });
    answerLogin(accepted(42));
    EXPECT_EQ(events.connected, 1);
    EXPECT_EQ(events.later, 1);
    // The second answer carried 42, so the 41 still standing shows that it was not applied.
    EXPECT_EQ(MainServerVars::FlashVersion(), 41);
    EXPECT_EQ(outcome, 0);
}

TEST_F(LoginComponentTest, TheNicknameNeedsTwoCharactersAfterTrimmingAndIsSentAsTyped) {
    toLoginScreen();
    EventCount events(*firstLogin->model());
    shown<LoginState>(firstLogin)->guestLink()->dispatchEventWith(LinkButton::TRIGGERED);
    EXPECT_EQ(firstLogin->state(), CLoginComponent::ENTER_NAME);
    auto screen = shown<EnterGuestNameState>(firstLogin);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->submit()->isEnabled());
    EXPECT_DOUBLE_EQ(screen->submit()->alpha(), 0.8);
    EXPECT_EQ(screen->input()->text(), "");

    struct Case {
        const char* text;
        bool enabled;
    };
    // Spaces and tabs at the ends do not count, but one in the middle does, so "a b" is long
    // enough. Characters are counted, not bytes: the two bytes C3 A9 are one letter and too short,
    // and the letter twice is enough.
    for (const Case& c : {Case{"a", false}, Case{"   ", false}, Case{"  a\t", false}, Case{"ab", true},
                          Case{" \tab  ", true}, Case{"a b", true}, Case{"\xC3\xA9", false},
                          Case{"\xC3\xA9\xC3\xA9", true}, Case{"", false}}) {
        // Setting the text is enough to bring the button up to date. The cases run on one screen,
        // so they also check that it goes back to disabled.
        screen->input()->text(c.text);
        EXPECT_EQ(screen->submit()->isEnabled(), c.enabled) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(screen->submit()->alpha(), c.enabled ? 1.0 : 0.8) << '"' << c.text << '"';
    }

    screen->input()->text("  Kit  ");
    screen->submit()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    EXPECT_FALSE(screen->submit()->visible());
    EXPECT_TRUE(screen->spinner());
    const std::size_t request = answerLogin(accepted(51));
    // Trimming only decides whether the button is enabled. The server gets the name with its
    // spaces.
    EXPECT_EQ(sent(request, "username"), "  Kit  ");
    EXPECT_EQ(sent(request, "fb_token"), "");
    std::vector<std::string> keys;
    for (const auto& [k, v] : fake->request(request).form) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"access_token", "cc", "platform", "about_device", "device_id", "fb_token",
                                              "username", "push_token"}));
    EXPECT_EQ(events.connected, 1);
    EXPECT_FALSE(firstLogin->view()->current());
    EXPECT_EQ(MainServerVars::FlashVersion(), 51);
    EXPECT_TRUE(welcomeRuns()) << "a guest's welcome chain starts at once";

    // Every guest login applies its launch parameters.
    firstLogin->model()->GuestLogin("Bo", [](bool) { ADD_FAILURE() << "a successful guest login calls nothing back"; });
    answerLogin(accepted(52));
    EXPECT_EQ(MainServerVars::FlashVersion(), 52);
    EXPECT_EQ(events.connected, 2);
    EXPECT_EQ(events.later, 0);
    advance(1000);
}

TEST_F(LoginComponentTest, AnEmptyNicknameNeverReachesTheServer) {
    toLoginScreen();
    const std::size_t before = requestsTo("users/login").size();
    int outcome = -1;
    firstLogin->model()->GuestLogin("", [&](bool failed) { outcome = failed; });
    // The refusal comes inside the call, before the clock has moved. The 10 ms that follow give a
    // wrongly queued request time to show up.
    EXPECT_EQ(outcome, 1);
    advance(10);
    EXPECT_EQ(requestsTo("users/login").size(), before);
}

// Whatever goes wrong, the login screen gives its button back and stays.
TEST_F(LoginComponentTest, AFailedSocialLoginGivesTheButtonBack) {
    // Answer sends the case's body back, FailEvery breaks the transport on each attempt, and
    // Cancel starts without a scripted social login, so no token arrives.
    enum Way { Answer, FailEvery, Cancel };
    struct Case {
        const char* name;
        Way way;
        Json body;
    };
    // A complete user record, so the "null errors" case fails for one reason alone: an errors key
    // is present, even though its value is null.
    const Json user = accepted(1)["data"]["user"];
    const std::vector<Case> cases{
        {"errors", Answer, refused()},
        {"null errors", Answer, Json{{"data", {{"errors", nullptr}, {"user", user}}}}},
        {"no data", Answer, Json{{"status", "ok"}}},
        {"null data", Answer, Json{{"data", nullptr}}},
        {"no user", Answer, Json{{"data", {{"flash_vars", {{"build", "9"}}}}}}},
        {"transport", FailEvery, nullptr},
        {"cancelled", Cancel, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the client afresh, since the first accepted login and the screens
        // belong to one run.
        restart();
        if (c.way == Cancel)
            toLoginScreen();
        else
            toLoginScreen(loggedIn("social-tok-2"));
        const std::size_t before = requestsTo("users/login").size();
        // The build number outlasts a restart, so the test compares with the value found here and
        // not with a fixed one.
        const int build = MainServerVars::FlashVersion();
        auto screen = shown<LoginState>(firstLogin);
        ASSERT_TRUE(screen);
        screen->button()->dispatchEventWith(platform::controls::Button::TRIGGERED);
        if (c.way == Answer) answerLogin(c.body);
        if (c.way == FailEvery) {
            advance(10);
            failEvery("users/login");
            // The press makes one request, so more than before + 1 means at least one further
            // attempt before the login gave up.
            EXPECT_GT(requestsTo("users/login").size(), before + 1) << "tried again";
        }
        if (c.way == Cancel) {
            advance(10);
            EXPECT_EQ(requestsTo("users/login").size(), before) << "nothing is sent";
        }
        // The very same screen object is expected, not a new one of the same type. The button,
        // too, is the one that was pressed.
        EXPECT_EQ(shown<LoginState>(firstLogin), screen) << "the login screen stays";
        EXPECT_TRUE(screen->button()->isEnabled());
        EXPECT_TRUE(screen->button()->visible());
        EXPECT_FALSE(screen->spinner());
        EXPECT_EQ(login(), firstLogin) << "no game screen";
        EXPECT_EQ(MainServerVars::FlashVersion(), build);
        // An accepted social login starts the welcome chain a second later, so a full second has
        // to pass before its absence means anything.
        advance(1000);
        EXPECT_FALSE(welcomeRuns());
    }
}

TEST_F(LoginComponentTest, AFailedGuestLoginGivesSubmitBackWhateverTheTextBecameMeanwhile) {
    toLoginScreen();
    shown<LoginState>(firstLogin)->guestLink()->dispatchEventWith(LinkButton::TRIGGERED);
    auto screen = shown<EnterGuestNameState>(firstLogin);
    ASSERT_TRUE(screen);
    screen->input()->text("Kit");
    screen->submit()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    // Editing while the login is under way still updates the button: "K" is one character, so it
    // becomes disabled.
    screen->input()->text("K");
    EXPECT_FALSE(screen->submit()->isEnabled());
    answerLogin(refused(nullptr));
    EXPECT_EQ(shown<EnterGuestNameState>(firstLogin), screen);
    // The failure enables the button without looking at the text again, so it can be pressed
    // although "K" alone would not have enabled it.
    EXPECT_TRUE(screen->submit()->isEnabled());
    EXPECT_TRUE(screen->submit()->visible());
    EXPECT_FALSE(screen->spinner());
    EXPECT_EQ(login(), firstLogin);
}

TEST_F(LoginComponentTest, ASocialLoginThatEndsOnTheNicknameScreenStillOpensTheGame) {
    toLoginScreen(loggedIn("social-tok-3"));
    shown<LoginState>(firstLogin)->button()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    // Moving on to the nickname screen removes the screen that started the login but does not
    // cancel the login. Its answer then clears whichever screen is shown.
    shown<LoginState>(firstLogin)->guestLink()->dispatchEventWith(LinkButton::TRIGGERED);
    ASSERT_TRUE(shown<EnterGuestNameState>(firstLogin));
    answerLogin(accepted(61));
    EXPECT_FALSE(firstLogin->view()->current());
    EXPECT_NE(login(), firstLogin);
    // The record is read a second after a social login. That delayed work is run here, within the
    // test.
    advance(1000);
}

TEST_F(LoginComponentTest, SettingTheSameStateBuildsTheScreenAnew) {
    toLoginScreen();
    // Holding the old screen keeps its address from being used again, so the comparison below can
    // tell a new screen from the old one.
    auto before = firstLogin->view()->current();
    firstLogin->ShowLoginScreen();
    ASSERT_TRUE(shown<LoginState>(firstLogin));
    EXPECT_NE(firstLogin->view()->current(), before);
    EXPECT_FALSE(before->parent()) << "the old screen is gone";
    firstLogin->ShowLoadingState();
    EXPECT_EQ(firstLogin->state(), CLoginComponent::LOADING_STATE);
    // Leaves the component with no screen at all, the same condition an accepted login leaves it
    // in.
    firstLogin->view()->clearState();
    EXPECT_FALSE(firstLogin->view()->current());
}

TEST_F(LoginComponentTest, TheLoginScreenCentresItsContent) {
    toLoginScreen();
    auto screen = shown<LoginState>(firstLogin);
    ASSERT_TRUE(screen && screen->background());
    // Child 0 is drawn first, so the background lies behind everything else on the screen.
    EXPECT_EQ(screen->getChildAt(0).get(), static_cast<platform::display::DisplayObject*>(screen->background().get()));
    const auto& group = screen->group();
    EXPECT_NEAR(group->x() + group->width() / 2, 550, 0.5);
    // The group's centre sits 40 above the middle line at 362, that is at 322.
    EXPECT_NEAR(group->y() + group->height() / 2, 362 - 40, 0.5);
    const auto& link = screen->guestLink();
    EXPECT_NEAR(link->x() + link->width() / 2, 550, 0.5);
    // The link keeps its own height plus 20 free below it, measured from 724, which is twice 362.
    // A link 30 high would stand at y 644.
    EXPECT_NEAR(link->y() + 2 * link->height() + 20, 724, 0.5);
    // "Play as guest" in its brown at rest and under the pointer.
    for (const auto state : {platform::controls::ButtonState::Up, platform::controls::ButtonState::Hover}) {
        const auto& pixels = link->texture(state)->pixels();
        // Only pixels with full alpha are compared, since the smoothed edges of the letters are
        // partly transparent.
        const auto solid = std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
        // Without a solid pixel the comparison below would be 0 with 0 and would pass on an empty
        // picture.
        ASSERT_GT(solid, 0);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFC7812Cu), solid) << "every solid pixel is 0xC7812C";
    }
}

// A guest's button on the game screen: hidden while a tournament runs; a press logs in through
// the social network behind the loading screen and rebuilds the game screen.
TEST_F(LoginComponentTest, TheGuestsSocialLoginButtonOfTheGameScreen) {
    launch({{"social", loggedIn("social-tok-4")}});
    answer("users/flash-vars", environment());
    answer("users/login", guestAnswer());
    playOut();
    auto screen = GameMain::main();
    ASSERT_TRUE(screen->facebookMainLogin());
    // The screen has either the guest's login button or the like-and-share widget. After the login
    // below it is the other way round.
    EXPECT_FALSE(screen->likeShareProgressBar());
    const auto& button = screen->facebookMainLogin()->button();
    EXPECT_TRUE(button->visible());
    auto& hub = TournamentUtils::getInstance();
    // The events are sent by hand, with no tournament behind them, so the button has to follow the
    // events alone.
    hub.dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED);
    EXPECT_FALSE(button->visible());
    hub.dispatchEventWith(TournamentUtils::TOURNAMENT_ENDED);
    EXPECT_TRUE(button->visible());

    // Taken before the press, because the accepted login rebuilds the game screen and login() then
    // gives another component.
    auto before = login();
    button->dispatchEventWith(platform::controls::Button::TRIGGERED);
    EXPECT_EQ(before->state(), CLoginComponent::LOADING_STATE);
    const std::size_t request = answerLogin(accepted(81));
    EXPECT_TRUE(sent(request, "fb_token") == "social-tok-4");
    // The screen is asked for anew from here on, as the one held above is the guest's and has been
    // replaced.
    EXPECT_NE(GameMain::main()->loginComponent(), before) << "the game screen was rebuilt";
    EXPECT_FALSE(GameMain::main()->facebookMainLogin()) << "a social-network player gets the like-and-share widget";
    EXPECT_TRUE(GameMain::main()->likeShareProgressBar());
    advance(1000);
}

}  // namespace
}  // namespace zelvo::test
