// The like-and-share widget, the received-reward window and the social-login bonus step on the
// virtual clock, with the HTTP routes and the Graph requests scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/CommandsManager.h"
#include "gameViews/login/commands/FacebookLoginBonus.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/like/LikeBecomeController.h"
#include "gameViews/PopupWindows/like/LikeReceivedController.h"
#include "gameViews/PopupWindows/like/LikeReceivedModel.h"
#include "gameViews/PopupWindows/like/LikeReceivedView.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/like/CheckFBPageFan.h"
#include "gameViews/like/LikeButton.h"
#include "gameViews/like/LikeProgressController.h"
#include "gameViews/like/LikeProgressModel.h"
#include "gameViews/like/LikeProgressView.h"
#include "gameViews/like/ShareObject.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"
#include "platform/device/DeviceSettings.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/GameEnums.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo::test {
namespace {

using Json = platform::json::Json;

// The Graph is scripted by a transport that answers from the likes list, the backend by the fake
// HTTP client. A test sets likes and the player's viral step first, then calls build() and
// check(), and reads the outcome from the widget, from viralRequests() and from received().
class LikeAndShareTest : public SlotFixture {
protected:
    std::vector<std::string> likes;  // the pages the Graph lists as liked
    // Counts the requests to me/likes/ alone, so a test can tell a state taken from the player's
    // stored step from one the Graph was asked for.
    int likeLookups = 0;
    void SetUp() override {
        SlotFixture::SetUp();
        // The token is set on the object initGameClasses() makes, so this has to come first. An
        // object that is already there is kept.
        if (!app.facebook()) app.initGameClasses();
        app.facebook()->access_token("social-token");
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(Json{{"browser", {{"command", "true"}}}}));
        app.socialSdk().transport([this](const std::string&, const std::string& url, const platform::device::SocialSdk::Params&,
                                         auto reply) {
            // The answer starts as an empty array, so a page that is not liked gets an empty list
            // under "data" and not a null.
            Json data = Json::array();
            if (url.find("me/likes/") != std::string::npos) {
                ++likeLookups;
                // The 9 is the length of "me/likes/": a url ending in "me/likes/123" gives the
                // page "123". Whatever follows the id would stay in the string and match no entry
                // of likes.
                const std::string page = url.substr(url.find("me/likes/") + 9);
                for (const auto& liked : likes)
                    if (liked == page) data.push_back({{"id", page}, {"name", "Zelvo"}});
            } else if (url.find("me/permissions") != std::string::npos) {
                data.push_back({{"permission", "user_likes"}, {"status", "granted"}});
            }
            const std::string body = Json{{"data", data}}.dump();
            // The reply is posted, not called from inside the request, so the caller has returned
            // before its answer arrives. Nothing is answered until a test runs the posted work.
            // The lambda holds copies, as the locals are gone by then.
            rt.post([reply, body] { reply(200, body, ""); });
        });
        // The bonus step remembers outside its own objects that it has been shown. Without this
        // reset, one test's window would keep the next test's from opening.
        FacebookLoginBonus::forgetShown();
        // A login an earlier test made leaves its answer's share texts.
        ShareObject::title = ShareObject::description = ShareObject::url = ShareObject::image = "";
    }
    void TearDown() override {
        closePopups();
        // An empty token makes the player a guest, for whom the screen builds no widget.
        app.facebook()->access_token("");
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(Json::object()));
        ShareObject::title = ShareObject::description = ShareObject::url = ShareObject::image = "";
        FacebookLoginBonus::forgetShown();
        SlotFixture::TearDown();
    }
    // Asks the present screen each time, because some tests replace the screen. It is null for a
    // guest.
    std::shared_ptr<LikeProgressController> widget() const { return screen->likeShareProgressBar(); }
    // Runs the start-up check as the shell dispatches it, and lets the Graph answer.
    void check() {
        CommandsManager::getInstance().DispatchCommand(CheckFBPageFan::NAME);
        ms(2000);
        // A reply may start another request, whose own reply is posted in turn. Six rounds of
        // running the posted work and moving the clock on by 1 ms leave room for such a chain.
        for (int i = 0; i < 6; ++i) {
            rt.runPosted();
            ms(1);
        }
    }
    // The viral bonus requests sent, by step.
    std::vector<std::pair<std::size_t, std::string>> viralRequests() const {
        // The list is made anew from all the requests so far, so its size counts up over the whole
        // test. Each entry keeps the request's index in the fake client, which answer() needs.
        std::vector<std::pair<std::size_t, std::string>> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const auto& r = fake->request(i);
            if (r.url.find("viral-bonuses") == std::string::npos) continue;
            // A viral bonus request without a step field is still listed, with an empty step, so
            // it cannot slip past a check on the count.
            std::string step;
            for (const auto& [k, v] : r.form)
                if (k == "step") step = v;
            out.emplace_back(i, step);
        }
        return out;
    }
    // Null when the reward window is not open, so the tests use it both to see whether the window
    // is there and to reach its model.
    std::shared_ptr<LikeReceivedController> received() const {
        return std::dynamic_pointer_cast<LikeReceivedController>(
            screen->popupWindows()->checkExist(PopupWindowsController::LIKE_RECEIVED));
    }
    // Makes a new current player at the given step. Fields in extra are added to the record or
    // replace its own, such as {"facebook_bonus", 250}. Call it before build() and check(), which
    // work from that player.
    static void viralStep(int step, Json extra = Json::object()) {
        Json record{{"id", 7}, {"silver", 1000}, {"setting", {{"rate", 25}}}, {"viral_bonus_step", step}};
        for (const auto& [k, v] : extra.items()) record[k] = v;
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(record);
    }
};

// Only step 0 asks the Graph. Step 1 counts as liked without a lookup, step 2 removes the widget,
// and step 3 shows it as not liked, again without a lookup.
TEST_F(LikeAndShareTest, TheStartUpCheckTurnsTheWidgetFreshLikedOrGone) {
    struct Case {
        const char* name;
        int step;
        bool pageLiked;
        // When gone is true the loop goes on to the next case before liked is read, so the value
        // of liked in the "step 2" row has no effect.
        bool gone, liked;
        int lookups;
    };
    const std::vector<Case> cases = {
        {"step 0, not liked", 0, false, false, false, 1}, {"step 0, liked", 0, true, false, true, 1},
        {"step 1", 1, false, false, true, 0},             {"step 2", 2, false, true, true, 0},
        {"step 3", 3, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viralStep(c.step);
        likes = c.pageLiked ? std::vector<std::string>{FacebookConnect::fanPageId()} : std::vector<std::string>{};
        likeLookups = 0;
        // The check changes the widget for good, so each case gets a screen of its own. The player
        // and the likes are already set at this point, before build() makes the new widget.
        screen->dispose();
        screen->removeFromParent();
        screen = std::make_shared<TestScreen>();
        screen->preInit();
        build();
        ASSERT_TRUE(widget());
        EXPECT_FALSE(widget()->progressView()->built()) << "nothing before the check answers";
        check();
        EXPECT_EQ(likeLookups, c.lookups);
        if (c.gone) {
            EXPECT_EQ(widget()->view(), nullptr);
            // The check's command leaves the registry together with the widget, so a later
            // dispatch finds nothing to run.
            EXPECT_FALSE(CommandsManager::getInstance().command(CheckFBPageFan::NAME));
            // The invite button takes the widget's place. After 25 frames it has to be fully
            // opaque, not just visible.
            frames(25);
            EXPECT_TRUE(screen->intiveFriendsMainButton()->visible());
            EXPECT_EQ(screen->intiveFriendsMainButton()->alpha(), 1);
            continue;
        }
        const auto view = widget()->progressView();
        ASSERT_TRUE(view->built());
        // One of the two buttons is enabled at a time: Like until the page is liked, Share from
        // then on.
        EXPECT_EQ(view->likeButton()->isEnabled(), !c.liked);
        EXPECT_EQ(view->likeLabel()->text(), c.liked ? "Liked" : "Like");
        EXPECT_EQ(view->likeLabel()->color(), c.liked ? 0x503FC8u : 0xE38D5Cu);
        EXPECT_EQ(view->shareButton()->isEnabled(), c.liked);
        EXPECT_TRUE(view->visible());
    }
    EXPECT_TRUE(viralRequests().empty()) << "the check sends no step";
}

TEST_F(LikeAndShareTest, AGuestHasNoWidgetAndTheCheckDoesNothing) {
    // SetUp has given a token, so it is cleared before build(), which decides whether there is a
    // widget and a check command.
    app.facebook()->access_token("");
    build();
    EXPECT_FALSE(widget());
    EXPECT_FALSE(CommandsManager::getInstance().command(CheckFBPageFan::NAME));
    check();
    EXPECT_EQ(likeLookups, 0);
}

TEST_F(LikeAndShareTest, LikeCountsAfter500MsAndSendsOneStepOneRequest) {
    viralStep(0);
    build();
    check();
    const auto view = widget()->progressView();
    EXPECT_EQ(LikeProgressController::fanPageAddress(), MenuBottomLeftView::FAN_PAGE_URL() + "?fref=app");
    tapOn(director.stage(), *view->likeButton());
    // 499 ms is the last moment before the like counts. The next millisecond switches the buttons
    // and sends the step, so the two checks pin the delay to exactly 500 ms.
    ms(499);
    EXPECT_TRUE(view->likeButton()->isEnabled());
    EXPECT_TRUE(viralRequests().empty());
    ms(1);
    EXPECT_FALSE(view->likeButton()->isEnabled());
    EXPECT_EQ(view->likeLabel()->text(), "Liked");
    EXPECT_TRUE(view->shareButton()->isEnabled());
    const auto sent = viralRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second, "1");
    // The amount in the window comes from this answer, not from the press. The window opens only
    // once the posted answer has been run.
    fake->answer(sent[0].first, 200, R"({"data": {"silver": 300}})");
    rt.runPosted();
    ASSERT_TRUE(received());
    EXPECT_EQ(received()->receivedModel()->count(), 300);
}

TEST_F(LikeAndShareTest, OnlyAWholeSilverAbove0OpensTheReward) {
    struct Case {
        const char* body;
        int silver;
    };
    // A result of 0 means no reward. The fraction 12.5 is not cut to 12 and the string "250" is
    // not converted; a missing amount and null data give 0 as well.
    for (const Case& c : std::vector<Case>{{R"({"data": {"silver": 250}})", 250},
                                           {R"({"data": {"silver": 0}})", 0},
                                           {R"({"data": {"silver": -5}})", 0},
                                           {R"({"data": {"silver": 12.5}})", 0},
                                           {R"({"data": {"silver": "250"}})", 0},
                                           {R"({"data": {}})", 0},
                                           {R"({"data": null})", 0}}) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(LikeProgressController::grantedSilver(ResponseEnvelope(Json::parse(c.body))), c.silver);
    }
}

TEST_F(LikeAndShareTest, ShareTakesTheLoginsTextsOrTheDefaults) {
    // The default link is APP_URL as it stands. The default picture is a fixed path appended to
    // RESOURCE_PATH, so the path set here needs its closing slash.
    MainServerVars::APP_URL("https://apps.example.test/zelvo");
    GameEnums::RESOURCE_PATH("https://res.example.test/");
    auto texts = LikeProgressController::shareTexts();
    EXPECT_EQ(texts.name, "Zelvo Vadar");
    // rfind with position 0 matches only at the start of the string, so this checks how the
    // default text begins and leaves its end open.
    EXPECT_EQ(texts.text.rfind("Play Zelvo Vadar - the unique double direction vertical slot", 0), 0u);
    EXPECT_EQ(texts.link, "https://apps.example.test/zelvo");
    EXPECT_EQ(texts.picture, "https://res.example.test/EmbdedSrc/img/src/post_zelvo_vadar_main-1.jpg");
    // SetUp left these four empty, which selected the defaults above. Once filled, they replace
    // all four values.
    ShareObject::title = "Title";
    ShareObject::description = "Text";
    ShareObject::url = "https://link.example.test/";
    ShareObject::image = "https://pic.example.test/p.png";
    texts = LikeProgressController::shareTexts();
    EXPECT_EQ(texts.name, "Title");
    EXPECT_EQ(texts.text, "Text");
    EXPECT_EQ(texts.link, "https://link.example.test/");
    EXPECT_EQ(texts.picture, "https://pic.example.test/p.png");
}

TEST_F(LikeAndShareTest, ShareSendsStepTwoFadesOver25FramesAndTheWidgetGoesOnce) {
    viralStep(1);
    build();
    check();
    const auto bar = widget();
    const auto view = bar->progressView();
    tapOn(director.stage(), *view->shareButton());
    ASSERT_EQ(viralRequests().size(), 1u);
    EXPECT_EQ(viralRequests()[0].second, "2");
    // 12 of the 25 frames put the fade about halfway, so alpha has to lie strictly between 0 and 1
    // and the view must still be there.
    frames(12);
    EXPECT_GT(view->alpha(), 0);
    EXPECT_LT(view->alpha(), 1);
    EXPECT_TRUE(bar->view()) << "still fading";
    // A second press during the fade: another step 2, one removal.
    tapOn(director.stage(), *view->shareButton());
    EXPECT_EQ(viralRequests().size(), 2u);
    // 12 and 14 make 26 frames, just past the 25 of the first press. Had the second press begun
    // the fade again, the widget would still be here.
    frames(14);
    ms(1);
    EXPECT_EQ(bar->view(), nullptr);
    EXPECT_FALSE(view->parent());
    EXPECT_TRUE(screen->intiveFriendsMainButton()->visible());
    EXPECT_FALSE(CommandsManager::getInstance().command(CheckFBPageFan::NAME));
    // A step answer that comes after the widget has gone still shows its reward.
    fake->answer(viralRequests()[0].first, 200, R"({"data": {"silver": 500}})");
    rt.runPosted();
    ASSERT_TRUE(received());
    EXPECT_EQ(received()->receivedModel()->count(), 500);
}

TEST_F(LikeAndShareTest, TheWidgetGoingFirstCancelsItsLikeTimerAndFade) {
    // A like pressed, the screen gone before the like counts: no step is sent.
    viralStep(0);
    build();
    check();
    tapOn(director.stage(), *widget()->progressView()->likeButton());
    // The like is due at 500 ms, so the screen goes with 400 ms left. The 1000 ms after that would
    // see the step sent if the timer were still running.
    ms(100);
    screen->dispose();
    ms(1000);
    EXPECT_TRUE(viralRequests().empty()) << "the like timer went with the widget";

    // A share fading the widget out, the screen gone mid-fade: the fade stops where it was.
    screen->removeFromParent();
    screen = std::make_shared<TestScreen>();
    screen->preInit();
    viralStep(1);
    build();
    check();
    const auto view = widget()->progressView();
    tapOn(director.stage(), *view->shareButton());
    frames(5);
    // The alpha is kept as an exact value. The 30 frames after the disposal are more than a whole
    // fade, so one that still ran would change it.
    const double faded = view->alpha();
    EXPECT_LT(faded, 1);
    EXPECT_GT(faded, 0);
    closePopups();
    screen->dispose();
    frames(30);
    ms(600);
    EXPECT_EQ(view->alpha(), faded) << "the fade went with the widget";
    // The list covers both halves of the test, so a size of 1 also confirms that the cancelled
    // like never sent its step 1.
    ASSERT_EQ(viralRequests().size(), 1u);
    EXPECT_EQ(viralRequests()[0].second, "2") << "only the share's step";
}

TEST_F(LikeAndShareTest, ATournamentRunningAtTheCheckBuildsTheWidgetHidden) {
    viralStep(0);
    auto tournament = std::make_shared<TournamentVO>();
    tournament->parseServerResponse(Json{{"id", 42}, {"left_time_round", 120}});
    // The tournament belongs to the current player, so it is set after viralStep(), which makes a
    // new one, and before the check, which reads it.
    current()->current_tournament(tournament);
    build();
    check();
    const auto view = widget()->progressView();
    EXPECT_TRUE(view->built());
    EXPECT_FALSE(view->visible());
    // The current player can outlast this test, so the running tournament is taken off again.
    current()->current_tournament(nullptr);
}

TEST_F(LikeAndShareTest, TheRewardWindowShows100WithoutACountAndOnlyCollectCredits) {
    build();
    struct Case {
        Json data;
        bool collect;
        int shown, added;
    };
    // A window opened without a count shows 100 and credits the same 100. Closing it credits
    // nothing, whatever it shows.
    for (const Case& c : std::vector<Case>{{Json::object(), true, 100, 100},
                                           {Json{{"count", 250}}, true, 250, 250},
                                           {Json{{"count", 250}}, false, 250, 0}}) {
        SCOPED_TRACE(c.data.dump() + (c.collect ? " collect" : " close"));
        const auto window = std::dynamic_pointer_cast<LikeReceivedController>(
            screen->popupWindows()->createPopub(PopupWindowsController::LIKE_RECEIVED, c.data));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->popupType, ProtoPopupController::SYSTEM_TYPE);
        EXPECT_EQ(window->receivedView()->countField()->text(), std::to_string(c.shown));
        EXPECT_EQ(window->receivedView()->titleField()->text(), "You've received\nspecial bonus:");
        int closes = 0;
        window->addEventListener(ProtoPopupController::CLOSE, [&closes] { ++closes; });
        // Read anew for each case, as the silver collected in the earlier cases stays with the
        // player.
        const int before = silver();
        if (c.collect) {
            tapOn(director.stage(), *window->receivedView()->collectButton());
        } else {
            window->receivedView()->dispatchEventWith(MediumWindowView::CLOSE);
        }
        EXPECT_FALSE(received());
        // Both ways out announce the close exactly once; a second CLOSE would reach whoever waits
        // for the window twice.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(silver(), before + c.added);
    }
    // The become-a-fan window: a tap on its picture passes "liked" on and closes it.
    const auto fan = std::dynamic_pointer_cast<LikeBecomeController>(
        screen->popupWindows()->createPopub(PopupWindowsController::LIKE_BECOME));
    ASSERT_TRUE(fan);
    int liked = 0;
    fan->addEventListener(LikeBecomeController::LIKED, [&liked] { ++liked; });
    // The event is sent on the view and counted on the controller, so this checks that the
    // controller passes it on under its own name.
    fan->view()->dispatchEventWith("liked");
    EXPECT_EQ(liked, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(LikeAndShareTest, TheSocialLoginBonusShowsOncePerRunAndHoldsTheChainUntilItCloses) {
    build();
    struct Case {
        int bonus;
        bool shows;
    };
    // The order matters. A bonus of 0 completes at once and does not use up the one showing, so
    // the first 250 still opens the window and the second one does not.
    for (const Case& c : std::vector<Case>{{0, false}, {250, true}, {250, false}}) {
        SCOPED_TRACE(c.bonus);
        viralStep(0, {{"facebook_bonus", c.bonus}});
        auto step = std::make_shared<FacebookLoginBonus>();
        EXPECT_EQ(step->after(), (std::vector<std::string>{"bonus", "tournament"}));
        bool completed = false;
        step->addEventListener(Command::COMPLETE, [&completed] { completed = true; });
        step->start();
        ms(1);
        // Without a window the step completes by itself. With one it is still open here, which
        // holds back whatever follows in the chain.
        EXPECT_EQ(completed, !c.shows);
        EXPECT_EQ(received() != nullptr, c.shows);
        if (!c.shows) continue;
        EXPECT_EQ(received()->receivedModel()->count(), 250);
        const int before = silver();
        tapOn(director.stage(), *received()->receivedView()->collectButton());
        // Collecting closes the window, and that close completes the step. The silver has been
        // credited by then too.
        EXPECT_TRUE(completed);
        EXPECT_EQ(silver(), before + 250);
    }
}

}  // namespace
}  // namespace zelvo::test
