// The good-points amulet award window: its texts, layout and countdown, the amulet it puts on the
// player, its three ways out with their events and tasks, the share, and the live award that opens
// it at the end of a spin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/components/buttons/LabelShadows.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowView.h"
#include "platform/device/SocialSdk.h"
#include "platform/media/RecordingAudio.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/vo/Vo.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "ui/components/buttons/cButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/GameEnums.h"
#include "utils/connections/SocketBriges/ChangeGoodZelvoAmulet.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/queue/TaskEnums.h"
#include "utils/sharing/SharingObjectManager.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {
namespace {

using Data = CongratulationsWindowModel::Data;

// The amulet as the tests feed it to the parser. A live award opens the window for type 3 and is
// ignored for types 1 and 2. With post false there is no share_object, which leaves a guest
// nothing to share.
platform::json::Json amuletRecord(int type, double seconds, bool post = true) {
    platform::json::Json r = {{"id", 33},
                              {"name", "Good Zelvo amulet"},
                              {"type_amulet", type},
                              {"big_image", "http://127.0.0.1:9/res/amulets/amulet_33_big.png"},
                              {"timer_seconds", seconds}};
    if (post) r["share_object"] = {{"title", "My talisman"}, {"description", "Lucky today"}, {"url", "http://127.0.0.1:9/a/33"}};
    return r;
}

class CongratulationsAmuletTest : public SlotFixture {
protected:
    // Bound to the fixture's clock when the fixture is made, so it is already there when SetUp
    // registers the sounds, and awards() can count what was played.
    platform::media::RecordingAudio audio{rt};
    std::vector<std::string> trace;
    // Filled through the reference given to recordGraphPosts(), so a test with several cases
    // clears it before each one.
    GraphPosts posts;

    void SetUp() override {
        loadGeneratedArt();
        SlotFixture::SetUp();
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        app.embdedSound()->registerSounds();
        app.embdedSound()->canPlaySounds(true);
        build();
        SharingObjectManager::getInstance().clear();
        // The description takes the player's place from here: 2 gives the "reached 2nd in" that
        // the layout test looks for.
        MainServerVars::scores().places()->by_day(2);
        // Cuts the parameters off, so "app event gza_popup ok {...}" is kept as "app event
        // gza_popup ok". A line without " {" is kept whole, because find() then returns npos.
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line.substr(0, line.find(" {"))); });
        recordGraphPosts(posts);
    }
    void TearDown() override {
        // The sink writes into trace, a member of this fixture, so it is taken out before the
        // popups close and before the fixture goes.
        DebugTrace::sink(nullptr);
        closePopups();
        app.shareSheet().clear();
        // Some tests turn the share sheet off. It is put back on here, as are the player's network
        // id and the daily place, so that no test inherits them.
        app.shareSheet().offered(true);
        current()->facebook_id("");
        SharingObjectManager::getInstance().clear();
        MainServerVars::scores().places()->by_day(0);
        SlotFixture::TearDown();
    }

    // Creates the window directly, without the task queue and without a spin, so it stands as soon
    // as this returns. The live award test covers the other road.
    std::shared_ptr<CongratulationsWindowController> open(const std::shared_ptr<IAmulet>& amulet) {
        return std::dynamic_pointer_cast<CongratulationsWindowController>(
            screen->popupWindows()->createPopub(PopupWindowsController::CONGRATULATIONS_AMULET, Data{amulet}));
    }
    // Null when the window is not open; the tests use this to see that a button or a key has
    // closed it.
    std::shared_ptr<CongratulationsWindowController> window() const {
        return std::dynamic_pointer_cast<CongratulationsWindowController>(
            screen->popupWindows()->checkExist(PopupWindowsController::CONGRATULATIONS_AMULET));
    }
    // The controller hands out its view by a general type, and the cast gives access to the texts
    // and buttons. It yields null for a view of another type, so some tests assert it first.
    static std::shared_ptr<CongratulationsWindowView> viewOf(const CongratulationsWindowController& w) {
        return std::dynamic_pointer_cast<CongratulationsWindowView>(w.view());
    }
    int traced(const std::string& start) const {
        // rfind with position 0 matches at the start of the line alone. As this is a prefix count,
        // "app event gza_popup" counts every action of the window, while "app event gza_popup ok"
        // counts just that one.
        int n = 0;
        for (const auto& line : trace) n += line.rfind(start, 0) == 0;
        return n;
    }
    int awards() const { return soundPlays(audio, "award_01"); }
};

TEST_F(CongratulationsAmuletTest, PlacesReadAsEnglishOrdinals) {
    // The ending follows the last digit, except that 11, 12, 13 and 111 take "th". So 101 is
    // "101st" but 111 is "111th".
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(CongratulationsWindowModel::ordinal(place), text);
}

TEST_F(CongratulationsAmuletTest, TheDescriptionNamesThePlaceAndTheTimeInItsUnit) {
    // Hours and minutes are the whole units plus one: 86399 s hold 23 whole hours and read 24, and
    // exactly 3600 s read 2 hours, not 1. Below a minute the seconds are given as they are.
    const std::pair<double, const char*> cases[] = {
        {86399, "24 hours"}, {3600, "2 hours"}, {90, "2 minutes"}, {30, "30 seconds"}};
    for (const auto& [seconds, time] : cases) {
        EXPECT_EQ(CongratulationsWindowModel::description(2, seconds),
                  std::string("You\u2019ve reached 2nd in the daily\nscoreboard. This talisman will bring\nyou luck for the next ") +
                      time)
            << seconds;
    }
}

TEST_F(CongratulationsAmuletTest, TheLayoutStandsUnderTheHeaderWithTheButtonsBelow) {
    // 86000 s are 23 whole hours and a part, so both the description and the countdown below speak
    // of 24.
    const auto w = open(makeParsed<AmuletVO>(amuletRecord(3, 86000)));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->popupType, ProtoPopupController::SYSTEM_TYPE);
    const auto v = viewOf(*w);
    ASSERT_TRUE(v && v->background());
    const double width = v->background()->width();
    EXPECT_EQ(v->header()->text(), "Congratulations!");
    expectLabelShadows(*v->okButton(), LabelKind::Purple);
    EXPECT_NE(v->description()->text().find("reached 2nd in"), std::string::npos);
    EXPECT_NE(v->description()->text().find("next 24 hours"), std::string::npos);
    // The lower edge of the drawn text, not of the field. textBounds() is relative to the field:
    // one at y 40 with bounds from 2 and 20 high ends at 62, and with a gap of 10 the next text
    // starts at 72.
    const auto bottom = [](const platform::canvas::GpuTextField& f) { return f.y() + f.textBounds().y + f.textBounds().height; };
    EXPECT_DOUBLE_EQ(v->description()->x(), width / 2 - 130);
    EXPECT_DOUBLE_EQ(v->description()->y(), bottom(*v->header()) + 10);
    EXPECT_DOUBLE_EQ(v->amuletPicture()->x(), width / 2);
    // The picture is placed by its centre. 39 leads from there to its upper edge, which stands 10
    // below the description, and again to its lower edge, 5 above the name.
    EXPECT_DOUBLE_EQ(v->amuletPicture()->y(), bottom(*v->description()) + 10 + 39);
    EXPECT_EQ(v->amuletPicture()->size(), Amulet::SIZE_BIG);
    EXPECT_FALSE(v->amuletPicture()->touchable());
    EXPECT_EQ(v->amuletName()->text(), "Good Zelvo amulet");
    EXPECT_DOUBLE_EQ(v->amuletName()->y(), v->amuletPicture()->y() + 39 + 5);
    // The middle of the field is compared with half a pixel to spare, which allows for a rounded
    // position.
    EXPECT_NEAR(v->amuletName()->x() + v->amuletName()->width() / 2, width / 2, 0.5);
    EXPECT_EQ(v->countdown()->text(), "24 hr left");
    EXPECT_DOUBLE_EQ(v->countdown()->y(), bottom(*v->amuletName()) + 10);
    EXPECT_NEAR(v->countdown()->x() + v->countdown()->width() / 2, width / 2, 0.5);
    EXPECT_EQ(v->shareButton()->x(), 55);
    EXPECT_EQ(v->shareButton()->y(), 275);
    EXPECT_EQ(v->shareButton()->label(), "Share");
    EXPECT_EQ(v->okButton()->x(), 164);
    EXPECT_EQ(v->okButton()->y(), 275);
    EXPECT_EQ(v->x(), (InterfaceVars::progectWidth() - 317) / 2 + 8);
    // Opening the window plays the award sound once.
    EXPECT_EQ(awards(), 1);
}

// An amulet name of 10,000 characters: the name line is cut to the window less its margins,
// centred, and nothing in the window lays out or draws more than its box.
TEST_F(CongratulationsAmuletTest, AnAmuletNameOf10000CharactersIsCutToTheWindow) {
    // Just the name is replaced, so a text that leaves its box here can be put down to the long
    // name.
    auto record = amuletRecord(3, 86000);
    record["name"] = test::longText(10000);
    const auto w = open(makeParsed<AmuletVO>(record));
    ASSERT_TRUE(w);
    const auto v = viewOf(*w);
    ASSERT_TRUE(v && v->background());
    test::expectTextsBounded(*v, "congratulations", 2000);
    w->close();
}

TEST_F(CongratulationsAmuletTest, TheCountdownIsRenewedEverySecondUntilExpired) {
    // 63 s lets the text cross the minute within a few ticks. 63, 62 and 60 s all read "2 min
    // left", as a whole minute counts one up, and 59 s is the first to be shown in seconds.
    const auto w = open(makeParsed<AmuletVO>(amuletRecord(3, 63)));
    const auto v = viewOf(*w);
    EXPECT_EQ(v->countdown()->text(), "2 min left");
    ms(1000);
    EXPECT_EQ(v->countdown()->text(), "2 min left");  // 62 s
    ms(2000);
    EXPECT_EQ(v->countdown()->text(), "2 min left");  // 60 s
    ms(1000);
    EXPECT_EQ(v->countdown()->text(), "59 sec left");
    ms(1000);
    EXPECT_EQ(v->countdown()->text(), "58 sec left");
    // 58 s were left, so this reaches zero exactly.
    ms(58000);
    EXPECT_EQ(v->countdown()->text(), "Expired");
    // The counting itself has stopped, not just the text. The 5 seconds that follow must not bring
    // back a time or a negative number.
    EXPECT_FALSE(v->counting());
    ms(5000);
    EXPECT_EQ(v->countdown()->text(), "Expired");
}

TEST_F(CongratulationsAmuletTest, OpeningWearsTheAmuletAndEveryCloseRunsTheTasksThenAnnouncesClose) {
    struct Case {
        const char* how;
        const char* event;  // the "gza_popup" action, or none
    };
    // Escape closes the window like the buttons do but reports no action, hence the null event.
    for (const Case& c : {Case{"ok", "ok"}, Case{"close button", "close"}, Case{"escape", nullptr}, Case{"share", "share"}}) {
        SCOPED_TRACE(c.how);
        trace.clear();
        // With the share sheet off, the "share" way comes down to its event and its closing; what
        // gets shared has a test of its own.
        app.shareSheet().offered(false);
        std::vector<std::string> order;
        auto& queue = *GameStorage::getInstance().taskQueue();
        // Both tasks write into the local list by reference, so they have to run before this round
        // ends. The closing of the window sees to that.
        queue.register_(TaskEnums::GOOD_ZELVO_AMULET_ACTIVATE, std::function<void()>([&] { order.push_back("activate"); }));
        queue.register_(TaskEnums::UPDATE_FRIEND_POSITION, std::function<void()>([&] { order.push_back("position"); }));
        const auto amulet = makeParsed<AmuletVO>(amuletRecord(3, 86000));
        const auto w = open(amulet);
        // Opening alone puts the amulet on, before any button is pressed. The worn amulet and the
        // good-points one are the same object as the one given to the window.
        EXPECT_EQ(current()->resources()->amulet(), amulet);
        EXPECT_EQ(current()->resources()->good_zelvo_amulet(), amulet);
        w->addEventListener(ProtoPopupController::CLOSE, [&] { order.push_back("close"); });
        const std::string how = c.how;
        const auto v = viewOf(*w);
        if (how == "ok") press(director.stage(), *v->okButton(), [this] { return !window(); });
        else if (how == "close button") tapOn(director.stage(), *v->closeButton());
        else if (how == "share") tapOn(director.stage(), *v->shareButton());
        else director.stage().keyUp(27);
        EXPECT_FALSE(window());
        // The order is part of the rule: whoever listens for CLOSE finds both tasks already done.
        EXPECT_EQ(order, (std::vector<std::string>{"activate", "position", "close"}));
        // This counts every action of the window, so a second event beside the expected one would
        // fail here; the check below then settles which action it was.
        EXPECT_EQ(traced("app event gza_popup"), c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(traced(std::string("app event gza_popup ") + c.event), 1);
        }
        EXPECT_EQ(current()->resources()->amulet(), amulet) << "still worn";
    }
}

TEST_F(CongratulationsAmuletTest, ShareSharesWhereThePlayerAndTheDeviceAllowAndCloses) {
    struct Case {
        const char* what;
        bool social;
        bool post;
        bool offered;
        int graphPosts;
        int sheetShares;
    };
    // The same id as in amuletRecord(), and the one that the address of the shared object has to
    // carry below.
    GameEnums::GOOD_ZELVO_AMULET_ID(33);
    // A social-network user posts to the graph and does not get the sheet, while a guest gets the
    // sheet if the amulet has a share post. Without the device's share facility nothing goes out,
    // not even the graph post, as the last row shows.
    for (const auto& c : std::vector<Case>{{"social-network user", true, true, true, 1, 0},
                                           {"guest", false, true, true, 0, 1},
                                           {"guest without a share post", false, false, true, 0, 0},
                                           {"no share facility", false, true, false, 0, 0},
                                           {"social user without share facility", true, true, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        posts.clear();
        app.shareSheet().clear();
        app.shareSheet().offered(c.offered);
        current()->facebook_id(c.social ? "100200300" : "");
        SharingObjectManager::getInstance().clear();
        const auto w = open(makeParsed<AmuletVO>(amuletRecord(3, 86000, c.post)));
        tapOn(director.stage(), *viewOf(*w)->shareButton());
        // The window is gone right after the tap and does not wait for the share, which
        // settleShare() then lets finish.
        EXPECT_FALSE(window());
        settleShare();
        // An assertion that stops the test, because posts[0] is read next and must exist.
        ASSERT_EQ(static_cast<int>(posts.size()), c.graphPosts);
        if (c.graphPosts) {
            EXPECT_EQ(posts[0].first, "POST " + app.socialSdk().graphBase() + "me/" + MainServerVars::APP_NAMESPACE() + ":win");
            std::string object;
            for (const auto& [k, v] : posts[0].second)
                if (k == "talisman") object = v;
            // Compares the start of the address and leaves open what follows "cc=".
            EXPECT_EQ(object.rfind(GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/amulet/33?cc=", 0), 0u) << object;
        }
        const auto& shares = app.shareSheet().shares();
        ASSERT_EQ(static_cast<int>(shares.size()), c.sheetShares);
        if (c.sheetShares) {
            EXPECT_EQ(shares[0].subject, "My talisman");
            // The sheet's text is the description and the address joined by a blank; the title
            // goes into the subject.
            EXPECT_EQ(shares[0].text, "Lucky today http://127.0.0.1:9/a/33");
        }
    }
}

TEST_F(CongratulationsAmuletTest, WithoutAnAmuletTheDefaultOneIsAwarded) {
    // Has to be set before the window is created, as the default amulet takes its picture from
    // here.
    CongratulationsWindowModel::DEFAULT_AMULET_PICTURE("http://127.0.0.1:9/default.png");
    const auto w = std::dynamic_pointer_cast<CongratulationsWindowController>(
        screen->popupWindows()->createPopub(PopupWindowsController::CONGRATULATIONS_AMULET));
    const auto model = std::dynamic_pointer_cast<CongratulationsWindowModel>(w->model());
    ASSERT_TRUE(model && model->amulet());
    EXPECT_EQ(model->amulet()->name(), "[Good Zelvo Amulet]");
    EXPECT_EQ(model->amulet()->timer_seconds(), 1440);
    EXPECT_EQ(model->amulet()->big_image(), "http://127.0.0.1:9/default.png");
    // The default amulet is put on the player just like one that was handed over.
    EXPECT_EQ(current()->resources()->good_zelvo_amulet(), model->amulet());
    // The picture is static and would stay for later tests. After this call the getter gives the
    // built-in address again.
    CongratulationsWindowModel::DEFAULT_AMULET_PICTURE("");
    EXPECT_EQ(CongratulationsWindowModel::DEFAULT_AMULET_PICTURE(), GameEnums::RESOURCE_PATH() + "res/amulets/amulet_33_big.png");
}

TEST_F(CongratulationsAmuletTest, ALiveAwardOpensAtTheEndOfTheNextSpinAndOnlyForItsType) {
    for (int type : {1, 2}) {
        ChangeGoodZelvoAmulet{}.parseResponse(Json{{"amulet", amuletRecord(type, 86000)}});
        // An index of -1 means that no such task is queued, so these types leave nothing behind
        // that could open the window later.
        EXPECT_EQ(GameStorage::getInstance().taskQueue()->getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION), -1) << type;
    }
    // An amulet that is a text and an answer that is a list instead of an object are both ignored:
    // neither may throw or queue a task.
    ChangeGoodZelvoAmulet{}.parseResponse(Json{{"amulet", "text"}});
    ChangeGoodZelvoAmulet{}.parseResponse(Json::array());
    EXPECT_EQ(GameStorage::getInstance().taskQueue()->length(), 0u);

    // During a spin: nothing opens until the spin's end; after a new-chakra window, when it closes.
    for (bool newChakra : {false, true}) {
        SCOPED_TRACE(newChakra);
        screen->startRotation(1);
        // The award arrives between the request and its answer, while the barrel is locked, so it
        // has to wait for the spin's end.
        ChangeGoodZelvoAmulet{}.parseResponse(Json{{"amulet", amuletRecord(3, 86000)}});
        answerSpin(lastSpin(), Answer{});
        // A new-chakra window that the spin's end finds open.
        const auto chakraWindow = newChakra ? screen->popupWindows()->createPopub(PopupWindowsController::NEW_CHAKRA) : nullptr;
        // Steps through the rest of the spin and checks each time that the award has not opened.
        // The limit of 30000 ms turns a lock that is never lifted into a failure below instead of
        // an endless loop.
        for (int t = 0; t < 30000 && model()->isBarrelLocked(); t += 10) {
            EXPECT_FALSE(window()) << "opened during the spin";
            ms(10);
        }
        ASSERT_FALSE(model()->isBarrelLocked());
        if (newChakra) {
            EXPECT_FALSE(window()) << "waits for the new-chakra window";
            // The free barrel is not enough while this window stands. Its closing opens the award
            // at once: window() is asked next without any time passing.
            chakraWindow->close();
        }
        const auto w = window();
        ASSERT_TRUE(w);
        EXPECT_EQ(current()->resources()->good_zelvo_amulet()->id(), 33);
        // Clears the way for the second round, which expects no award window while its own spin
        // runs.
        w->close();
    }
}

}  // namespace
}  // namespace zelvo::test
