// The silver popups and the invitation: the gift accepted once per transaction and counted up,
// the corner close, the send confirmation over the player's balance and an offline friend's game
// request, the request popup giving way to a silent confirmation, the popups of a player without
// a row, the invitation whatever its dialog answers, and the names.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/FriendsPopUps/AskedYouForSilverController.h"
#include "gameViews/StageFriendList/FriendsPopUps/InviteToGamePopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/SendSilverToController.h"
#include "gameViews/StageFriendList/FriendsPopUps/SentSilverYouController.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/StageFreandsModel.h"
#include "gameViews/StageFriendList/lists/IPlayerList.h"
#include "gameViews/StageFriendList/StageFreandsView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/SoketConnect.h"

namespace zelvo::test {
namespace {

// The player storage is a singleton that outlives a test, so the fixture notes who was held and
// later removes the rest. live() brings popups up the way the server does, through the storage and
// the panel's rows; open() and gift() put them on the layer directly, so their player need not be
// held or have a row.
class SilverPopupsTest : public FriendPopupsFixture {
protected:
    void SetUp() override {
        FriendPopupsFixture::SetUp();
        screen->userProfile()->updateSilver();
        heldBefore_ = GameStorage::getInstance().playerStorage()->getList();
    }
    void TearDown() override {
        // The loop walks its own copy of the list, because dellPopub takes popups off the layer
        // while it runs.
        for (const auto open = layer()->popubs(); const auto& p : open) layer()->dellPopub(p);
        // Undoes the dialog outcome that the invitation test scripts, so it does not carry over.
        app.socialSdk().script("gameRequest", Json::object());
        // The players a test held go again: later tests of this process count the friends held
        // (a friends board's places, for one).
        auto& storage = *GameStorage::getInstance().playerStorage();
        for (const auto held = storage.getList(); const auto& player : held)
            if (std::find(heldBefore_.begin(), heldBefore_.end(), player) == heldBefore_.end()) storage.remove(player);
        FriendPopupsFixture::TearDown();
    }
    // The players held before the test's own were added; TearDown leaves these in the storage and
    // removes the others.
    PlayerStorage::PlayerList heldBefore_;

    // Creates the popup and then hands it its player, which is a separate step. A wrong type or a
    // missing popup is recorded as a failure and returned as null, so callers check it before use.
    template <class Popup>
    std::shared_ptr<Popup> open(const char* id, const std::shared_ptr<IPlayer>& player, double x = 40, double y = 50) {
        auto popup = std::dynamic_pointer_cast<Popup>(layer()->createPopub(id, x, y, player));
        EXPECT_TRUE(popup) << id;
        if (popup) popup->userInfo(player);
        return popup;
    }
    std::shared_ptr<SentSilverYouController> gift(const std::shared_ptr<IPlayer>& giver, std::int32_t transaction) {
        auto popup = open<SentSilverYouController>(fFriendsPopup::SENT_SILVER_YOU, giver);
        if (popup) popup->transaction_id(transaction);
        return popup;
    }
    std::string shownSilver() const { return screen->userProfile()->silver()->view()->valueLabel()->text(); }
    // The live event as the server's channel sends it.
    void live(const std::string& name, const Json& payload) {
        liveServer.emit(name, Json::array({payload}));
        // The event is handled from the posted queue; running it here means the popups are already
        // open when live() returns.
        rt.runPosted();
    }
    // The count covers every request the application has made so far, so tests compare it before
    // and after a step.
    std::size_t dialogs() { return app.socialSdk().gameRequests().size(); }
};

// The event passes through the storage: with the giver not held it opens nothing, and the same
// event opens one popup once he is added. OK closes the popup, sends the accept request and raises
// the balance from 300 to 350 without waiting for the answer; the 999 in the event is not used.
// Only the label takes time to catch up.
TEST_F(SilverPopupsTest, OkAcceptsTheGiftOnceAndCountsTheSilverUpOverASecond) {
    const auto giver = person(21, "Giver");
    current()->resources()->silver(300);
    // Brings the label to 300 as well, so that the count-up starts there and the midway bounds of
    // 300 and 350 hold.
    screen->userProfile()->updateSilver();
    live("take_silver", {{"user_id", 21}, {"transaction_id", 7001}, {"silver", 999}});
    // The giver has no row: nothing opened (he is not held).
    EXPECT_TRUE(layer()->popubs().empty());
    GameStorage::getInstance().playerStorage()->add(giver);
    live("take_silver", {{"user_id", 21}, {"transaction_id", 7001}, {"silver", 999}});
    ASSERT_EQ(layer()->popubs().size(), 1u);
    const auto popup = std::dynamic_pointer_cast<SentSilverYouController>(layer()->popubs().back());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->transaction_id(), 7001);
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 1);
    EXPECT_EQ(popup->nameText()->text(), "Giver");
    EXPECT_EQ(popup->lineText()->text(), "sent you ");
    EXPECT_EQ(popup->button()->label(), "OK");

    tapOn(*popup->button());
    EXPECT_TRUE(popup->isDisposed());
    const auto sent = requestsTo("transactions/accept/7001");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(queryValue(fake->request(sent[0]), "transaction_id"), "7001");
    EXPECT_EQ(silver(), 350) << "always 50, whatever the event said";
    // After 10 frames the label must be strictly between the two balances, which rules out a jump;
    // after 50 in all it has arrived.
    frames(10);
    const int midway = std::stoi(shownSilver());
    EXPECT_GT(midway, 300);
    EXPECT_LT(midway, 350);
    frames(40);
    EXPECT_EQ(shownSilver(), "350");

    // The server's failed answer takes nothing back.
    fake->fail(sent[0]);
    rt.runPosted();
    EXPECT_EQ(silver(), 350);
}

// The order of the cases matters: the first accepts 7101, which makes the second a repeat. The
// balance goes from 100 to 150 and stays there for the repeat, the zero and the negative number.
// Acceptance is remembered beyond the popup that made it, since each case opens a new one.
TEST_F(SilverPopupsTest, OkOnARepeatedOrAZeroTransactionOnlyClosesAndTheCornerCloseAcceptsNothing) {
    const auto giver = person(22, "Giver");
    current()->resources()->silver(100);
    const struct {
        const char* name;
        std::int32_t transaction;
        bool accepts;
    } cases[] = {
        {"a new transaction", 7101, true},
        {"the same transaction again", 7101, false},
        {"no transaction", 0, false},
        {"a negative transaction", -3, false},
    };
    int expected = 100;
    for (const auto& c : cases) {
        // Counts requests of every kind, so a popup that only closes must send nothing at all.
        const auto before = fake->count();
        const auto popup = gift(giver, c.transaction);
        ASSERT_TRUE(popup) << c.name;
        tapOn(*popup->button());
        EXPECT_TRUE(popup->isDisposed()) << c.name;
        if (c.accepts) expected += 50;
        EXPECT_EQ(silver(), expected) << c.name;
        EXPECT_EQ(fake->count() - before, c.accepts ? 1u : 0u) << c.name;
    }
    EXPECT_TRUE(SentSilverYouController::accepted(7101));

    // The corner button: nothing sent, nothing added, and the gift can still be accepted.
    const auto before = fake->count();
    auto popup = gift(giver, 7102);
    tapOn(*popup->closeButton());
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(fake->count(), before);
    EXPECT_EQ(silver(), expected);
    EXPECT_FALSE(SentSilverYouController::accepted(7102));
    // Opening the same transaction again works because closing did not mark it; this OK takes the
    // balance from 150 to 200.
    popup = gift(giver, 7102);
    tapOn(*popup->button());
    EXPECT_EQ(silver(), expected + 50);
}

// The button is enabled from a balance of exactly 50, so 30 leaves it disabled and 50 goes to 0.
// Sending takes 50 at once from both the balance and the label, with no counting as for a gift. An
// offline friend gets the same server command and, on top of it, one game request through the
// social network.
TEST_F(SilverPopupsTest, TheConfirmationFollowsTheBalanceItFindsAndAsksAnOfflineFriendThroughTheNetwork) {
    const struct {
        const char* name;
        int silver;
        bool online;
        bool enabled;
        int after;
        std::size_t dialogs;
    } cases[] = {
        {"30 silver", 30, true, false, 30, 0},
        {"exactly 50", 50, true, true, 0, 0},
        {"an offline friend", 400, false, true, 350, 1},
    };
    // Raised before use, so the friends are 31, 32 and 33, and the offline one is addressed as
    // fb-33.
    int id = 30;
    for (const auto& c : cases) {
        current()->resources()->silver(c.silver);
        screen->userProfile()->updateSilver();
        const auto friend_ = person(++id, "Friend", {{"is_online", c.online}});
        const int sounds = plays(EmbdedSounds::POPUP_MSG);
        const auto before = requestsTo("silvers/send").size();
        const auto dialogsBefore = dialogs();
        const auto popup = open<SendSilverToController>(fFriendsPopup::SENT_SILVER_TO, friend_);
        ASSERT_TRUE(popup) << c.name;
        EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), sounds) << "never its own sound: " << c.name;
        EXPECT_EQ(popup->confirmButton()->isEnabled(), c.enabled) << c.name;
        if (c.enabled)
            tapOn(*popup->confirmButton());
        else
            popup->confirmClick();  // as if the button were pressed: only closes
        EXPECT_TRUE(popup->isDisposed()) << c.name;
        EXPECT_EQ(silver(), c.after) << c.name;
        EXPECT_EQ(shownSilver(), std::to_string(c.after)) << "at once: " << c.name;
        // The list holds the sends of earlier cases too, so the size is compared with the count
        // before and the last entry is this case's.
        const auto sent = requestsTo("silvers/send");
        ASSERT_EQ(sent.size() - before, c.enabled ? 1u : 0u) << c.name;
        if (c.enabled) {
            EXPECT_EQ(queryValue(fake->request(sent.back()), "to_user_id"), std::to_string(id)) << c.name;
            EXPECT_EQ(queryValue(fake->request(sent.back()), "silver"), "50") << c.name;
            // A failed command leaves the shown silver: the server's next balance holds.
            fake->fail(sent.back());
            rt.runPosted();
            EXPECT_EQ(shownSilver(), std::to_string(c.after)) << c.name;
        }
        ASSERT_EQ(dialogs() - dialogsBefore, c.dialogs) << c.name;
        if (c.dialogs) {
            const auto& request = app.socialSdk().gameRequests().back();
            EXPECT_EQ(request.value("message", ""), "I am sending you 50 silver coins. TAMBU!");
            EXPECT_EQ(request.value("title", ""), "Send this friend silver coins");
            EXPECT_EQ(request["to"], Json::array({"fb-" + std::to_string(id)}));
        }
    }

    // Enabled when built with 50, but the balance fell below before CONFIRM: it only closes.
    current()->resources()->silver(60);
    const auto popup = open<SendSilverToController>(fFriendsPopup::SENT_SILVER_TO, person(39, "Late"));
    // The popup was built at 60 with its button enabled. The click checks the balance again, finds
    // 40 and closes without sending, so the button's state alone does not decide.
    current()->resources()->silver(40);
    const auto before = requestsTo("silvers/send").size();
    tapOn(*popup->confirmButton());
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(requestsTo("silvers/send").size(), before);
    EXPECT_EQ(silver(), 40);
}

// Pressing the button of the request does not send silver: it replaces the popup with a
// confirmation for the same player at the same point, 70 and 80, and only that one can send. Two
// confirmations at one point both stay open.
TEST_F(SilverPopupsTest, TheRequestGivesWayToASilentConfirmationInItsPlaceAndConfirmationsStack) {
    const auto asker = person(41, "Asker");
    const auto request = open<AskedYouForSilverController>(fFriendsPopup::ASCED_SILVER_YOU, asker, 70, 80);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->lineText()->text(), "asked you for");
    EXPECT_EQ(request->button()->label(), "SEND 50 SILVER COINS");
    // Read after the request has opened, so its own sound is already counted and any increase
    // would come from the confirmation.
    const int sounds = plays(EmbdedSounds::POPUP_MSG);
    const auto before = fake->count();
    tapOn(*request->button());
    EXPECT_TRUE(request->isDisposed());
    EXPECT_EQ(fake->count(), before) << "nothing sent from the request";
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), sounds) << "the confirmation is silent";
    ASSERT_EQ(layer()->popubs().size(), 1u);
    const auto confirm = std::dynamic_pointer_cast<SendSilverToController>(layer()->popubs()[0]);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->userInfo(), asker);
    EXPECT_EQ(confirm->view()->x(), 70);
    EXPECT_EQ(confirm->view()->y(), 80);
    EXPECT_EQ(confirm->nameText()->text(), "Asker");

    // A second confirmation stands on top of the first.
    const auto second = open<SendSilverToController>(fFriendsPopup::SENT_SILVER_TO, person(42, "Other"), 70, 80);
    ASSERT_EQ(layer()->popubs().size(), 2u);
    EXPECT_EQ(layer()->popubs().back(), second);
    // Index 1 puts the second view above the first at index 0, matching the order of the popup
    // list.
    EXPECT_EQ(layer()->view()->getChildIndex(second->view().get()), 1);
}

// All 50 popups stay open in the layer's list, but those at the same point hide one another and
// only the last is visible. Closing it hands the drawing to the one beneath, so the player works
// through the pile one by one.
TEST_F(SilverPopupsTest, ManyRequestsAtOneRowDrawOnlyTheTopOneUntilItCloses) {
    // A flood of requests from one friend the storage holds.
    GameStorage::getInstance().playerStorage()->add(person(43, "Asker"));
    std::vector<std::shared_ptr<AskedYouForSilverController>> requests;
    for (int i = 0; i < 50; ++i) live("request_silver", {{"user_id", 43}, {"silver", 50}});
    for (const auto& p : layer()->popubs())
        if (auto r = std::dynamic_pointer_cast<AskedYouForSilverController>(p)) requests.push_back(r);
    ASSERT_EQ(requests.size(), 50u) << "every request opens its popup";
    // The disposed check comes first, so the view of a closed popup is not read.
    const auto drawn = [&] {
        return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return !r->isDisposed() && r->view()->visible(); });
    };
    EXPECT_EQ(drawn(), 1);
    EXPECT_TRUE(requests.back()->view()->visible());
    // One elsewhere is drawn too; closing the top one draws the next.
    const auto apart = open<AskedYouForSilverController>(fFriendsPopup::ASCED_SILVER_YOU, person(44, "Apart"), 400, 300);
    ASSERT_TRUE(apart);
    EXPECT_TRUE(apart->view()->visible());
    // Closes number 49, the last of the 50, which makes number 48 the visible one. The popup set
    // apart is not in requests, so the count is still 1.
    layer()->dellPopub(requests.back());
    EXPECT_TRUE(requests[48]->view()->visible());
    EXPECT_EQ(drawn(), 1);
}

// Whether a popup opens depends on the storage, and where it opens depends on the row. A sender
// who is held but has no row gets the panel's own position instead of a row's point, and both
// kinds of event use it.
TEST_F(SilverPopupsTest, ASenderWithoutARowGetsHisPopupAtThePanelsCorner) {
    const auto& panel = screen->stageFreands();
    ASSERT_TRUE(panel && panel->view());
    const auto corner = panel->popupFallbackPoint();
    EXPECT_EQ(corner.x, panel->view()->x());
    EXPECT_EQ(corner.y, panel->view()->y());
    // A held player whose row the lists do not show (taken off the list, kept in the storage).
    const auto giver = person(51, "No row");
    GameStorage::getInstance().playerStorage()->add(giver);
    for (const auto& list : {panel->model()->friendList(), panel->model()->strangerList()})
        if (list) list->removePlayer(giver);
    ASSERT_FALSE(screen->calculateUserPopupPoint(51));
    live("take_silver", {{"user_id", 51}, {"transaction_id", 7201}});
    live("request_silver", {{"user_id", 51}});
    ASSERT_EQ(layer()->popubs().size(), 2u);
    for (const auto& popup : layer()->popubs()) {
        EXPECT_EQ(popup->view()->x(), corner.x);
        EXPECT_EQ(popup->view()->y(), corner.y);
        EXPECT_EQ(popup->userInfo(), giver);
    }
}

// Finished, cancelled and failed all end the same way: the friend leaves the storage, his token
// joins the excluded ids and the popup closes. This happens when the dialog answers, not at the
// tap, and closing the popup earlier does not prevent it.
TEST_F(SilverPopupsTest, TheInvitationRemovesTheFriendWhateverTheDialogAnswers) {
    auto& storage = *GameStorage::getInstance().playerStorage();
    int n = 0;
    for (const char* outcome : {"finished", "cancelled", "failed"}) {
        app.socialSdk().script("gameRequest", Json{{"outcome", outcome}});
        const std::string token = std::string("invite-token-") + outcome;
        const auto invitable = person(0, "Invitable " + std::to_string(++n), {{"in_game", false}, {"facebook_id", token}});
        storage.batchAdd({invitable});
        ASSERT_TRUE(storage.getPlayerById(invitable->id())) << outcome;
        const auto popup = std::dynamic_pointer_cast<InviteToGamePopupController>(layer()->createPopub(
            fFriendsPopup::INVITE, 10, 20, Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}}));
        ASSERT_TRUE(popup) << outcome;
        EXPECT_EQ(popup->text()->text(), "Invite your friend to play Zelvos slots and get Special bonus");
        EXPECT_FALSE(popup->playerBlock()) << "the block follows the friend";
        popup->userInfo(invitable);
        ASSERT_TRUE(popup->playerBlock());
        ASSERT_TRUE(popup->playerBlock()->inviteButton());
        EXPECT_FALSE(popup->playerBlock()->inviteButton()->visible()) << "the popup's own INVITE only";
        // Empties what was recorded so far, so the next take() holds just the entry made by the
        // tap.
        take();
        tapOn(*popup->inviteButton());
        EXPECT_EQ(take(), std::vector<std::string>{"app main_people invitefriend_facebook"}) << outcome;
        // The dialog's answer arrives only after the clock moves and the posted work runs; the
        // results below depend on both.
        rt.advance(1);
        rt.runPosted();
        EXPECT_TRUE(popup->isDisposed()) << outcome;
        EXPECT_FALSE(storage.getPlayerById(invitable->id())) << outcome;
        const auto& excluded = FacebookConnect::ofApplication()->exclude_invitable_ids();
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), token), excluded.end()) << outcome;
        EXPECT_EQ(app.socialSdk().gameRequests().back()["to"], Json::array({token})) << outcome;
    }
    // Checked before the popup below, which is opened without the setting that turns its sound
    // off.
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 0);

    // Closed while the dialog shows: the friend goes all the same, once the dialog ends.
    const auto late = person(0, "Late", {{"in_game", false}, {"facebook_id", "invite-token-late"}});
    storage.batchAdd({late});
    const auto popup = std::dynamic_pointer_cast<InviteToGamePopupController>(layer()->createPopub(fFriendsPopup::INVITE, 10, 20));
    popup->userInfo(late);
    tapOn(*popup->inviteButton());
    EXPECT_FALSE(popup->inviteButton()->isEnabled()) << "one dialog per popup";
    // The popup goes while the dialog is still out, so the friend is held until the answer comes
    // and is then removed without it.
    popup->closeClick();
    EXPECT_TRUE(storage.getPlayerById(late->id()));
    rt.advance(1);
    rt.runPosted();
    EXPECT_FALSE(storage.getPlayerById(late->id()));
}

// The name in the player block follows a different rule from the popup's own name text: 21
// characters stay whole here. A tournament place of 4 is enough to show the badge.
TEST_F(SilverPopupsTest, ThePlayerBlockShowsANameOf21To25CharactersWholeAndThePlaceBadge) {
    const std::string name = "ABCDEFGHIJKLMNOPQRSTU";  // 21: an untouchable row would cut it
    const auto player = person(63, name, {{"tournament_place", 4}});
    const auto popup = open<AskedYouForSilverController>(fFriendsPopup::ASCED_SILVER_YOU, player);
    const auto& block = popup->playerBlock();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->nameField()->text(), name);
    ASSERT_TRUE(block->tournamentBadge());
    EXPECT_TRUE(block->tournamentBadge()->visible());
    EXPECT_FALSE(block->view()->touchable()) << "the block takes no touches";
}

// The limit applies to the letters before the dots: 30 characters become the first 22, A to V,
// plus three dots, 25 in all. A name of exactly 22 is left as it is. The three silver popups cut
// alike, and the transaction of 0 plays no part since nothing is accepted.
TEST_F(SilverPopupsTest, LongNamesAreCutTo22CharactersAndDots) {
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    const std::string cut = "ABCDEFGHIJKLMNOPQRSTUV...";
    const auto player = person(61, thirty);
    EXPECT_EQ(gift(player, 0)->nameText()->text(), cut);
    EXPECT_EQ(open<AskedYouForSilverController>(fFriendsPopup::ASCED_SILVER_YOU, player)->nameText()->text(), cut);
    EXPECT_EQ(open<SendSilverToController>(fFriendsPopup::SENT_SILVER_TO, player)->nameText()->text(), cut);
    const auto whole = person(62, thirty.substr(0, 22));
    EXPECT_EQ(gift(whole, 0)->nameText()->text(), thirty.substr(0, 22));
}

}  // namespace
}  // namespace zelvo::test
