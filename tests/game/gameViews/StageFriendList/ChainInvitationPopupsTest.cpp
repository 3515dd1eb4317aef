// The chain invitation, the waiting popup, the can-not-play notice and the chain-ended summary on
// the virtual clock, with the real chain store, layer and chain row: what each sends, when each
// closes, and what each shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameViews/DrawnBox.h"
#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/GameViews.h"
#include "gameViews/StageFriendList/FriendsPopUps/CanNotPlayInChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndModel.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndView.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndedController.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChainWith.h"
#include "gameViews/StageFriendList/FriendsPopUps/WaitChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/WantToChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo::test {
namespace {

using Strings = std::vector<std::string>;
// Settings record that switches off a popup's opening sound, so that a test counting POPUP_MSG
// plays is not disturbed by the popup it opens itself.
const Json kSilent = Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}};

// Drives the real store and layer and reads the effects from three sides: the ordered log that
// take() hands over, the events the live server got, and the popups the layer still holds. A test
// usually calls take() once before the step under test, which drops what the setup logged, and
// again after it to compare the whole log. The helpers open popups and bring the player's own
// chain to a waiting or a playing state.
class ChainInvitationPopupsTest : public FriendPopupsFixture {
protected:
    // Opens an invitation through the layer and checks that the list grew by exactly one. The new
    // popup is the last in the list; the result is null if that one is of another type, so a test
    // may assert it before use.
    std::shared_ptr<WantToChain> invitation(const std::shared_ptr<IPlayer>& inviter) {
        const auto before = layer()->popubs().size();
        layer()->createWantToChainPopub(10, 20, inviter);
        EXPECT_EQ(layer()->popubs().size(), before + 1);
        return std::dynamic_pointer_cast<WantToChain>(layer()->popubs().back());
    }
    // The player's own request to that partner, waiting for its answer.
    void request(const std::shared_ptr<IPlayer>& partner) {
        // Leaves a pending request, not a playing chain: the partner is registered as waited for
        // first, then the chain with him is started. Ending or resuming it is left to the test.
        chains().startWaitRequest(partner);
        chains().startChain(partner);
    }
    // Passes through the waiting state on purpose, as resumeChain() turns the pending request into
    // a playing chain.
    void playWith(const std::shared_ptr<IPlayer>& partner) {
        request(partner);
        chains().resumeChain();
    }
    // Expects a request to be pending already, since the popup shows that partner. The popup is
    // opened by its id, so its user info and its timer are filled in here; the countdown starts
    // from the given seconds and not from the time the request has left.
    std::shared_ptr<WaitChain> waiting(int seconds) {
        auto popup = std::dynamic_pointer_cast<WaitChain>(layer()->createPopub(fFriendsPopup::WAIT_CHAIN, 40, 50, kSilent));
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        popup->createUserInfo();
        popup->createTimer(seconds);
        return popup;
    }
    // Counts over the whole test: take() does not reset it. Tests that close several invitations
    // therefore compare with the running total.
    int answers() const {
        int n = 0;
        // The comparison gives 1 or 0, so the sum is the number of events with that name.
        for (const auto& [name, payload] : liveServer.events()) n += name == "invite_to_chain_response";
        return n;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> open() const {
        // Keeps the layer's order, in which the newest popup is last, so back() of the result is
        // the latest of its type.
        std::vector<std::shared_ptr<T>> out;
        for (const auto& p : layer()->popubs())
            if (auto t = std::dynamic_pointer_cast<T>(p)) out.push_back(t);
        return out;
    }
    // Time passes second by second, the live channel kept alive by the server's heartbeats.
    void live(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 1000) {
            // Heartbeats go out at 0, 20000, 40000 ms and so on. For 59999 ms that makes three of
            // them and sixty steps, the last cut to 999 ms, so the clock stops on the exact
            // millisecond asked for.
            if (t % 20000 == 0) liveServer.packet("2::");
            rt.advance(std::min<std::int64_t>(1000, ms - t));
        }
    }
    void closeAll() {
        // Iterates over a copy of the list, because dellPopub() takes popups out of the layer's
        // own list while the loop runs. The copy also keeps the popups alive until the loop ends.
        for (const auto popups = layer()->popubs(); const auto& p : popups) layer()->dellPopub(p);
    }
};

// --- the invitation ---

TEST_F(ChainInvitationPopupsTest, AnInvitationLeftAloneDeclinesAfterExactlySixtySeconds) {
    const auto popup = invitation(person(31, "Inviter"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->user_id(), 31);
    take();
    // Stops one millisecond short of the limit; the single millisecond below must then trigger the
    // decline, which pins the limit from both sides.
    live(WantToChain::ANSWER_TIME_MS - 1);
    EXPECT_FALSE(popup->isDisposed());
    EXPECT_EQ(take(), Strings{});
    rt.advance(1);
    // An expired invitation leaves the same log as a tap on DECLINE: the two app entries first,
    // then the live answer. Status 2 is the refusal, status 1 the acceptance.
    EXPECT_EQ(take(), (Strings{"app main_people declinechain", "app chain decline", "live invite_to_chain_response"}));
    EXPECT_EQ(lastLive("invite_to_chain_response"), (Json{{"status", 2}}));
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(layer()->counterWantToChain(), 0);
    // Two more minutes pass to show that the timer does not fire a second time.
    live(120000);
    EXPECT_EQ(answers(), 1);
}

TEST_F(ChainInvitationPopupsTest, DeclineAnswersTwoAndTheCloseButtonSendsNothing) {
    const auto declined = invitation(person(32, "Inviter"));
    take();
    tapOn(*declined->declineButton());
    EXPECT_EQ(take(), (Strings{"app main_people declinechain", "app chain decline", "live invite_to_chain_response"}));
    EXPECT_EQ(lastLive("invite_to_chain_response"), (Json{{"status", 2}}));
    EXPECT_TRUE(declined->isDisposed());

    const auto closed = invitation(person(33, "Inviter"));
    take();
    tapOn(*closed->closeButton());
    EXPECT_TRUE(closed->isDisposed());
    rt.advance(120000);  // its timer went with it
    EXPECT_EQ(take(), Strings{});
    // The one answer is that of the declined invitation above; the closed one added none.
    EXPECT_EQ(answers(), 1);
    EXPECT_TRUE(layer()->popubs().empty());
}

TEST_F(ChainInvitationPopupsTest, AcceptFollowsTheInvitersOnlineState) {
    const auto inviter = person(34, "Inviter", {{"is_online", false}});
    const auto popup = invitation(inviter);
    EXPECT_FALSE(popup->acceptButton()->isEnabled());
    EXPECT_TRUE(popup->declineButton()->isEnabled());
    // Calls the handler directly, past the button, so the handler itself has to refuse while the
    // inviter is offline.
    popup->acceptClick();
    EXPECT_FALSE(popup->isDisposed()) << "a disabled ACCEPT does nothing";
    EXPECT_EQ(answers(), 0);
    inviter->isOnline(true);
    EXPECT_TRUE(popup->acceptButton()->isEnabled());
    inviter->isOnline(false);
    EXPECT_FALSE(popup->acceptButton()->isEnabled());
    inviter->isOnline(true);
    EXPECT_TRUE(popup->acceptButton()->isEnabled());
    // A closed invitation no longer follows him.
    popup->closeClick();
    // The inviter changes state after the popup has closed, which must not reach the buttons it
    // has let go. The check below is on the pointer itself: acceptButton() is null by now.
    inviter->isOnline(false);
    EXPECT_FALSE(popup->acceptButton());
}

TEST_F(ChainInvitationPopupsTest, AcceptOnOneOfThreeClosesTheOthersAndAnswersOnceAfterTheChainPlays) {
    const auto first = invitation(person(35, "First"));
    const auto chosen = invitation(person(36, "Second"));
    const auto third = invitation(person(37, "Third"));
    take();
    // The three invitations are requested at the same place with the third opened last, so the
    // chosen one has to come to the front before a tap can reach its button.
    layer()->activate(chosen);  // a touch on its back brings it up
    tapOn(*chosen->acceptButton());
    // The order matters here: the chain is created and resumed in the store before the acceptance
    // goes out on the live channel.
    EXPECT_EQ(take(), (Strings{"app main_people acceptchain", "app chain accept", "store chain_create", "store chain_resume",
                               "live invite_to_chain_response"}));
    EXPECT_EQ(lastLive("invite_to_chain_response"), (Json{{"status", 1}}));
    EXPECT_EQ(answers(), 1);
    for (const auto& p : {first, chosen, third}) EXPECT_TRUE(p->isDisposed());
    EXPECT_EQ(layer()->counterWantToChain(), 0);
    EXPECT_TRUE(layer()->popubs().empty());
    ASSERT_TRUE(chain());
    EXPECT_EQ(chain()->opponent()->id(), 36);
    EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    rt.advance(120000);
    EXPECT_EQ(answers(), 1) << "the closed invitations' timers went with them";
}

TEST_F(ChainInvitationPopupsTest, AcceptEndsThePlayersOwnChainFirst) {
    // The ending is what must be logged between the two accept entries and the creation of the new
    // chain. A summary is expected only where the own chain was already playing; a withdrawn
    // request leaves none.
    const struct {
        const char* name;
        bool playing;
        Strings ending;
        std::size_t summaries;
    } cases[] = {
        {"a waiting request", false, {"live close_chain_request", "store chain_request_wait_fail"}, 0},
        {"a playing chain", true, {"live close_chain", "store chain_close"}, 1},
    };
    for (const auto& c : cases) {
        const auto inviter = person(38, "Inviter");
        // The invitation has to open before the own chain is made, because the end of that chain
        // also closes open invitations; here accepting must still go through while its own popup
        // is affected by that event.
        const auto popup = invitation(inviter);
        // The own chain made after the invitation opened.
        if (c.playing)
            playWith(person(39, "Own partner"));
        else
            request(person(39, "Own partner"));
        take();
        popup->acceptClick();
        Strings expected = {"app main_people acceptchain", "app chain accept"};
        // Builds the expected log from three parts: two accept entries, the ending of the case,
        // and three for the new chain. Both cases come to seven entries, and the comparison checks
        // their order too.
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        for (const char* s : {"store chain_create", "store chain_resume", "live invite_to_chain_response"})
            expected.push_back(s);
        EXPECT_EQ(take(), expected) << c.name;
        EXPECT_EQ(lastLive("invite_to_chain_response"), (Json{{"status", 1}})) << c.name;
        ASSERT_TRUE(chain()) << c.name;
        // Compares the pointers, so the chain must hold the inviter's own player object and not
        // merely one with the same id.
        EXPECT_EQ(chain()->opponent(), inviter) << c.name;
        EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING) << c.name;
        EXPECT_TRUE(popup->isDisposed()) << c.name;
        EXPECT_EQ(open<ChainEndedController>().size(), c.summaries) << c.name;
        closeAll();
        // The accepted chain is still playing and would leak into the next case. Popups are
        // cleared again after closing it, in case the closing opened one, and the last take()
        // empties the log.
        chains().closeChain(nullptr, true);
        closeAll();
        take();
    }
}

TEST_F(ChainInvitationPopupsTest, TheStoresCloseAndWaitFailCloseEveryInvitation) {
    // Three ways for the player's own request or chain to end. Each runs while two invitations
    // from other players are open.
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"a cancelled own request", [this] { chains().cancelChainRequest(); }},
        {"an own request timed out", [this] { rt.advance(ChainStorage::WAIT_TIME_MS); }},
        {"a closed own chain", [this] {
             // The loop leaves only a pending request, so it is resumed first to make this a
             // playing chain that closes.
             chains().resumeChain();
             chains().closeChain();
         }},
    };
    for (const auto& c : cases) {
        const auto a = invitation(person(40, "A"));
        const auto b = invitation(person(41, "B"));
        // Made after both invitations are open, so that they are there to hear the store announce
        // its end.
        request(person(42, "Own partner"));
        c.end();
        EXPECT_TRUE(a->isDisposed()) << c.name;
        EXPECT_TRUE(b->isDisposed()) << c.name;
        EXPECT_EQ(layer()->counterWantToChain(), 0) << c.name;
        // The invitations go without telling their inviters anything. As the count runs over the
        // whole test, zero here also covers the earlier cases.
        EXPECT_EQ(answers(), 0) << c.name;
        closeAll();
    }
}

TEST_F(ChainInvitationPopupsTest, TheInvitationTextTheSoundAndTheBlock) {
    // Taken before the invitations open, so the later comparison shows that they play their own
    // sound in place of the general popup sound.
    const int popupSounds = plays(EmbdedSounds::POPUP_MSG);
    const auto fifteen = invitation(person(43, "ABCDEFGHIJKLMNO"));
    const auto sixteen = invitation(person(44, "ABCDEFGHIJKLMNOP"));
    // The limit is fifteen characters: the name ending in O has fifteen and stays whole, the one
    // ending in P has sixteen and is cut to its first fifteen plus three dots.
    EXPECT_EQ(fifteen->text()->text(), "ABCDEFGHIJKLMNO wants to play in \"Zelvo Chain\" with you.");
    EXPECT_EQ(sixteen->text()->text(), "ABCDEFGHIJKLMNO... wants to play in \"Zelvo Chain\" with you.");
    EXPECT_EQ(plays(EmbdedSounds::INVITATION_PLAY_CHAIN), 2);
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), popupSounds);
    ASSERT_TRUE(fifteen->playerBlock());
    EXPECT_FALSE(fifteen->playerBlock()->view()->touchable()) << "the block takes no touches";
    EXPECT_EQ(fifteen->playerBlock()->friend_()->id(), 43);
    EXPECT_EQ(fifteen->currentHeight(), WantToChain::HEIGHT);
    // DECLINE on the left, ACCEPT on the right, side by side at the bottom.
    EXPECT_LT(fifteen->declineButton()->x(), fifteen->acceptButton()->x());
    EXPECT_EQ(fifteen->declineButton()->y(), fifteen->acceptButton()->y());
}

// --- the waiting popup ---

TEST_F(ChainInvitationPopupsTest, TheWaitingPopupClosesWhenItsCountdownEnds) {
    request(person(50, "Invitee"));
    // Ten seconds of the request pass before the popup opens with 42 on its countdown, which shows
    // that the text comes from the value passed in.
    rt.advance(10000);
    const auto popup = waiting(42);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->partner()->id(), 50);
    EXPECT_EQ(popup->countdown()->field()->text(), "0:42");
    // The countdown stands centred under the hourglass.
    EXPECT_EQ(popup->countdown()->field()->hAlign(), platform::canvas::TextAlign::Center);
    // The field's left edge plus half its width is its middle, which must equal the hourglass's x.
    EXPECT_DOUBLE_EQ(popup->countdown()->x() + popup->countdown()->field()->width() / 2, popup->sandWatch()->x());
    EXPECT_EQ(popup->text()->text(), "You sent Zelvo Chain request.\nWaiting for Invitee");
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 0);
    // 41999 ms and then 1 ms make up the 42 seconds exactly. The popup goes at that moment while
    // the request stays, because closing the popup does not withdraw it.
    rt.advance(41999);
    EXPECT_FALSE(popup->isDisposed());
    rt.advance(1);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(chain()) << "the store's own timer ends the request";
}

TEST_F(ChainInvitationPopupsTest, EachChangeOfTheChainClosesTheWaitingPopup) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"chain_create", [this] { chains().dispatchEventWith(ChainStorage::CHAIN_CREATE, false, chain()); }},
        {"chain_close", [this] { chains().closeChain(); }},
        {"chain_reject", [this] { chains().rejectChain(); }},
        {"chain_resume", [this] { chains().resumeChain(); }},
        {"chain_request_wait_fail", [this] { rt.advance(ChainStorage::WAIT_TIME_MS); }},
    };
    for (const auto& c : cases) {
        request(person(51, "Invitee"));
        const auto popup = waiting(60);
        c.change();
        EXPECT_TRUE(popup->isDisposed()) << c.name;
        closeAll();
        // A dispatched or resumed chain is still there after the check, so it is closed before the
        // next case makes its own request. The second closeAll() removes a popup which that
        // closing may open.
        chains().closeChain(nullptr, true);
        closeAll();
    }
}

TEST_F(ChainInvitationPopupsTest, TheWaitingPopupsButtons) {
    // CANCEL REQUEST: the store withdraws the request, and its announcement closes the popup.
    request(person(52, "Invitee"));
    auto popup = waiting(60);
    take();
    tapOn(*popup->cancelButton());
    EXPECT_EQ(take(), (Strings{"app main_people cancel_chain_request", "live close_chain_request",
                               "store chain_request_wait_fail"}));
    EXPECT_EQ(lastLive("close_chain_request"), (Json{{"user_id", 52}}));
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_FALSE(chain());

    // ASK FOR SILVER COINS: the request always, the social request only for an offline partner.
    for (const bool online : {true, false}) {
        // The list of social requests keeps growing through the loop, so the number before the tap
        // is held and only the difference is compared.
        const std::size_t dialogs = app.socialSdk().gameRequests().size();
        const auto partner = person(online ? 53 : 54, "Invitee", {{"is_online", online}, {"is_friend", false}});
        request(partner);
        // The chain gave the stranger, who had no row, a row in the panel's list, which counts him
        // online; the offline one drops again before the ask.
        partner->isOnline(online);
        popup = waiting(60);
        take();
        tapOn(*popup->askButton());
        // The log has the one app entry and nothing from the store or the live channel: asking for
        // coins closes the popup but leaves the request pending.
        EXPECT_EQ(take(), Strings{"app main_people asksilver"});
        const auto asks = requestsTo("silvers/request");
        // Requests of the earlier pass stay in the list, so the latest one is examined.
        ASSERT_FALSE(asks.empty());
        EXPECT_EQ(queryValue(fake->request(asks.back()), "to_user_id"), online ? "53" : "54");
        EXPECT_EQ(queryValue(fake->request(asks.back()), "silver"), "50");
        EXPECT_EQ(app.socialSdk().gameRequests().size() - dialogs, online ? 0u : 1u) << online;
        EXPECT_TRUE(popup->isDisposed());
        // Ends the HTTP request still under way and runs what that posted, then withdraws the
        // chain request, so the next pass starts without leftovers.
        fake->failAll();
        rt.runPosted();
        chains().cancelChainRequest();
    }

    // SEND 50 SILVER COINS: the popup stays where it is.
    request(person(55, "Invitee"));
    popup = waiting(60);
    take();
    tapOn(*popup->sendButton());
    EXPECT_EQ(take(), Strings{"app main_people sendsilver"});
    EXPECT_FALSE(popup->isDisposed());
    // 40 and 50 are the coordinates waiting() opens the popup at.
    EXPECT_EQ(popup->view()->x(), 40);
    EXPECT_EQ(popup->view()->y(), 50);
}

TEST_F(ChainInvitationPopupsTest, TheChainPopupsSeparatorsRun185Pixels) {
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    // The lengths of the separators a popup shows, as drawn on the stage, in the order they were added.
    const auto separatorLengths = [&](const ProtoSimplePopupController& popup) {
        frames(24);
        std::vector<int> out;
        const auto& view = *popup.view();
        for (int i = 0; i < view.numChildren(); ++i)
            if (const auto line = std::dynamic_pointer_cast<PopupSeparator>(view.getChildAt(i)))
                out.push_back(drawnBox(painter, director.stage(), *line).width());
        return out;
    };
    // A 1 px line of 185 px with square caps reaches half a pixel further at each end.
    constexpr int drawn = 185 + 1;
    const auto inviter = invitation(person(45, "Inviter"));
    EXPECT_EQ(separatorLengths(*inviter), (std::vector<int>{drawn}));
    closeAll();
    request(person(46, "Partner"));
    const auto wait = waiting(30);
    ASSERT_TRUE(wait);
    EXPECT_EQ(separatorLengths(*wait), (std::vector<int>{drawn, drawn}));
    closeAll();
    // closeAll() removed the waiting popup but not the request, so there is still a chain to
    // reject, and the rejection opens the notice.
    chains().rejectChain();
    const auto notices = open<CanNotPlayInChain>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(separatorLengths(*notices.front()), (std::vector<int>{drawn}));
}

// --- the can-not-play notice ---

TEST_F(ChainInvitationPopupsTest, ARefusalOpensTheNoticeAtTheChainRowsCorner) {
    const auto partner = person(60, "Refuser");
    request(partner);
    // Read before the rejection, because that empties the row and its bounds could no longer be
    // relied on for the comparison.
    const auto bounds = row()->getBounds(static_cast<const platform::display::DisplayObject*>(screen->view().get()));
    chains().rejectChain();
    EXPECT_FALSE(row()->block());
    const auto notices = open<CanNotPlayInChain>();
    ASSERT_EQ(notices.size(), 1u);
    const auto& notice = notices.front();
    EXPECT_EQ(notice->view()->x(), bounds.x);
    EXPECT_EQ(notice->view()->y(), bounds.y);
    EXPECT_EQ(plays(EmbdedSounds::REFUSE_PLAY_CHAIN), 1);
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 0);
    ASSERT_TRUE(notice->playerBlock());
    EXPECT_EQ(notice->playerBlock()->friend_(), partner);
    // The text names nobody; the player block above it shows who refused.
    EXPECT_EQ(notice->text()->text(), "Sorry.\ncan't play in \"Zelvo Chain\" with you in this moment");
    tapOn(*notice->okButton());
    EXPECT_TRUE(notice->isDisposed());
    EXPECT_TRUE(layer()->popubs().empty());

    // Opened by id with a silenced record, the refusal sound still plays.
    layer()->createPopub(fFriendsPopup::CAN_NOT_PLAY_CHAIN, 0, 0, kSilent);
    EXPECT_EQ(plays(EmbdedSounds::REFUSE_PLAY_CHAIN), 2);
}

TEST_F(ChainInvitationPopupsTest, TheBareInChainWithPopup) {
    const auto popup = layer()->createPopub(fFriendsPopup::IN_CHAIN_WITH, 5, 6);
    ASSERT_TRUE(std::dynamic_pointer_cast<InChainWith>(popup));
    EXPECT_EQ(popup->currentWidth(), 215);
    EXPECT_EQ(popup->currentHeight(), 205);
    popup->closeClick();
    EXPECT_TRUE(layer()->popubs().empty());
}

// --- the chain-ended summary ---

class ChainEndedTest : public ChainInvitationPopupsTest {
protected:
    // A chain with that partner played and closed with those totals: its summary.
    std::shared_ptr<ChainEndedController> endWith(const std::shared_ptr<IPlayer>& partner, int spin, int gift) {
        // Closes the chain through the store, so the summary is opened by the real event and not
        // by the test. Summaries of earlier calls may still be open, hence the last one is
        // returned, or null if there is none.
        playWith(partner);
        // A zero total makes no call at all, so that case closes a chain that never received a
        // point.
        if (spin) chain()->spinZelvo(spin);
        if (gift) chain()->giftZelvo(gift);
        // Has to be taken while the row still shows the chain; the summary is expected at this
        // corner after the row has emptied.
        rowBounds = row()->getBounds(static_cast<const platform::display::DisplayObject*>(screen->view().get()));
        chains().closeChain();
        const auto summaries = open<ChainEndedController>();
        return summaries.empty() ? nullptr : summaries.back();
    }
    // The row's place just before the latest endWith() closed its chain. The next call overwrites
    // it.
    platform::display::Rectangle rowBounds;
    // A missing field gives a text that matches no total, so the test fails with a readable
    // message instead of using a null pointer.
    static std::string shown(const std::shared_ptr<platform::canvas::GpuTextField>& field) {
        return field ? field->text() : "<none>";
    }
};

TEST_F(ChainEndedTest, TheTotalsOfTheClosedChain) {
    const struct {
        const char* name;
        int spin, gift;
        const char* left;
        const char* right;
    } cases[] = {
        {"points both ways", 120, 35, "120", "35"},
        {"closed before any spin", 0, 0, "0", "0"},
        {"no grouping", 12345, 1000, "12345", "1000"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the single "remove" expected below belongs to this chain's
        // closing alone.
        chat->calls.clear();
        const int sounds = plays(EmbdedSounds::POPUP_MSG);
        const auto summary = endWith(person(70, "Partner"), c.spin, c.gift);
        ASSERT_TRUE(summary) << c.name;
        const auto view = summary->endView();
        EXPECT_EQ(shown(view->currentUserTotal()), c.left) << c.name;
        EXPECT_EQ(shown(view->opponentTotal()), c.right) << c.name;
        EXPECT_EQ(summary->endModel()->currentUser(), current()) << c.name;
        EXPECT_EQ(summary->endModel()->opponent()->id(), 70) << c.name;
        EXPECT_EQ(chat->calls, Strings{"remove"}) << c.name;
        EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG) - sounds, 1) << c.name;
        EXPECT_EQ(summary->currentHeight(), 320) << c.name;
        closeAll();
    }
}

TEST_F(ChainEndedTest, AChainRebuiltOnAResumptionCarriesItsTotals) {
    // The partner resumes after a reconnection with 40 and 9 earned before.
    chains().restoreChain(71, 40, 9);
    const auto summary = endWith(person(71, "Partner"), 5, 3);
    ASSERT_TRUE(summary);
    EXPECT_EQ(shown(summary->endView()->currentUserTotal()), "45");
    EXPECT_EQ(shown(summary->endView()->opponentTotal()), "12");
}

TEST_F(ChainEndedTest, ALongNameIsCutInBothColumnsAndBothAvatarsCarryTheOnlineMarker) {
    const auto summary = endWith(person(72, "Bartholomew Maximilian Fitzgerald", {{"is_online", false}}), 1, 2);
    ASSERT_TRUE(summary);
    const auto view = summary->endView();
    for (const auto& name : {view->leftName(), view->rightName()}) {
        ASSERT_TRUE(name);
        const std::string text = name->text();
        EXPECT_EQ(text.substr(text.size() - 3), "...") << text;
        EXPECT_LE(name->width(), ChainEndView::NAME_WIDTH);
    }
    ASSERT_TRUE(view->currentUserOnline() && view->opponentOnline());
    // The marker shows although the partner's record was made with is_online false.
    EXPECT_TRUE(view->opponentOnline()->visible());
    EXPECT_EQ(view->opponentOnline()->x(), view->opponentAvatar()->x());
    EXPECT_EQ(view->opponentOnline()->y(), view->opponentAvatar()->y());
    EXPECT_EQ(view->currentUserOnline()->x(), view->currentUserAvatar()->x());
    EXPECT_LT(view->currentUserAvatar()->x(), view->opponentAvatar()->x()) << "the player left, the partner right";
    // Each column's items centred on its middle: 57 px for the player, 159 px for the partner.
    const auto middle = [&](const platform::display::DisplayObject& item) {
        const auto b = item.getBounds(view.get());
        return b.x + b.width / 2;
    };
    EXPECT_NEAR(middle(*view->leftName()), 57, 0.5);
    EXPECT_NEAR(middle(*view->rightName()), 159, 0.5);
}

// Drawn headless, each column's texts stand centred on the column's middle (57 px for the
// player, 159 px for the partner) and the cut name stays within its 90 px.
TEST_F(ChainEndedTest, TheColumnsAreDrawnOnTheirMiddles) {
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    const auto summary = endWith(person(73, "Bartholomew Maximilian Fitzgerald"), 120, 35);
    ASSERT_TRUE(summary);
    frames(24);
    const auto view = summary->endView();
    // The stage x of the view's left edge. Drawn boxes are in stage coordinates, and subtracting
    // this makes them comparable with the column middles.
    const double left = view->localToGlobal({0, 0}).x;
    const struct {
        const char* what;
        std::shared_ptr<platform::display::DisplayObject> item;
        double middle;
    } items[] = {
        {"the player's total", view->currentUserTotal(), 57},
        {"the partner's name in the player's column", view->leftName(), 57},
        {"the partner's total", view->opponentTotal(), 159},
        {"the partner's name in his column", view->rightName(), 159},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.what);
        ASSERT_TRUE(i.item);
        const auto box = drawnBox(painter, director.stage(), *i.item);
        // An item that drew nothing has no meaningful middle, so this is asserted before the
        // position is compared.
        ASSERT_GT(box.width(), 0) << "drawn";
        EXPECT_NEAR(box.middleX() - left, i.middle, 2);
    }
    const auto name = drawnBox(painter, director.stage(), *view->leftName());
    EXPECT_LE(name.width(), ChainEndView::NAME_WIDTH) << "the cut name";
    // The name may not start further left than half the allowed width from the middle: with 90 px
    // that is 57 - 45 = 12 px from the view's edge.
    EXPECT_GE(name.left - left, 57 - ChainEndView::NAME_WIDTH / 2);
}

TEST_F(ChainEndedTest, SummariesStackTheNewerOnTopAndOkClosesOne) {
    const auto older = endWith(person(73, "First"), 1, 1);
    // A copy, as the second endWith() below stores new bounds in the shared field.
    const auto bounds = rowBounds;
    const auto newer = endWith(person(74, "Second"), 2, 2);
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(open<ChainEndedController>().size(), 2u);
    EXPECT_EQ(layer()->popubs().back(), newer);
    const auto& layerView = *layer()->view();
    // The last child of a display container is drawn in front, so this checks the visible order
    // and not just the layer's list.
    EXPECT_EQ(layerView.getChildAt(layerView.numChildren() - 1), newer->view());
    EXPECT_EQ(older->view()->x(), bounds.x);
    EXPECT_EQ(older->view()->y(), bounds.y);
    // The newer summary is closed first, by OK, which must leave the older one open; that one then
    // goes by its close button, so both ways of closing are covered.
    tapOn(*newer->endView()->okButton());
    EXPECT_TRUE(newer->isDisposed());
    EXPECT_FALSE(older->isDisposed());
    tapOn(*older->closeButton());
    EXPECT_TRUE(older->isDisposed());
    EXPECT_TRUE(layer()->popubs().empty());
}

}  // namespace
}  // namespace zelvo::test
