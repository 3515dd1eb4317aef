// Sending free silver to friends who do not play yet: the login prompt of a guest, the friends
// list with the first fifty ticked and the limit of fifty, the counter and the two buttons, the
// filter, "Deselect All", the one game request of "Send Silver", and friend records that cannot be
// read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverModel.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverView.h"
#include "gameViews/PopupWindows/gift/components/DeselectAllButton.h"
#include "gameViews/PopupWindows/gift/lists/FriendCheckBoxItemRender.h"
#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"
#include "platform/device/SocialSdk.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/images/ExternalImage.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/list/events/ListEvents.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo::test {
namespace {

namespace pj = platform::json;
using Params = platform::device::SocialSdk::Params;

// `n` invitable friends "Friend 1" .. "Friend n" with the tokens "tok1" .. "tokn".
Json friends(int n) {
    // Numbering starts at 1 while row positions start at 0, so the row at position p holds "Friend
    // p+1" with "tok p+1": position 7 is "Friend 8" with "tok8". With n = 0 the result is an empty
    // array, not null, so the reply still carries a list.
    Json list = Json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back({{"id", "tok" + std::to_string(i)},
                        {"name", "Friend " + std::to_string(i)},
                        {"picture", {{"data", {{"url", "http://127.0.0.1:9/f" + std::to_string(i) + ".png"}}}}}});
    return list;
}

// Opens the popup on the slot fixture's screen and stands in for the social network. A friends
// request is parked in `graph` until a test calls answer(), so the loading state can be examined
// first. The popup's own app events land in `events`, and the game requests it makes are read back
// through dialogs(). Helpers reach the rows by position or by name and tap them as a player would.
class GiftSendSilverTest : public SlotFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }
    std::vector<std::string> events;
    // One entry per friends request: its limit and after parameters as text, and the callback that
    // delivers the reply. Entries stay after being answered, so the size counts the requests made
    // so far.
    std::vector<std::pair<std::string, std::function<void(int, const std::string&, const std::string&)>>> graph;

    // The requests that build() sends are failed and their callbacks run before the player is
    // created, so no late failure from building arrives in the middle of a test. The access token
    // is set here because the popup shows its friends list to a logged-in player; the guest test
    // clears it again.
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        fake->failAll();
        rt.runPosted();
        // These settings come back in the game request: free_silver_amount becomes the "100 silver
        // coins" of the message and facebook_free_silver_object_id becomes its object_id.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            Json{{"id", 7},
                 {"silver", 1000},
                 {"setting", {{"rate", 25}, {"free_silver_amount", 100}, {"facebook_free_silver_object_id", "obj-77"}}}});
        app.initGameClasses();
        app.facebook()->access_token("silver-token-7");
        // A cursor that is not empty makes its use visible: had the popup continued from it, the
        // recorded query would read "after=shared-cursor" instead of "after= ".
        app.facebook()->invitableFriendsAfterKey("shared-cursor");
        app.socialSdk().transport([this](const std::string&, const std::string& url, const Params& params, auto reply) {
            // Other calls are dropped without a reply, so graph.size() and graph.back() concern
            // friends requests alone.
            if (url.find("invitable_friends") == std::string::npos) return;
            std::string query;
            // The pairs are joined in the order `params` yields them, each followed by a space.
            // The text a test expects therefore depends on that order and ends in a space, as in
            // "limit=300 after= ".
            for (const auto& [k, v] : params)
                if (k == "limit" || k == "after") query += k + "=" + v + " ";
            graph.push_back({query, reply});
        });
        app.socialSdk().script("gameRequest", Json{{"outcome", "finished"}});
        DebugTrace::sink([this](const std::string& line) {
            const std::string prefix = "app event sendfreesilver_popup ";
            // Only lines that start with the prefix are kept, and the prefix is cut off: "app
            // event sendfreesilver_popup close {}" is stored as "close {}".
            if (line.rfind(prefix, 0) == 0) events.push_back(line.substr(prefix.size()));
        });
    }
    // The sink captures this fixture, so it is taken off before the fixture goes. It also goes
    // before closePopups(), so closing leftover windows adds nothing to `events`. Clearing `graph`
    // releases the stored callbacks and whatever they hold.
    void TearDown() override {
        DebugTrace::sink({});
        graph.clear();
        closePopups();
        SlotFixture::TearDown();
    }

    // The cast gives null when no popup was made or when it is of another class. Tests that go on
    // to use the view rely on a result that is not null.
    std::shared_ptr<GiftSendSilverController> open(const std::any& data = {}) {
        return std::dynamic_pointer_cast<GiftSendSilverController>(
            screen->popupWindows()->createPopub(PopupWindowsController::GIFT_SEND_SILVER, data));
    }
    // Replies to the newest request. A status other than 200 still carries the entries in its
    // body, together with an error text, so a test can tell that rows depend on the status and not
    // just on the body. The reply's follow-up work is posted, hence runPosted() before the caller
    // looks at the list. The assertion leaves this helper, not the calling test.
    void answer(const Json& entries, int status = 200) {
        ASSERT_FALSE(graph.empty());
        graph.back().second(status, Json{{"data", entries}}.dump(), status == 200 ? "" : "refused");
        rt.runPosted();
    }
    std::shared_ptr<GiftSendSilverController> openWith(const Json& entries) {
        auto popup = open();
        answer(entries);
        return popup;
    }
    static GiftSendSilverView& viewOf(const GiftSendSilverController& popup) { return *popup.silverView(); }
    static MultiNotInGamePlayersList& listOf(const GiftSendSilverController& popup) { return *viewOf(popup).list(); }
    // The position doubles as the item id, because rows are numbered from 0 in source order. It
    // does not shift when the filter hides rows. A position without a row gives null.
    static std::shared_ptr<FriendCheckBoxItemRender> row(const GiftSendSilverController& popup, int position) {
        return std::dynamic_pointer_cast<FriendCheckBoxItemRender>(listOf(popup).group().getItemById(position));
    }
    // Searches the whole group and not the filtered part, so a row hidden by the filter is found
    // too. The first match wins, and null means that no row has the name.
    static std::shared_ptr<FriendCheckBoxItemRender> named(const GiftSendSilverController& popup, const std::string& name) {
        for (const auto& r : listOf(popup).group().items())
            if (pj::readText(r->viewDataObject(), "name") == name) return std::dynamic_pointer_cast<FriendCheckBoxItemRender>(r);
        return nullptr;
    }
    // A tap on the row's check box, scrolled into view first.
    void tick(const GiftSendSilverController& popup, FriendCheckBoxItemRender& r) {
        // A row scrolled out of view has no stage and cannot be tapped.
        if (!r.stage()) {
            const int index = listOf(popup).group().getItemIndex(pj::readInt(r.viewDataObject(), "user_id"));
            listOf(popup).scrollContainer()->verticalScrollPosition((index / 3) * FriendItemRender::HEIGHT);
            // Lets the clock run so that the list can put the newly visible rows on the display
            // before the check below.
            rt.advance(150);
        }
        ASSERT_TRUE(r.stage()) << "the row is on the display";
        tapOn(director.stage(), *r.checkBoxElement());
    }
    // Names come in the order of getCheckedItems(), which is ticking order; a row ticked again
    // later moves to the end.
    static std::vector<std::string> tickedNames(const GiftSendSilverController& popup) {
        std::vector<std::string> names;
        for (const auto& r : listOf(popup).getCheckedItems()) names.push_back(pj::readText(r->viewDataObject(), "name"));
        return names;
    }
    static std::string counter(const GiftSendSilverController& popup) { return viewOf(popup).counter()->text(); }
    static bool sendEnabled(const GiftSendSilverController& popup) { return viewOf(popup).sendButton()->isEnabled(); }
    static bool deselectEnabled(const GiftSendSilverController& popup) { return viewOf(popup).deselectButton()->isEnabled(); }
    // The clock is moved on after the text is set so that the filter has taken effect when the
    // caller reads the rows.
    void filterBy(const GiftSendSilverController& popup, const std::string& text) {
        viewOf(popup).filter()->text(text);
        rt.advance(600);
    }
    const std::vector<Json>& dialogs() { return app.socialSdk().gameRequests(); }
};

TEST_F(GiftSendSilverTest, AGuestSeesOnlyTheLoginPromptAndNoFriendsAreAskedFor) {
    // Must come before open(), since the view chooses between prompt and list while it builds its
    // content.
    app.facebook()->access_token("");
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& view = viewOf(*popup);
    ASSERT_TRUE(view.titlePicture());
    ASSERT_TRUE(view.loginPrompt() && view.loginButton());
    EXPECT_EQ(view.loginPrompt()->text(), "Play with your\nfriends!");
    EXPECT_EQ(view.loginButton()->label(), "Login with Facebook");
    EXPECT_FALSE(view.list());
    EXPECT_FALSE(view.sendButton());
    EXPECT_FALSE(view.counter());
    EXPECT_TRUE(graph.empty());
    const int children = view.numChildren();
    // A second call must leave the child count as it was; otherwise the prompt and button would
    // lie on the display twice.
    popup->silverView()->createContent();
    EXPECT_EQ(view.numChildren(), children) << "built once";
}

TEST_F(GiftSendSilverTest, WhileTheFriendsLoadTheHourglassTurnsTheCounterReadsNoneAndBothButtonsAreDisabled) {
    auto popup = open();
    const auto& view = viewOf(*popup);
    EXPECT_EQ(view.description()->text(),
              "Send free silver coins to your friends (will not be deducted from your balance)");
    EXPECT_EQ(view.sendButton()->label(), "Send Silver");
    EXPECT_EQ(view.deselectButton()->label(), "Deselect All");
    EXPECT_EQ(view.filter()->width(), 470);
    // The extra 1 allows the filter's right edge to touch the button's left edge exactly, while an
    // overlap of 1 or more fails.
    EXPECT_LT(view.filter()->x() + view.filter()->width(), view.deselectButton()->x() + 1) << "Deselect All at its right";
    EXPECT_EQ(view.filter()->x(), view.list()->x()) << "aligned with the list";
    ASSERT_TRUE(view.list()->sandWatch());
    EXPECT_EQ(view.list()->sandWatch()->currentWidth(), 18);
    EXPECT_EQ(view.list()->sandWatch()->currentHeight(), 28);
    EXPECT_EQ(counter(*popup), "Total friends: (0/50)");
    EXPECT_FALSE(sendEnabled(*popup));
    EXPECT_FALSE(deselectEnabled(*popup));
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_EQ(graph[0].first, "limit=300 after= ") << "the first 300, not from the shared cursor";
    // Loading must not write to the shared cursor either, as other users of it would then go on
    // from the wrong page.
    EXPECT_EQ(app.facebook()->invitableFriendsAfterKey(), "shared-cursor");
}

TEST_F(GiftSendSilverTest, TheFirstFiftyFriendsStartTicked) {
    struct Case {
        int friends;
        int status;
        int rows;
        std::string counter;
    };
    // The cases are an empty list, one below the limit, one above it, and a refused request. The
    // last has 30 friends in its body yet must give no rows.
    for (const auto& c : std::vector<Case>{{0, 200, 0, "Total friends: (0/50)"},
                                           {30, 200, 30, "Total friends: (30/50)"},
                                           {120, 200, 120, "Total friends: (50/50)"},
                                           {30, 500, 0, "Total friends: (0/50)"}}) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends, status " + std::to_string(c.status));
        // Drops the earlier rounds' requests, so answer() fails instead of replying to an old one
        // if this round sent none.
        graph.clear();
        auto popup = open();
        int initialized = 0;
        // Added between open() and the answer, because the event comes with the reply. It must
        // come exactly once, for an empty or refused reply as well, since the hourglass goes away
        // at the same point.
        listOf(*popup).addEventListener(ListEvents::LIST_INITIALIZED, [&initialized] { ++initialized; });
        answer(friends(c.friends), c.status);
        EXPECT_EQ(initialized, 1);
        EXPECT_FALSE(listOf(*popup).sandWatch());
        EXPECT_EQ(listOf(*popup).group().getCountItems(), c.rows);
        EXPECT_EQ(counter(*popup), c.counter);
        const bool any = c.rows > 0;
        EXPECT_EQ(sendEnabled(*popup), any);
        EXPECT_EQ(deselectEnabled(*popup), any);
        if (c.rows > 0) {
            const auto first = row(*popup, 0);
            ASSERT_TRUE(first);
            EXPECT_TRUE(first->checked());
            ASSERT_TRUE(first->checkBoxElement()) << "a check box, not a radio";
            EXPECT_FALSE(first->radioElement());
            EXPECT_TRUE(first->checkBoxElement()->checked());
            const auto& data = first->viewDataObject();
            EXPECT_EQ(pj::readText(data, "title"), "Friend 1");
            EXPECT_EQ(pj::readText(data, "facebook_id"), "tok1");
            EXPECT_EQ(pj::readInt(data, "user_id"), 0);
            EXPECT_EQ(pj::readText(data, "avatar"), "http://127.0.0.1:9/f1.png");
            EXPECT_EQ(listOf(*popup).getCheckedItems().front(), first) << "ticked in source order";
        }
        if (c.rows == 120) {
            // Positions 0 to 49 are the first fifty, so 49 is the last ticked row and 50 the first
            // unticked one. The height is 120 / 3 = 40 lines.
            EXPECT_TRUE(row(*popup, 49)->checked());
            EXPECT_FALSE(row(*popup, 50)->checked());
            EXPECT_EQ(listOf(*popup).group().height(), 40 * FriendItemRender::HEIGHT) << "three to a line";
        }
        // Without this the next round's open() would return the window that is still open and send
        // no new request.
        popup->close();
    }
}

TEST_F(GiftSendSilverTest, AtMostFiftyAreTickedAndAnUntickMakesRoomForAnother) {
    auto popup = openWith(friends(120));
    // Position 60 is "Friend 61", outside the first fifty and below the visible part, so tick()
    // has to scroll to it.
    const auto sixty = row(*popup, 60);
    tick(*popup, *sixty);
    EXPECT_FALSE(sixty->checked()) << "a 51st is refused";
    EXPECT_FALSE(sixty->checkBoxElement()->checked());
    EXPECT_EQ(listOf(*popup).getCheckedItems().size(), 50u);
    EXPECT_EQ(counter(*popup), "Total friends: (50/50)");

    const auto third = row(*popup, 2);
    tick(*popup, *third);
    EXPECT_FALSE(third->checked());
    EXPECT_EQ(counter(*popup), "Total friends: (49/50)");
    tick(*popup, *sixty);
    EXPECT_TRUE(sixty->checked());
    EXPECT_EQ(counter(*popup), "Total friends: (50/50)");
    // "Friend 61" comes last because it was ticked last. A list rebuilt in source order would end
    // in "Friend 50" followed by it too, but the send test with positions 7, 2, 4 tells the two
    // orders apart.
    EXPECT_EQ(tickedNames(*popup).back(), "Friend 61") << "ticking order";
    EXPECT_TRUE(sendEnabled(*popup));
}

TEST_F(GiftSendSilverTest, TheFilterShowsMatchingNamesKeepsEveryTickAndDeselectAllUnticksHiddenRowsToo) {
    auto popup = openWith(Json::array({
        {{"id", "t1"}, {"name", "Anna Berg"}},
        {{"id", "t2"}, {"name", "Boris"}},
        {{"id", "t3"}, {"name", "JOANNE Kay"}},
        {{"id", "t4"}, {"name", "Mia"}},
    }));
    EXPECT_EQ(counter(*popup), "Total friends: (4/50)");
    // All four start ticked, so this tap unticks Boris and leaves three.
    tick(*popup, *named(*popup, "Boris"));
    // "ann" is found inside "JOANNE Kay", so the match ignores case and may start anywhere in the
    // name.
    filterBy(*popup, "ann");
    const auto& shown = listOf(*popup).group().filteredItems();
    std::vector<std::string> names;
    for (const auto& r : shown) names.push_back(pj::readText(r->viewDataObject(), "name"));
    EXPECT_EQ(names, (std::vector<std::string>{"Anna Berg", "JOANNE Kay"}));
    // This count follows the filter, 2 now and 4 once the text is empty again, whereas the ticks
    // and the counter cover the hidden rows as well.
    EXPECT_EQ(listOf(*popup).getCountItemsInList(), 2);
    EXPECT_EQ(tickedNames(*popup), (std::vector<std::string>{"Anna Berg", "JOANNE Kay", "Mia"}));
    EXPECT_EQ(counter(*popup), "Total friends: (3/50)") << "hidden ticks counted";
    EXPECT_FALSE(named(*popup, "Boris")->checked());

    viewOf(*popup).deselectButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_TRUE(listOf(*popup).getCheckedItems().empty());
    EXPECT_FALSE(named(*popup, "Mia")->checked()) << "hidden, unticked too";
    EXPECT_FALSE(named(*popup, "Anna Berg")->checkBoxElement()->checked());
    EXPECT_EQ(counter(*popup), "Total friends: (0/50)");
    EXPECT_FALSE(sendEnabled(*popup));
    EXPECT_FALSE(deselectEnabled(*popup));
    filterBy(*popup, "");
    EXPECT_EQ(listOf(*popup).getCountItemsInList(), 4);
}

TEST_F(GiftSendSilverTest, SendSilverMakesOneGameRequestToTheTickedFriendsInTickingOrderAndCloses) {
    auto popup = openWith(friends(10));
    viewOf(*popup).deselectButton()->dispatchEventWith(BaseButton::TRIGGERED);
    // Positions 7, 2 and 4 hold tok8, tok3 and tok5. They are deliberately not in ascending order,
    // so a request built in list order would fail the check of "to".
    for (const int position : {7, 2, 4}) tick(*popup, *row(*popup, position));
    EXPECT_EQ(counter(*popup), "Total friends: (3/50)");
    // Leaves just what the tap on the send button reports. The value in that event is the number
    // of ticked friends, here 3.
    events.clear();
    tapOn(director.stage(), *viewOf(*popup).sendButton());
    EXPECT_TRUE(popup->disposed()) << "closed at once";
    EXPECT_EQ(events, (std::vector<std::string>{"send {\"_valueToSum\":3}"})) << "no close event";
    ASSERT_EQ(dialogs().size(), 1u);
    const auto& request = dialogs()[0];
    EXPECT_EQ(request["to"], Json::array({"tok8", "tok3", "tok5"}));
    EXPECT_EQ(pj::readText(request, "message"), "I am sending you 100 silver coins. TAMBU!");
    EXPECT_EQ(pj::readText(request, "title"), "Send free sliver coins to you friend");
    EXPECT_EQ(pj::readText(request, "data"), "free_silver=1");
    EXPECT_EQ(pj::readText(request, "object_id"), "obj-77");
    EXPECT_EQ(pj::readText(request, "action_type"), "send");
    // The count is tested first, since at(count - 1) has no meaning with no requests. SetUp failed
    // the earlier ones, so an open last request would be one sent by this popup.
    EXPECT_TRUE(fake->count() == 0 || !fake->at(fake->count() - 1).open()) << "nothing to the game server";
    // The controller is disposed within the tap, but the check that no popup is open is made after
    // the clock has moved on.
    rt.advance(10);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(GiftSendSilverTest, TheModelSendsNothingWithoutRowsAndLeavesOutRowsWithoutAnId) {
    auto popup = openWith(Json::array({{{"id", "t1"}, {"name", "A"}}, {{"name", "No id"}}}));
    auto model = popup->silverModel();
    EXPECT_EQ(pj::readInt(model->data(), "max_selected"), 50);
    // A null list returns false, while a list whose rows all lack an id returns true without
    // opening a dialog. The return value therefore does not say that a request was made.
    EXPECT_FALSE(model->sendGift(nullptr));
    const GiftSendSilverModel::Rows onlyWithoutId{row(*popup, 1)};
    EXPECT_TRUE(model->sendGift(&onlyWithoutId));
    EXPECT_TRUE(dialogs().empty()) << "no recipient, no dialog";
    // The row without an id comes first, to show that it is passed over and the rows after it are
    // still read.
    const GiftSendSilverModel::Rows both{row(*popup, 1), row(*popup, 0)};
    EXPECT_TRUE(model->sendGift(&both));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]["to"], Json::array({"t1"}));
}

TEST_F(GiftSendSilverTest, FriendRecordsThatCannotBeReadAreSkippedOrTakenWithWhatTheyHave) {
    auto popup = open();
    int initialized = 0;
    listOf(*popup).addEventListener(ListEvents::LIST_INITIALIZED, [&initialized] { ++initialized; });
    // Six entries give four rows: the plain string and the null are skipped. An id that is an
    // object leaves facebook_id unset, the number 12345 becomes the text "12345", the name 42
    // becomes an empty title, and a picture without a readable address gives no picture.
    answer(Json::array({
        "not a record",
        {{"id", {{"nested", 1}}}, {"name", "Odd Id"}, {"picture", "not a picture"}},
        {{"id", 12345}, {"name", 42}},
        {{"id", "ok"}, {"name", "Fine"}, {"picture", {{"data", {{"url", 7}}}}}},
        nullptr,
        {{"id", "t5"}, {"name", "Last"}, {"picture", {{"data", {{"url", "http://127.0.0.1:9/l.png"}}}}}},
    }));
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(listOf(*popup).sandWatch());
    ASSERT_EQ(listOf(*popup).group().getCountItems(), 4);
    EXPECT_EQ(counter(*popup), "Total friends: (4/50)");
    EXPECT_FALSE(pj::isSet(row(*popup, 0)->viewDataObject(), "facebook_id"));
    EXPECT_FALSE(row(*popup, 0)->picture());
    EXPECT_EQ(pj::readText(row(*popup, 1)->viewDataObject(), "facebook_id"), "12345");
    EXPECT_EQ(pj::readText(row(*popup, 1)->viewDataObject(), "title"), "");
    EXPECT_FALSE(row(*popup, 2)->picture());
    ASSERT_TRUE(row(*popup, 3)->picture());
    // The last entry is at index 5 of the reply but gets user_id 3, which keeps ids equal to row
    // positions.
    EXPECT_EQ(pj::readInt(row(*popup, 3)->viewDataObject(), "user_id"), 3) << "numbered without the skipped entries";
}

TEST_F(GiftSendSilverTest, GivenUsersComeFirstAndAreCountedAmongTheFifty) {
    const Json users = Json::array({{{"name", "Pre One"}, {"facebook_id", "p1"}, {"avatar", "http://127.0.0.1:9/p1.png"}}});
    auto popup = open(Json{{"users", users}});
    // One given user and 60 friends make 61 rows. The given user takes position 0, so the fifty
    // ticks end at position 49, which is "Friend 49", and "Friend 50" starts unticked.
    answer(friends(60));
    ASSERT_EQ(listOf(*popup).group().getCountItems(), 61);
    EXPECT_EQ(pj::readText(row(*popup, 0)->viewDataObject(), "facebook_id"), "p1");
    EXPECT_EQ(pj::readText(row(*popup, 1)->viewDataObject(), "facebook_id"), "tok1");
    EXPECT_TRUE(row(*popup, 49)->checked());
    EXPECT_FALSE(row(*popup, 50)->checked());
}

TEST_F(GiftSendSilverTest, TheCloseButtonSendsCloseAndAFriendsAnswerAfterTheWindowClosedIsDropped) {
    auto popup = open();
    tapOn(director.stage(), *viewOf(*popup).closeButton());
    EXPECT_TRUE(popup->disposed());
    EXPECT_EQ(events, (std::vector<std::string>{"close {}"}));
    // The stored callback outlives the window, so the reply reaches a controller that is already
    // disposed; it must neither fail nor bring a window back.
    answer(friends(5));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(GiftSendSilverTest, OpeningItAgainBringsBackTheOpenOne) {
    auto popup = openWith(friends(3));
    // The same pointer comes back and the request count stays at 1, so the ticks made so far are
    // not lost to a reload.
    EXPECT_EQ(open(), popup);
    EXPECT_EQ(graph.size(), 1u);
}

}  // namespace
}  // namespace zelvo::test
