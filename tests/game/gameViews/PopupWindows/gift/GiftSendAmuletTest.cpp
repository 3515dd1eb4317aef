// Sending a talisman to a friend from the store: the window's two lists with one selection, the
// headings and the filter, the Send button, the two roads to the game server with their game
// requests and worn-amulet rules, and the talisman-sent confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/PopupWindows/shops/AmuletStoreFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanController.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanModel.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanView.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletController.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletModel.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletView.h"
#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"
#include "gameViews/PopupWindows/gift/lists/InGamePlayersList.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/device/SocialSdk.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/images/ExternalImage.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/radiobutton/RadioButtonGreen.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo::test {
namespace {

namespace pj = platform::json;
using Params = platform::device::SocialSdk::Params;

// In-game friends: 201 online, 202 offline; 203 plays but is no friend, 204 a friend who does
// not play.
const std::vector<Json> kPlayers = {
    {{"id", 201}, {"name", "Anna Online"}, {"in_game", true}, {"is_friend", true}, {"is_online", true},
     {"avatar", "http://127.0.0.1:9/a201.png"}, {"facebook_id", "fb201"}},
    {{"id", 202}, {"name", "Boris Offline"}, {"in_game", true}, {"is_friend", true}, {"is_online", false},
     {"facebook_id", "fb202"}},
    {{"id", 203}, {"name", "Stranger"}, {"in_game", true}, {"is_friend", false}, {"is_online", true}},
    {{"id", 204}, {"name", "Not playing"}, {"in_game", false}, {"is_friend", true}, {"is_online", true}},
};

// Invitable friends: three named with "an", one without a picture, one without an id, and an
// entry that is no record.
Json invitable() {
    // The address is nested as picture.data.url, so the window has to unpack two levels before it
    // can show an avatar.
    const auto picture = [](const std::string& url) { return Json{{"data", {{"url", url}}}}; };
    return Json::array({
        {{"id", "tok1"}, {"name", "Hannah Brandt"}, {"picture", picture("http://127.0.0.1:9/i1.png")}},
        {{"id", "tok2"}, {"name", "JANE Doe"}, {"picture", picture("http://127.0.0.1:9/i2.png")}},
        {{"id", "tok3"}, {"name", "Mia"}},
        {{"name", "Nobody Ann"}, {"picture", picture("http://127.0.0.1:9/i4.png")}},
        "not a friend",
    });
}

// Adds friends, a scripted social SDK and captured friend requests to the store fixture. A typical
// test opens the window with openSend, taps a row, presses Send, then answers the gift request and
// looks at the window on top.
class GiftSendAmuletTest : public AmuletStoreTest {
protected:
    // Replies to the invitable friends requests, held back so that a test decides when, and with
    // what, each one is answered.
    std::vector<std::function<void(int, const std::string&, const std::string&)>> graph;

    void SetUp() override {
        AmuletStoreTest::SetUp();
        // The player storage is shared by the whole program. Players left in it by other tests
        // would change the in-game list and the number in its heading.
        clearOthers();
        for (const auto& record : kPlayers) GameStorage::getInstance().playerStorage()->add(record);
        app.initGameClasses();
        // A non-empty token makes the window build its lists. The guest test empties it again and
        // gets the login prompt.
        app.facebook()->access_token("gift-token-5");
        // Just the invitable friends requests are kept. Other requests get no reply at all, so a
        // test must not wait for one.
        app.socialSdk().transport([this](const std::string&, const std::string& url, const Params&, auto reply) {
            if (url.find("invitable_friends") != std::string::npos) graph.push_back(reply);
        });
        // The default outcome of the game request dialog. Tests that need a cancelled, failed or
        // delayed dialog script it again before pressing Send.
        app.socialSdk().script("gameRequest", Json{{"outcome", "finished"}});
        DebugTrace::sink([this](const std::string& line) {
            // substr(10) cuts "app event ", which is 10 characters long, so the close event is
            // stored as "SendAmuletEvent close {}".
            for (const char* prefix : {"app event store_popup", "app event SendAmuletEvent"})
                if (line.rfind(prefix, 0) == 0) events.push_back(line.substr(10));
        });
        player(5000, 25);
    }
    void TearDown() override {
        // The held replies are released before the base teardown. As plain members they would
        // otherwise live until the fixture object is destroyed, after it.
        graph.clear();
        clearOthers();
        AmuletStoreTest::TearDown();
    }
    static void clearOthers() {
        auto& storage = *GameStorage::getInstance().playerStorage();
        // The list is copied, because remove() changes the storage while the loop runs.
        const auto everyone = storage.getList();
        for (const auto& p : everyone) storage.remove(p);
    }

    // The store with amulet 50 owned in `copies` copies, and the send window opened from it.
    std::shared_ptr<GiftSendAmuletController> openSend(int copies = 2, bool answerFriends = true) {
        // The text "Take it" comes back later as the message of the game request. `copies` is the
        // number the store shows as owned, which an accepted gift lowers by one.
        store = openWith(Json::array({offer(7, 50, 1, {{"number_your_items", copies}}, {{"description", "Take it"}})}));
        auto popup = std::dynamic_pointer_cast<GiftSendAmuletController>(
            screen->popupWindows()->createPopub(PopupWindowsController::GIFT_SEND_AMULET, Json{{"amulet_id", 50}}));
        // Passing false leaves the request open, which shows the waiting state. A guest must pass
        // false, since no request is made then and answerInvitable would fail.
        if (answerFriends) answerInvitable(invitable());
        return popup;
    }
    void answerInvitable(const Json& entries, int status = 200) {
        ASSERT_FALSE(graph.empty());
        // The latest request belongs to the window opened last. The callback is copied out first,
        // so a handler that makes another request cannot invalidate it by growing `graph`.
        auto reply = graph.back();
        reply(status, Json{{"data", entries}}.dump(), status == 200 ? "" : "refused");
        rt.runPosted();
    }
    static GiftSendAmuletView& viewOf(const GiftSendAmuletController& popup) { return *popup.giftView(); }
    // Null when the list has no row with this id, which is how the tests check that a player was
    // left out.
    static std::shared_ptr<FriendItemRender> inGameRow(const GiftSendAmuletController& popup, int id) {
        return std::dynamic_pointer_cast<FriendItemRender>(viewOf(popup).inGameList()->group().getItemById(id));
    }
    // Invitable rows are looked up by name because one of the records has no id.
    static std::shared_ptr<FriendItemRender> invitableRow(const GiftSendAmuletController& popup, const std::string& name) {
        for (const auto& row : viewOf(popup).notInGameList()->group().items())
            if (pj::readText(row->viewDataObject(), "name") == name) return std::dynamic_pointer_cast<FriendItemRender>(row);
        return nullptr;
    }
    // A tap on the row's mark.
    void select(FriendItemRender& row) { tapOn(director.stage(), *row.radioElement()); }
    void pressSend(const GiftSendAmuletController& popup) { viewOf(popup).sendButton()->dispatchEventWith(BaseButton::TRIGGERED); }
    // Positions in the log of requests, which keeps growing during a test. Loops compare with a
    // count taken beforehand.
    std::vector<std::size_t> gifts() const { return sentTo("amulets/gift-amulet"); }
    // A parameter that was not sent reads as "<absent>", which the table below relies on for gifts
    // without a receiver id.
    std::string param(std::size_t sent, const std::string& key) const { return valueOf(fake->request(sent).query, key); }
    // Answers the latest gift request. The ASSERT leaves just this helper, not the calling test,
    // which carries on with its own checks.
    void acceptGift() {
        ASSERT_FALSE(gifts().empty());
        fake->answer(gifts().back(), 200, Json{{"data", {{"id", 50}, {"type_amulet", 1}, {"name", "Amulet 50"}}}}.dump());
        rt.runPosted();
    }
    // Looks at the topmost window alone, so a confirmation covered by another window counts as not
    // shown.
    std::shared_ptr<ConfirmationTalismanController> confirmation() const {
        const auto& open = screen->popupWindows()->windows();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<ConfirmationTalismanController>(open.back());
    }
    bool sendEnabled(const GiftSendAmuletController& popup) const { return viewOf(popup).sendButton()->isEnabled(); }
    // Takes away what opened over the popup (the server's error window).
    void closePopupsAbove(const std::shared_ptr<ProtoPopupController>& popup) {
        // Closes from the top down and stops at `popup`. If `popup` is no longer open, the loop
        // closes everything, so the caller should check afterwards that it was not disposed.
        const auto popups = screen->popupWindows();
        while (popups->popupOpen() && popups->windows().back() != popup) popups->dellPopub(popups->windows().back());
    }
    const std::vector<Json>& dialogs() { return app.socialSdk().gameRequests(); }

    // The store behind the latest send window. Each openSend replaces it.
    std::shared_ptr<AmuletStoreController> store;
};

TEST_F(GiftSendAmuletTest, AGuestSeesOnlyTheLoginPrompt) {
    // Must come before openSend, because the window chooses between prompt and lists while it is
    // being built.
    app.facebook()->access_token("");
    auto popup = openSend(2, false);
    const auto& view = viewOf(*popup);
    ASSERT_TRUE(view.titlePicture());
    ASSERT_TRUE(view.loginPrompt() && view.loginButton());
    EXPECT_EQ(view.loginPrompt()->text(), "Play with your\nfriends!");
    EXPECT_EQ(view.loginPrompt()->fontSize(), 34);
    EXPECT_EQ(view.loginButton()->label(), "Login with Facebook");
    EXPECT_FALSE(view.amuletPicture());
    EXPECT_FALSE(view.inGameList());
    EXPECT_FALSE(view.notInGameList());
    EXPECT_FALSE(view.inGameHeading());
    EXPECT_FALSE(view.sendButton());
    EXPECT_TRUE(graph.empty()) << "no invitable friends asked for";
    const int children = view.numChildren();
    // Creating the content a second time must not stack another prompt on the first, so the number
    // of children is compared.
    popup->giftView()->createContent();
    EXPECT_EQ(view.numChildren(), children) << "the prompt is made once";
}

TEST_F(GiftSendAmuletTest, TheListsShowTheFriendsTheHeadingsCountThemAndTheFilterNarrowsTheInvitableOnes) {
    auto popup = openSend(2, false);
    const auto& view = viewOf(*popup);
    EXPECT_EQ(view.amuletName()->text(), "Amulet 50");
    EXPECT_EQ(view.sendButton()->label(), "Send Talisman");
    EXPECT_FALSE(sendEnabled(*popup));
    // Two of the four stored players count: 203 plays but is not a friend, and 204 is a friend who
    // does not play.
    EXPECT_EQ(view.inGameHeading()->text(), "Zelvo Vadar players (2)");
    EXPECT_TRUE(inGameRow(*popup, 201) && inGameRow(*popup, 202));
    EXPECT_FALSE(inGameRow(*popup, 203));
    EXPECT_FALSE(inGameRow(*popup, 204));
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (0)");
    // The waiting movie is there until the friends request is answered, and meanwhile the heading
    // counts 0.
    ASSERT_TRUE(view.notInGameList()->sandWatch());
    EXPECT_EQ(view.notInGameList()->sandWatch()->currentWidth(), 18);
    ASSERT_EQ(graph.size(), 1u);

    answerInvitable(invitable());
    EXPECT_FALSE(view.notInGameList()->sandWatch());
    // Five entries arrive and four become rows, as the plain string is not a record.
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (4)") << "the non-record skipped";
    const auto mia = invitableRow(*popup, "Mia");
    ASSERT_TRUE(mia);
    EXPECT_FALSE(mia->picture()) << "no picture, no avatar";
    // The record's "id" is stored as the row's "facebook_id". It is later the token of the game
    // request, so a record without an id gives a row that cannot be sent to.
    EXPECT_EQ(pj::readText(mia->viewDataObject(), "facebook_id"), "tok3");
    const auto hannah = invitableRow(*popup, "Hannah Brandt");
    ASSERT_TRUE(hannah && hannah->picture());
    EXPECT_EQ(hannah->picture()->externalUrl(), "http://127.0.0.1:9/i1.png");
    EXPECT_TRUE(hannah->picture()->visible()) << "on the display: shown";
    EXPECT_FALSE(pj::isSet(invitableRow(*popup, "Nobody Ann")->viewDataObject(), "facebook_id"));
    EXPECT_EQ(inGameRow(*popup, 201)->title()->color(), 0x000000u);

    // The filter, half a second after the typing stops, ignoring case.
    view.filter()->text("AN");
    // 400 ms is still inside the half second, so the heading keeps 4. The next 200 ms bring the
    // total to 600 and the filter applies.
    rt.advance(400);
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (4)");
    rt.advance(200);
    // Hannah Brandt, JANE Doe and Nobody Ann contain "an" when case is ignored; Mia does not.
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (3)");
    view.filter()->text("");
    rt.advance(600);
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (4)");
    EXPECT_EQ(view.inGameHeading()->text(), "Zelvo Vadar players (2)") << "the in-game heading stays";
}

TEST_F(GiftSendAmuletTest, AFailedFriendsRequestLeavesTheInvitableListEmptyAndTheInGameListWorking) {
    auto popup = openSend(2, false);
    // An error status ends the waiting just as an answer does. The in-game rows come from the
    // player storage, so they are not affected.
    answerInvitable(Json::array(), 500);
    const auto& view = viewOf(*popup);
    EXPECT_FALSE(view.notInGameList()->sandWatch());
    EXPECT_EQ(view.notInGameHeading()->text(), "You friends might want to play in Zelvo Vadar (0)");
    select(*inGameRow(*popup, 201));
    EXPECT_TRUE(sendEnabled(*popup));
}

TEST_F(GiftSendAmuletTest, OneSelectionAcrossBothListsKeptThroughTheFilter) {
    auto popup = openSend();
    const auto& view = viewOf(*popup);
    select(*inGameRow(*popup, 201));
    EXPECT_TRUE(sendEnabled(*popup));
    EXPECT_EQ(view.inGameList()->getCheckedItem(), inGameRow(*popup, 201));
    const auto jane = invitableRow(*popup, "JANE Doe");
    select(*jane);
    // The two lists act as one radio group. Without this, Send could find a checked row in both
    // and have no single receiver.
    EXPECT_EQ(view.inGameList()->getCheckedItem(), nullptr) << "the other list lets go";
    EXPECT_EQ(view.notInGameList()->getCheckedItem(), jane);
    EXPECT_TRUE(sendEnabled(*popup));
    // True for an invitable friend and, as checked below, false for an online friend who already
    // plays.
    EXPECT_TRUE(view.checkCheckedItemFS());
    select(*inGameRow(*popup, 201));
    EXPECT_EQ(view.notInGameList()->getCheckedItem(), nullptr);
    EXPECT_FALSE(view.checkCheckedItemFS()) << "an online in-game friend";
    select(*jane);

    // Hidden by the filter, still selected: Send gives it the gift.
    view.filter()->text("mia");
    rt.advance(600);
    // The filter narrows what is shown but leaves the selection alone, so the row hidden by "mia"
    // is still the receiver.
    EXPECT_EQ(view.notInGameList()->getCheckedItem(), jane);
    pressSend(*popup);
    ASSERT_EQ(dialogs().size(), 1u);
    // The data names the invitable friend by token, here tok2 of JANE Doe, together with the
    // amulet being given.
    EXPECT_EQ(pj::readText(dialogs()[0], "data"), "token=tok2&amulet_id=50");
}

TEST_F(GiftSendAmuletTest, DeselectingTheOnlyFriendLeavesSendEnabledAndAPressThenDoesNothing) {
    auto popup = openSend();
    const auto row = inGameRow(*popup, 201);
    select(*row);
    // A second tap on the same mark clears it. The button is not switched off by that, so the
    // press has to cope with having no receiver: no dialog, no gift request, and the window stays
    // open.
    select(*row);
    EXPECT_EQ(viewOf(*popup).inGameList()->getCheckedItem(), nullptr);
    EXPECT_TRUE(sendEnabled(*popup));
    pressSend(*popup);
    EXPECT_TRUE(gifts().empty());
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(sendEnabled(*popup));
    EXPECT_FALSE(popup->disposed());
}

TEST_F(GiftSendAmuletTest, AnInvitableRowWithoutAnIdKeepsSendDisabledUntilAnotherRowIsSelected) {
    auto popup = openSend();
    select(*invitableRow(*popup, "Nobody Ann"));
    // The press finds no id to address and opens no dialog. The button stays disabled, since
    // pressing again with this row could not work either.
    pressSend(*popup);
    EXPECT_FALSE(sendEnabled(*popup));
    EXPECT_TRUE(dialogs().empty());
    select(*invitableRow(*popup, "Hannah Brandt"));
    ASSERT_TRUE(sendEnabled(*popup)) << "a new selection enables Send again";
    pressSend(*popup);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(pj::readText(dialogs()[0], "data"), "token=tok1&amulet_id=50");
}

// An online in-game friend gets the gift request directly. Offline and invitable friends go
// through the dialog first, and the gift request follows only when its outcome is "finished".
TEST_F(GiftSendAmuletTest, EachRoadSendsWhatItShouldAndOnlyAnAcceptedGiftCountsAsSent) {
    struct Case {
        std::string name;
        int copies;
        std::string dialogOutcome;   // "" for no dialog scripted
        std::function<std::shared_ptr<FriendItemRender>(GiftSendAmuletController&)> row;
        bool catalogueGone;
        bool expectDialog;
        // Empty for an in-game receiver, who is named by to_user_id in the gift request. An
        // invitable friend has no user id, so the token goes here instead.
        std::string dialogData;
        bool expectGift;
        std::string toUser;          // "" when the gift carries none
        std::string type;            // of the analytics, "" when none is sent
        std::string receiver;        // named by the confirmation, "" when none opens
    };
    const auto inGame = [](int id) {
        return [id](GiftSendAmuletController& p) { return inGameRow(p, id); };
    };
    const auto invited = [](const std::string& name) {
        return [name](GiftSendAmuletController& p) { return invitableRow(p, name); };
    };
    const std::vector<Case> cases = {
        {"online in-game friend", 2, "finished", inGame(201), false, false, "", true, "201", "in_game", "Anna Online"},
        {"offline in-game friend, sent", 2, "finished", inGame(202), false, true, "", true, "202", "in_game", "Boris Offline"},
        {"offline in-game friend, cancelled", 2, "cancelled", inGame(202), false, true, "", false, "", "in_game", ""},
        {"invitable friend", 2, "finished", invited("Hannah Brandt"), false, true, "token=tok1&amulet_id=50", true, "",
         "not_in_game", "Hannah Brandt"},
        {"invitable friend, dialog failed", 2, "failed", invited("Hannah Brandt"), false, true, "token=tok1&amulet_id=50",
         false, "", "not_in_game", ""},
        {"invitable row without an id", 2, "finished", invited("Nobody Ann"), false, false, "", false, "", "", ""},
        {"no copies left", 0, "finished", inGame(201), false, false, "", false, "", "in_game", ""},
        {"package gone from the catalogue", 2, "finished", inGame(202), true, false, "", false, "", "in_game", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, so that the dialog raised by this case uses this case's
        // outcome.
        app.socialSdk().script("gameRequest", Json{{"outcome", c.dialogOutcome}});
        auto popup = openSend(c.copies);
        // The dialog and request logs keep the entries of earlier cases, so each case checks for
        // growth by one or none.
        const auto dialogsBefore = dialogs().size();
        const auto giftsBefore = gifts().size();
        const auto row = c.row(*popup);
        ASSERT_TRUE(row);
        select(*row);
        // The catalogue is emptied after the row is selected, so the press itself has to notice
        // that the package is gone.
        if (c.catalogueGone) MainServerVars::shop()->amulets({});
        // Whatever opening and selecting have logged is dropped, which leaves the analytics of the
        // send alone to compare.
        events.clear();
        pressSend(*popup);
        if (c.expectDialog || c.expectGift) {
            EXPECT_FALSE(sendEnabled(*popup)) << "disabled until the result";
        }
        // Gives the scripted dialog time to report its outcome, which is what releases the gift
        // request on the dialog road.
        rt.advance(10);
        EXPECT_EQ(dialogs().size(), dialogsBefore + (c.expectDialog ? 1 : 0));
        if (c.expectDialog && dialogs().size() > dialogsBefore) {
            EXPECT_EQ(pj::readText(dialogs().back(), "data"), c.dialogData);
            EXPECT_EQ(pj::readText(dialogs().back(), "message"), "Take it");
            EXPECT_EQ(pj::readText(dialogs().back(), "action_type"), "send");
        }
        EXPECT_EQ(gifts().size(), giftsBefore + (c.expectGift ? 1 : 0));
        if (c.expectGift) {
            EXPECT_EQ(param(gifts().back(), "amulet_id"), "50");
            EXPECT_EQ(param(gifts().back(), "to_user_id"), c.toUser.empty() ? "<absent>" : c.toUser);
            EXPECT_FALSE(popup->disposed()) << "waits for the server";
            // The analytics line belongs to the end of the send, so nothing is logged while the
            // server has not answered.
            EXPECT_TRUE(events.empty());
            acceptGift();
        }
        const std::string analytics = "SendAmuletEvent send {\"type\":\"" + c.type + "\"}";
        // Cancelled and failed sends are logged too, with the type of the receiver. The row
        // without an id logs nothing, because no send begins.
        EXPECT_EQ(events, c.type.empty() ? std::vector<std::string>{} : std::vector<std::string>{analytics});
        if (!c.receiver.empty()) {
            ASSERT_TRUE(confirmation());
            EXPECT_EQ(confirmation()->confirmationView()->playerName()->text(), c.receiver);
            EXPECT_TRUE(popup->disposed());
            // With 2 copies the column must now show 1. The number changes when the gift is
            // accepted, not when Send is pressed.
            EXPECT_EQ(MainServerVars::shop()->amulets()[0]->itemsNumber(), c.copies - 1) << "the column lost a copy";
            if (c.type == "not_in_game") {
                const auto& avatar = *confirmation()->confirmationView()->avatar();
                EXPECT_EQ(avatar.mAvatarPath(), "http://127.0.0.1:9/i1.png");
                EXPECT_FALSE(avatar.amuletComponent()) << "an invitable friend wears nothing";
            }
        } else {
            EXPECT_FALSE(confirmation());
            EXPECT_FALSE(popup->disposed());
            // An empty type marks the row without an id, the one failure after which Send stays
            // disabled.
            EXPECT_EQ(sendEnabled(*popup), !c.type.empty()) << "enabled again after a failed send";
        }
        closePopups();
        // Ends the requests still open, so the next case does not start with leftovers of this
        // one.
        fake->failAll();
        rt.runPosted();
    }
}

TEST_F(GiftSendAmuletTest, TheWornAmuletComesOffWithTheLastCopyInGameAndAlwaysForAnInvitableFriend) {
    struct Case {
        bool inGameRoad;
        int copies;
        bool takenOff;
    };
    // In game, 2 copies leave 1 and the amulet stays on, while 1 copy leaves 0 and it comes off.
    // For an invitable friend it comes off even when a copy is left.
    for (const auto& c : std::vector<Case>{{true, 2, false}, {false, 2, true}, {true, 1, true}, {false, 1, true}}) {
        SCOPED_TRACE(std::string(c.inGameRoad ? "in game, " : "invitable, ") + std::to_string(c.copies) + " copies");
        // Put on again in each pass, as an earlier pass may have taken it off.
        wear(50);
        auto popup = openSend(c.copies);
        select(c.inGameRoad ? *inGameRow(*popup, 201) : *invitableRow(*popup, "Mia"));
        pressSend(*popup);
        rt.advance(10);
        EXPECT_EQ(current()->resources()->amulet()->id(), 50) << "nothing changes before the server accepts";
        acceptGift();
        EXPECT_EQ(current()->resources()->amulet() == nullptr, c.takenOff);
        closePopups();
    }
}

TEST_F(GiftSendAmuletTest, AGiftTheServerRefusesChangesNothingAndEnablesSendAgain) {
    for (const bool transportFails : {false, true}) {
        SCOPED_TRACE(transportFails ? "the command failed" : "an error answer");
        fake->failAll();  // the log of the last error answer
        rt.runPosted();
        wear(50);
        auto popup = openSend(1);
        select(*inGameRow(*popup, 201));
        events.clear();
        pressSend(*popup);
        ASSERT_EQ(gifts().size() > 0, true);
        if (transportFails) {
            fake->fail(gifts().back());
        } else {
            // The HTTP status is 200, so the refusal has to be recognised from the "errors" in the
            // body.
            fake->answer(gifts().back(), 200, R"({"errors": {"amulet_id": ["no copy"]}})");
        }
        rt.runPosted();
        // The refusal may open an error window on top. It is removed to get back to the send
        // window, which must still be open with its button enabled.
        closePopupsAbove(popup);
        EXPECT_FALSE(popup->disposed());
        EXPECT_TRUE(sendEnabled(*popup));
        EXPECT_EQ(current()->resources()->amulet()->id(), 50);
        EXPECT_EQ(MainServerVars::shop()->amulets()[0]->itemsNumber(), 1);
        // A refused gift is logged once, with the same line as an accepted one, so this event does
        // not tell the two apart.
        EXPECT_EQ(events, (std::vector<std::string>{"SendAmuletEvent send {\"type\":\"in_game\"}"}));
        closePopups();
    }
}

TEST_F(GiftSendAmuletTest, AReceiverGoneFromTheStorageStillGetsTheGiftAndTheConfirmationShowsThePlayer) {
    auto popup = openSend();
    select(*inGameRow(*popup, 202));
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The player leaves the storage after being selected, while the row still holds id 202. An
    // offline friend would normally get the dialog, but with no record found the gift is sent
    // directly.
    storage.remove(storage.getPlayerById(202));
    pressSend(*popup);
    rt.runPosted();
    EXPECT_TRUE(dialogs().empty()) << "no dialog for a receiver not found";
    ASSERT_EQ(gifts().size(), 1u);
    EXPECT_EQ(param(gifts()[0], "to_user_id"), "202");
    acceptGift();
    ASSERT_TRUE(confirmation());
    // With no receiver record to show, the confirmation falls back to the current player, although
    // the gift went to 202.
    EXPECT_EQ(confirmation()->confirmationModel()->player(), current());
}

TEST_F(GiftSendAmuletTest, ADialogAnsweredAfterTheWindowClosedFinishesTheSendOnItsOwn) {
    // The 500 ms delay leaves room to close the window between the press and the dialog's outcome.
    app.socialSdk().script("gameRequest", Json{{"outcome", "finished"}, {"delayMs", 500}});
    auto popup = openSend();
    select(*inGameRow(*popup, 202));
    pressSend(*popup);
    director.stage().keyUp(27);
    EXPECT_TRUE(popup->disposed());
    // 600 ms passes the delay. The pending send must hold its own receiver and amulet, because the
    // window it came from is already disposed.
    rt.advance(600);
    acceptGift();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->confirmationView()->playerName()->text(), "Boris Offline");
    // 2 - 1 = 1: the store's column is updated even though the send window is gone.
    EXPECT_EQ(MainServerVars::shop()->amulets()[0]->itemsNumber(), 1);
}

TEST_F(GiftSendAmuletTest, TheCloseButtonSendsItsAnalyticsAndClosesTheWindow) {
    auto popup = openSend();
    events.clear();
    viewOf(*popup).closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_TRUE(popup->disposed());
    EXPECT_EQ(events, (std::vector<std::string>{"SendAmuletEvent close {}"}));
}

// ---- the confirmation ------------------------------------------------------------------------

TEST_F(GiftSendAmuletTest, TheConfirmationShowsTheReceiverOrElseThePlayerAndClosesOnOkAndTheCloseButton) {
    auto invitedFriend = std::make_shared<PlayerVO>();
    invitedFriend->name("Hannah Brandt");
    invitedFriend->avatar("http://127.0.0.1:9/i1.png");
    // An invitable friend has no amulet. Clearing it on this hand-made player is what leaves the
    // avatar without a badge.
    invitedFriend->resources()->clearAmulet();
    auto popups = screen->popupWindows();
    auto popup = std::dynamic_pointer_cast<ConfirmationTalismanController>(
        popups->createPopub(PopupWindowsController::CONFIRM_SEND_TALISMAN, ConfirmationTalismanModel::Data{invitedFriend}));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->popupType, ProtoPopupController::SYSTEM_TYPE);
    EXPECT_EQ(popup->model()->width(), 317);
    const auto& view = *popup->confirmationView();
    EXPECT_EQ(view.description()->text(), "Your Talisman has\njust been sent to");
    EXPECT_EQ(view.description()->fontSize(), 22);
    EXPECT_EQ(view.description()->y(), 50);
    EXPECT_FALSE(view.header());
    EXPECT_EQ(view.avatar()->mAvatarPath(), "http://127.0.0.1:9/i1.png");
    EXPECT_FALSE(view.avatar()->amuletComponent()) << "no badge";
    EXPECT_EQ(view.playerName()->text(), "Hannah Brandt");
    EXPECT_EQ(view.playerName()->fontSize(), 14);
    EXPECT_EQ(view.okButton()->label(), "OK");
    // The order from top to bottom is checked by comparison, so spacing may change as long as
    // description, avatar, name and button keep their sequence.
    EXPECT_GT(view.avatar()->y(), view.description()->y());
    EXPECT_GT(view.playerName()->y(), view.avatar()->y());
    EXPECT_GT(view.okButton()->y(), view.playerName()->y());
    view.okButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_TRUE(popup->disposed());

    // Opened without data, the model takes the current player as the one to show.
    popup = std::dynamic_pointer_cast<ConfirmationTalismanController>(
        popups->createPopub(PopupWindowsController::CONFIRM_SEND_TALISMAN));
    EXPECT_EQ(popup->confirmationModel()->player(), current());
    EXPECT_EQ(popup->confirmationView()->playerName()->text(), current()->name());
    // The window's own CLOSE event is sent straight from the view, a second way out beside the OK
    // button.
    popup->confirmationView()->dispatchEventWith(MediumWindowView::CLOSE);
    EXPECT_TRUE(popup->disposed());
    EXPECT_FALSE(popups->popupOpen());
}

}  // namespace
}  // namespace zelvo::test
