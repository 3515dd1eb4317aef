// The received-gifts window on the virtual clock: the welcome step "gift", the rows of each gift
// type, Collect on each kind with the accept command and its answer, "Send Gifts", and closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/welcome/commands/GiftCommand.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowController.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowView.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/gift/components/CollectButton.h"
#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"
#include "gameViews/PopupWindows/gift/components/CollectSilverFriendItemRender.h"
#include "gameViews/PopupWindows/gift/components/CollectSilverItemRender.h"
#include "gameViews/PopupWindows/gift/components/GiftsList.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/display/Image.h"
#include "storage/gifts/GiftListVO.h"
#include "storage/gifts/GiftVO.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/images/AvatarImage.h"
#include "ui/components/list/IScrollGroupList.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::test {
namespace {

using Json = platform::json::Json;

// The sender's own amulet has id 7 while the gift's amulet in amuletGift has id 41, so a row that
// drew the sender's amulet as the gift would fail the id check.
Json sender(const std::string& name, int id = 44) {
    return {{"user_id", id}, {"username", name}, {"amulet", {{"id", 7}, {"name", "Lotus"}, {"type_amulet", 1}}}};
}
// The nested amulet record is what gives the row its picture. Its id 41, not the transaction id,
// is what the activation request carries after the gift is accepted.
Json amuletGift(int id) {
    return {{"transaction_id", id}, {"type", "amulet"}, {"from_user", sender("Anna")}, {"amount", 1},
            {"amulet", {{"id", 41}, {"name", "Jade"}, {"type_amulet", 1}, {"middle_image", "a41m.png"}}}};
}
// There is no amulet record here, and `type` picks the row: "free_silver" and "silver" get
// different button labels and different effects on Collect.
Json silverGift(int id, const std::string& type, int amount = 100) {
    return {{"transaction_id", id}, {"type", type}, {"from_user", sender("Boris", 45)}, {"amount", amount}};
}

// Opens the window through the screen's own popup controller and observes it from three sides: the
// rows, the requests logged by `fake`, and the analytics lines gathered in `events`.
class GiftReceivedWindowTest : public SlotFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }
    // Analytics of this window with the prefix cut off: "app event collectgifts_popup collect {}"
    // is kept as "collect {}". Lines with another prefix are dropped.
    std::vector<std::string> events;
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        // The screen's own first commands (the chakras) go unanswered: the accept commands queue
        // behind them otherwise.
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->at(i).open()) fake->fail(i);
        // The failures are delivered before the sink is installed, so nothing they log can end up
        // in `events`.
        rt.runPosted();
        DebugTrace::sink([this](const std::string& line) {
            const std::string prefix = "app event collectgifts_popup ";
            if (line.rfind(prefix, 0) == 0) events.push_back(line.substr(prefix.size()));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is replaced before the popups close and the
        // fixture goes away. What closing logs is no longer recorded.
        DebugTrace::sink({});
        closePopups();
        SlotFixture::TearDown();
    }
    // The current player with these gifts and 1000 silver.
    static void withGifts(const Json& gifts) {
        // The one current player of the program keeps the gifts of earlier records.
        if (const auto player = current()) {
            // The ids are collected first and removed in a second loop, so the gift list is not
            // changed while it is being walked.
            std::vector<std::int32_t> held;
            for (const auto& gift : player->gifts()->list()) held.push_back(gift->transaction_id());
            for (const auto id : held) player->gifts()->remove(id);
        }
        // The 1000 silver is the base of the balance checks: collecting 100 of free silver must
        // give 1100, and a row that credits nothing must leave 1000.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            Json{{"id", 7}, {"silver", 1000}, {"setting", {{"rate", 25}}}, {"gifts", gifts}});
    }
    // Null when the window is not open, so the tests also use it as the check for open or closed.
    std::shared_ptr<GiftReceivedWindowController> window() const {
        return std::dynamic_pointer_cast<GiftReceivedWindowController>(
            screen->popupWindows()->checkExist(PopupWindowsController::GIFT_RECEIVED));
    }
    // The result comes from looking the window up again, not from createPopub, so a window that
    // was not registered with the popup controller shows up as null.
    std::shared_ptr<GiftReceivedWindowController> open() {
        screen->popupWindows()->createPopub(PopupWindowsController::GIFT_RECEIVED);
        return window();
    }
    // Null when the window is closed, when its list is not built, or when the list has no row for
    // this transaction id.
    std::shared_ptr<CollectGiftItemRender> row(int id) const {
        auto shown = window();
        return shown && shown->giftsView()->list() ? shown->giftsView()->list()->rowOf(id) : nullptr;
    }
    bool sendSilverOpen() const { return screen->popupWindows()->checkExist(PopupWindowsController::GIFT_SEND_SILVER) != nullptr; }
    // The accept commands sent so far, as "<path> transaction_id=<value>".
    std::vector<std::string> accepts() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const auto& r = fake->request(i);
            // Searching for the path part makes the host and anything before it irrelevant. With
            // "transactions/accept/902?x=1" the text kept below is "transactions/accept/902".
            const auto at = r.url.find("transactions/accept/");
            if (at == std::string::npos) continue;
            std::string id;
            for (const auto& [k, v] : r.query)
                if (k == "transaction_id") id = v;
            const std::string path = r.url.substr(at);
            // Without a '?' find returns npos and substr keeps the whole path. A request without
            // the parameter ends in a bare "transaction_id=", which then fails the comparison.
            out.push_back(path.substr(0, path.find('?')) + " transaction_id=" + id);
        }
        return out;
    }
    // Index of the first request whose URL contains `part`, or count() when there is none. Check
    // the result against count() before answering. The match is by substring, so "accept/90" would
    // also find 901.
    std::size_t requestTo(const std::string& part) const {
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find(part) != std::string::npos) return i;
        return fake->count();
    }
    // Runs the step "gift"; whether it completed is written to `completed`.
    std::shared_ptr<GiftCommand> runStep(bool& completed) {
        // The listener is added before start() because the step may complete while starting. It
        // holds a reference to the caller's flag, so that flag must outlive the step.
        auto step = std::make_shared<GiftCommand>();
        step->addEventListener(Command::COMPLETE, [&completed] { completed = true; });
        step->start();
        // Runs what is already due and what was posted, without moving the virtual clock forward.
        rt.advance(0);
        rt.runPosted();
        return step;
    }
};

// Covers the three starts of the step: a player with no gifts, no player yet, and a player whose
// record arrives while the step is waiting.
TEST_F(GiftReceivedWindowTest, TheStepCompletesAtOnceWithoutGiftsAndWaitsForThePlayerOtherwise) {
    withGifts(Json::array());
    bool completed = false;
    auto step = runStep(completed);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());

    // Before the login record: it waits, then opens the window for the player's gifts.
    GameStorage::getInstance().playerStorage()->forgetCurrent();
    completed = false;
    step = runStep(completed);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(step->waitingForPlayer());
    EXPECT_FALSE(window());
    // No loop is run between this record and the checks below, so the waiting step must react and
    // open the window inside createCurrentPlayer itself.
    withGifts(Json::array({amuletGift(901)}));
    EXPECT_FALSE(step->waitingForPlayer());
    ASSERT_TRUE(window());
    EXPECT_FALSE(completed);
    // A later record does not open a second window or complete the step.
    withGifts(Json::array({amuletGift(901)}));
    // The second record comes after the step has stopped waiting. If it still listened, a second
    // window would stand here.
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
    EXPECT_FALSE(completed);
}

TEST_F(GiftReceivedWindowTest, TheCloseButtonAndEscapeBothEndTheStep) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "escape" : "close button");
        // Both passes share one fixture, so the "close {}" of the first pass must not be counted
        // in the second.
        events.clear();
        // The gift is not collected in either pass. withGifts removes the one left by the first
        // pass, which keeps the count at the end at 1.
        withGifts(Json::array({amuletGift(901)}));
        bool completed = false;
        auto step = runStep(completed);
        ASSERT_TRUE(window());
        EXPECT_FALSE(completed);
        // 27 is the key code of Escape. It closes the window through the stage, without going
        // through the button's handler.
        if (byEscape) director.stage().keyUp(27);
        else window()->giftsView()->closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(window());
        // Only the close button sends the analytics "close"; the gift stays in the list.
        EXPECT_EQ(events, byEscape ? std::vector<std::string>{} : std::vector<std::string>{"close {}"});
        EXPECT_EQ(current()->gifts()->count(), 1u);
    }
}

TEST_F(GiftReceivedWindowTest, EachGiftTypeHasItsRowLineLabelAndPicture) {
    withGifts(Json::array({amuletGift(901), silverGift(902, "free_silver"), silverGift(903, "silver"),
                           silverGift(904, "gold_bar"),
                           Json{{"transaction_id", 905}, {"type", "amulet"}, {"from_user", sender("Cleo")}}}));
    ASSERT_TRUE(open());
    const auto coins = MainTextureUI::textureByName(MainTextureUI::SilverBigIcon);
    struct Case {
        int id;
        const char* kind;
        const char* line;
        const char* label;
        const char* picture;  // "amulet", "coins" or "none"
    } cases[] = {
        {901, "amulet", "sent you a gift", "Collect", "amulet"},
        {902, "free silver", "sent you a gift", "Collect & Send", "coins"},
        {903, "friend's silver", "Sent you silver coins", "Collect", "coins"},
        {904, "another type", "Sent you silver coins", "Collect", "coins"},
        {905, "a talisman gift without its talisman", "sent you a gift", "Collect", "none"},
    };
    // Starts below zero so that a first row at y 0 still passes the strict comparison.
    double previousY = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto shown = row(c.id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->lineField()->text(), c.line);
        EXPECT_EQ(shown->buttonLabel(), c.label);
        const std::string picture = c.picture;
        if (picture == "amulet") {
            const auto amulet = std::dynamic_pointer_cast<Amulet>(shown->picture());
            ASSERT_TRUE(amulet);
            EXPECT_EQ(amulet->amulet()->id(), 41);
            EXPECT_EQ(amulet->size(), Amulet::SIZE_MIDDLE);
            EXPECT_FALSE(amulet->touchable());
        } else if (picture == "coins") {
            const auto image = std::dynamic_pointer_cast<platform::display::Image>(shown->picture());
            ASSERT_TRUE(image);
            EXPECT_EQ(image->texture(), coins);
        } else {
            EXPECT_FALSE(shown->picture());
        }
        EXPECT_TRUE(shown->collectable());
        EXPECT_GT(shown->y(), previousY);
        previousY = shown->y();
    }
    // The matching label and line could come from another class, so the type of the fallback row
    // is checked as well.
    EXPECT_TRUE(std::dynamic_pointer_cast<CollectSilverFriendItemRender>(row(904)));
    EXPECT_EQ(row(902)->nameField()->text(), "Boris");
    // Rows stand 90 px apart, in the gift list's order, all on the display.
    EXPECT_EQ(row(903)->y() - row(902)->y(), 90);
    // The fifth row starts 4 * 90 = 360 px below the first and must be on the display too, not
    // only held in the list.
    EXPECT_TRUE(row(905)->parent());
}

TEST_F(GiftReceivedWindowTest, TwoGiftsOfOneTransactionIdGetOneRow) {
    // The player's list keeps one gift per id; the window's rows are keyed by it too.
    auto first = std::make_shared<GiftVO>();
    // These gifts go straight into the list, past the player's storage, which would already have
    // dropped the second one. This tests the list's own rule that the first gift of an id wins.
    first->parseServerResponse(silverGift(950, "silver", 10));
    auto second = std::make_shared<GiftVO>();
    second->parseServerResponse(silverGift(950, "free_silver", 20));
    auto list = std::make_shared<GiftsList>();
    list->init();
    list->resize(800, 455);
    list->createList({first, second});
    EXPECT_EQ(list->getCountItemsInList(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<CollectSilverFriendItemRender>(list->rowOf(950))) << "the first gift's row";
    // No window owns this list, so the test has to dispose of it.
    list->dispose();

    // The same duplicate through the player's record, where storage and window together must still
    // give one row.
    withGifts(Json::array({silverGift(951, "silver"), silverGift(951, "free_silver")}));
    ASSERT_TRUE(open());
    EXPECT_EQ(window()->giftsView()->list()->getCountItemsInList(), 1);
}

// One Collect on free silver does four things: it credits the amount, opens the send window on
// top, sends the accept command and logs "collect". None of them waits for the answer.
TEST_F(GiftReceivedWindowTest, CollectingFreeSilverCreditsAtOnceOpensTheSendWindowAndAccepts) {
    withGifts(Json::array({amuletGift(901), silverGift(902, "free_silver", 100)}));
    ASSERT_TRUE(open());
    row(902)->collect();
    // 1000 + 100 = 1100 while the accept request is still open.
    EXPECT_EQ(silver(), 1100) << "credited before the server answers";
    EXPECT_TRUE(sendSilverOpen());
    EXPECT_EQ(screen->popupWindows()->windows().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GiftSendSilverController>(screen->popupWindows()->windows().back()))
        << "the send window is over the list";
    EXPECT_EQ(accepts(), (std::vector<std::string>{"transactions/accept/902 transaction_id=902"}));
    EXPECT_EQ(events, (std::vector<std::string>{"collect {}"}));
    EXPECT_FALSE(row(902)->collectable());
    // Each row collects once.
    row(902)->collect();
    // The second collect() finds the row done and sends nothing. Without that guard the silver
    // would be credited twice.
    EXPECT_EQ(accepts().size(), 1u);

    // A failed accept keeps the silver; the gift stays in the list and the row stays done.
    fake->fail(requestTo("transactions/accept/902"));
    rt.runPosted();
    // The failure does not roll the credit back, and the gift itself remains in storage because a
    // successful answer is what removes it.
    EXPECT_EQ(silver(), 1100);
    EXPECT_TRUE(current()->gifts()->getById(902));
    EXPECT_FALSE(row(902)->collectable());

    // Once the send window closes, another row can be collected.
    screen->popupWindows()->windows().back()->close();
    EXPECT_FALSE(sendSilverOpen());
    EXPECT_TRUE(row(901)->collectable());
}

// Unlike free silver, this kind has no immediate effect. The answer to the accept command removes
// the gift and triggers the activation of its amulet.
TEST_F(GiftReceivedWindowTest, ATalismanChangesNothingUntilTheAnswerThenItsRowStaysDisabled) {
    withGifts(Json::array({amuletGift(901), silverGift(903, "silver", 30)}));
    ASSERT_TRUE(open());
    row(901)->collect();
    EXPECT_EQ(silver(), 1000);
    EXPECT_FALSE(sendSilverOpen());
    EXPECT_TRUE(current()->gifts()->getById(901));
    const std::size_t accept = requestTo("transactions/accept/901");
    // requestTo gives count() when nothing matched, and answering that index would go past the
    // log, so the test stops here.
    ASSERT_LT(accept, fake->count());
    fake->answer(accept, 200, Json{{"data", {{"transaction_id", 901}}}}.dump());
    rt.runPosted();
    EXPECT_FALSE(current()->gifts()->getById(901)) << "the answer removes the gift";
    // The activation names amulet 41, taken from the gift, and not transaction 901.
    EXPECT_LT(requestTo("amulets/activate/41"), fake->count()) << "the talisman is switched on";
    ASSERT_TRUE(row(901)) << "the row stays";
    EXPECT_FALSE(row(901)->collectable());

    // A silver gift accepted elsewhere (the friends panel) shows its row as done too.
    EXPECT_TRUE(row(903)->collectable());
    // Nothing is posted or advanced before the next check, so the row must learn of the removal
    // from the gift list at once.
    current()->gifts()->remove(903);
    EXPECT_FALSE(row(903)->collectable());
    EXPECT_EQ(silver(), 1000) << "a friend's silver is not credited by the window";
}

TEST_F(GiftReceivedWindowTest, ATransactionIdOfZeroOnlySendsTheAnalyticsEvent) {
    // The record has no transaction_id, which reads as 0. The row is then found under key 0, but
    // Collect stops after the analytics event because there is no transaction to accept.
    withGifts(Json::array({Json{{"type", "free_silver"}, {"from_user", sender("Dan")}, {"amount", 100}}}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(row(0));
    row(0)->collect();
    EXPECT_EQ(events, (std::vector<std::string>{"collect {}"}));
    EXPECT_TRUE(accepts().empty());
    EXPECT_EQ(silver(), 1000);
    EXPECT_FALSE(sendSilverOpen());
}

TEST_F(GiftReceivedWindowTest, AGiftWithoutASenderShowsTheDefaultAvatarAndCanBeCollected) {
    // With no from_user record, the name and avatar path are empty and there is no amulet badge.
    // Accepting needs just the transaction id, so Collect works as usual.
    withGifts(Json::array({Json{{"transaction_id", 960}, {"type", "silver"}, {"amount", 40}}}));
    ASSERT_TRUE(open());
    const auto shown = row(960);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->nameField()->text(), "");
    EXPECT_EQ(shown->avatar()->mAvatarPath(), "");
    EXPECT_FALSE(shown->avatar()->amuletComponent());
    EXPECT_TRUE(shown->collectable());
    shown->collect();
    EXPECT_EQ(accepts(), (std::vector<std::string>{"transactions/accept/960 transaction_id=960"}));
}

TEST_F(GiftReceivedWindowTest, SendGiftsOpensTheSendWindowAndStaysDisabled) {
    withGifts(Json::array({amuletGift(901)}));
    ASSERT_TRUE(open());
    const auto button = window()->giftsView()->sendButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->label(), "Send Gifts");
    button->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_TRUE(sendSilverOpen());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(events, (std::vector<std::string>{"send_gifts {}"}));
    screen->popupWindows()->checkExist(PopupWindowsController::GIFT_SEND_SILVER)->close();
    EXPECT_FALSE(button->isEnabled());
    // Closing the send window does not re-arm the button. A second trigger opens nothing and logs
    // nothing, so `events` stays at one entry.
    button->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_FALSE(sendSilverOpen());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(window()) << "the gifts window stays open beneath";
}

// The accept command must finish without its window: its answer still removes gift 901, and the
// uncollected 902 stays.
TEST_F(GiftReceivedWindowTest, AnAcceptAnswerAfterTheWindowClosedOnlyTakesTheGiftOut) {
    withGifts(Json::array({amuletGift(901), amuletGift(902)}));
    ASSERT_TRUE(open());
    row(901)->collect();
    window()->close();
    ASSERT_FALSE(window());
    const std::size_t accept = requestTo("transactions/accept/901");
    ASSERT_LT(accept, fake->count());
    fake->answer(accept, 200, Json{{"data", {{"transaction_id", 901}}}}.dump());
    rt.runPosted();
    EXPECT_FALSE(current()->gifts()->getById(901));
    EXPECT_TRUE(current()->gifts()->getById(902));
}

}  // namespace
}  // namespace zelvo::test
