// The player popup: its buttons for the kinds of players, the partner of a player in a chain
// asked of the server, PLAY IN ZELVO CHAIN over each state of the player's own chain with what it
// sends and when, its guards, and ASK FOR SILVER COINS.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/FriendsPopUps/inChainComponent.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/images/ExternalResourceImage.h"

namespace zelvo::test {
namespace {

using Strings = std::vector<std::string>;

// Each test opens popups through open(), drives them with taps and the virtual clock, and compares
// what went out with take(). take() returns the entries since the last call, so a bare take()
// before a tap drops what opening and setup logged.
class PlayChainPopupTest : public FriendPopupsFixture {
protected:
    std::shared_ptr<PlayChainPopupController> open(const std::shared_ptr<IPlayer>& player) {
        // The popup is created first and gets its player afterwards through userInfo, so its
        // buttons mean something only once open() has returned. A failed cast is reported by the
        // EXPECT and comes back as null.
        auto popup = std::dynamic_pointer_cast<PlayChainPopupController>(layer()->createPopub(
            fFriendsPopup::PLAY_CHAIN, 60, 70, Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}}));
        EXPECT_TRUE(popup);
        if (popup) popup->userInfo(player);
        return popup;
    }
    // The partner answer of "opponents/<id>": a user record, or none.
    void answerOpponents(std::size_t request, const Json& user) {
        // The user sits two levels down, as {"data":{"data":{"user":...}}}. A null user keeps that
        // shape with an empty slot. runPosted() then lets the answer reach the popup.
        fake->answer(request, 200, platform::json::stringify(Json{{"data", {{"data", {{"user", user}}}}}}));
        rt.runPosted();
    }
    static Json userOf(int id, const std::string& name) {
        return Json{{"user_id", id}, {"username", name}, {"avatar", "http://127.0.0.1:9/p" + std::to_string(id) + ".png"}};
    }
};

TEST_F(PlayChainPopupTest, TheButtonsFollowTheKindOfPlayer) {
    // playShown also decides two other checks: where PLAY is hidden, the in-chain block must show
    // and one partner request must have gone out. In that row playEnabled stays true, so a hidden
    // button is not a disabled one.
    const struct {
        const char* name;
        Json record;
        bool playShown, playEnabled, askEnabled;
    } cases[] = {
        {"an online friend", Json::object(), true, true, true},
        {"an offline friend", Json{{"is_online", false}}, true, false, true},
        {"a stranger", Json{{"is_friend", false}}, true, true, false},
        {"a player in a chain", Json{{"in_chain", true}}, false, true, true},
    };
    // Ids run from 101 to 104, a new one per case, so the request count for an id belongs to that
    // case alone.
    int id = 100;
    for (const auto& c : cases) {
        const auto popup = open(person(++id, c.name, c.record));
        ASSERT_TRUE(popup) << c.name;

        EXPECT_EQ(popup->playButton()->visible(), c.playShown) << c.name;
        EXPECT_EQ(popup->playButton()->isEnabled(), c.playEnabled) << c.name;
        EXPECT_EQ(popup->askButton()->isEnabled(), c.askEnabled) << c.name;
        EXPECT_TRUE(popup->sendButton()->isEnabled()) << c.name;
        EXPECT_EQ(popup->sendButton()->label(), "SEND 50 SILVER COINS");
        // A block that does not exist counts as hidden, which lets one comparison cover both kinds
        // of popup.
        EXPECT_EQ(popup->inChainBlock() && popup->inChainBlock()->visible(), !c.playShown) << c.name;
        EXPECT_EQ(requestsTo("opponents/" + std::to_string(id)).size(), c.playShown ? 0u : 1u) << c.name;
        ASSERT_TRUE(popup->playerBlock());
        EXPECT_FALSE(popup->playerBlock()->touchable());
        popup->closeClick();
    }
}

TEST_F(PlayChainPopupTest, APlayerInAChainShowsHisOwnPartnerOnceTheAnswerComes) {
    // Four popups stay open together, so an answer delivered to the wrong one would show up as a
    // wrong name.
    const auto first = open(person(201, "Ann", {{"in_chain", true}}));
    const auto second = open(person(202, "Bob", {{"in_chain", true}}));
    const auto third = open(person(203, "Cid", {{"in_chain", true}}));
    const auto fourth = open(person(204, "Dee", {{"in_chain", true}}));
    // The command route sends one request at a time: each answer lets the next request go.
    const auto asked = [&](int id) {
        const auto sent = requestsTo("opponents/" + std::to_string(id));
        EXPECT_EQ(sent.size(), 1u) << id;
        // The result is the request's index in the fake server. The 0 only avoids front() on an
        // empty vector, as the EXPECT above has failed by then.
        return sent.empty() ? std::size_t(0) : sent.front();
    };
    // The title is there before any answer; only the name and the picture wait for the server.
    for (const auto& p : {first, second, third})
        EXPECT_EQ(p->inChainBlock()->title()->text(), "In chain with ");
    EXPECT_EQ(queryValue(fake->request(asked(201)), "id"), "201");

    // Order matters here: the request for 202 can be found only after 201 is answered, and 203 and
    // 204 follow in the same way.
    answerOpponents(asked(201), userOf(301, "Ann's partner"));
    answerOpponents(asked(202), userOf(302, "Bob's partner"));
    EXPECT_EQ(first->inChainBlock()->nameField()->text(), "Ann's partner");
    EXPECT_EQ(second->inChainBlock()->nameField()->text(), "Bob's partner");
    ASSERT_TRUE(first->inChainBlock()->avatar());

    // An answer without a player: the title only.
    answerOpponents(asked(203), nullptr);
    EXPECT_EQ(third->inChainBlock()->nameField()->text(), "");
    EXPECT_FALSE(third->inChainBlock()->avatar());

    // An answer after its popup closed changes nothing and reaches nothing.
    fourth->closeClick();
    // Closing does not withdraw the request: asked(204) still finds exactly one, and its answer
    // arrives for a disposed popup.
    answerOpponents(asked(204), userOf(304, "Late"));
    EXPECT_TRUE(fourth->isDisposed());
    EXPECT_EQ(first->inChainBlock()->nameField()->text(), "Ann's partner");
}

TEST_F(PlayChainPopupTest, PlayEndsThePlayersOwnChainThenAsksASecondLater) {
    // All four entries are expected from one take(), a second after the tap, whatever chain the
    // player had before.
    const Strings request = {"app main_people playinchain", "app chain request", "live chain_request",
                             "store chain_create"};
    const struct {
        const char* name;
        int ownChain;  // -1 none, else its status
        Strings atTap;
    } cases[] = {
        {"no chain", -1, {}},
        {"a waiting request", ChainVO::STATUS_WAITING,
         {"app main_people cancel_chain_request", "live close_chain_request", "store chain_request_wait_fail"}},
        {"a playing chain", ChainVO::STATUS_PLAYING,
         {"app main_people cancel_chain_request", "live close_chain", "store chain_close"}},
        {"a frozen chain", ChainVO::STATUS_FREEZE,
         {"app main_people cancel_chain_request", "live close_chain", "store chain_close"}},
    };
    for (const auto& c : cases) {
        const auto old = person(500, "Old partner");
        // The setup steps build on each other and rely on the order of the status values, with -1
        // below them all. A waiting chain takes the first two calls, a playing one adds
        // resumeChain(), a frozen one adds freezeChain() as well.
        if (c.ownChain >= 0) {
            chains().startWaitRequest(old);
            chains().startChain(old);
            if (c.ownChain >= ChainVO::STATUS_PLAYING) chains().resumeChain();
            if (c.ownChain == ChainVO::STATUS_FREEZE) chains().freezeChain();
        }
        const auto invitee = person(501, "Invitee");
        const auto popup = open(invitee);
        take();
        tapOn(*popup->playButton());
        // The old chain is ended at the tap itself, not when the second is over. A waiting request
        // and a started chain are closed under different names.
        EXPECT_EQ(take(), c.atTap) << c.name;
        EXPECT_FALSE(popup->playButton()->isEnabled()) << c.name;
        // 999 ms and then 1 ms pin the delay to exactly 1000: nothing may leave early, and the
        // popup stays open with PLAY disabled meanwhile.
        rt.advance(999);
        EXPECT_EQ(take(), Strings{}) << c.name;
        EXPECT_FALSE(popup->isDisposed()) << c.name;
        rt.advance(1);
        EXPECT_EQ(take(), request) << c.name;
        EXPECT_EQ(lastLive("chain_request"),
                  (Json{{"to_user_id", 501}, {"callback", "chan_request_response_test"}})) << c.name;
        if (c.ownChain == ChainVO::STATUS_WAITING) {
            // The cancelled request names the old partner, 500, while the new one above names the
            // invitee, 501.
            EXPECT_EQ(lastLive("close_chain_request"), (Json{{"user_id", 500}})) << c.name;
        }
        ASSERT_TRUE(chain()) << c.name;
        EXPECT_EQ(chain()->opponent(), invitee);
        EXPECT_EQ(chain()->status(), ChainVO::STATUS_WAITING);
        EXPECT_EQ(chains().waitTime(), 60);
        EXPECT_TRUE(popup->isDisposed()) << c.name;
        // Ending the old chain must leave no other popup on the layer either.
        EXPECT_TRUE(layer()->popubs().empty()) << c.name;
        // The next case needs a player without a chain, so the new request is withdrawn and its
        // entries are dropped.
        chains().cancelChainRequest();
        take();
    }
}

TEST_F(PlayChainPopupTest, OneTapMakesOneRequestAndThePendingRequestBelongsToThePopup) {
    // A second tap during the wait adds nothing.
    auto popup = open(person(601, "Twice"));
    tapOn(*popup->playButton());
    // The first tap disabled the button, so the handler is called directly to show that it refuses
    // a second run by itself.
    popup->playClick();
    rt.advance(1000);
    take();
    int requests = 0;
    for (const auto& [name, payload] : liveServer.events()) requests += name == "chain_request";
    EXPECT_EQ(requests, 1);
    // 60000 ms is the whole 60 second wait for an answer. It must run out once, and must not start
    // another request.
    rt.advance(60000);
    const auto timedOut = take();
    EXPECT_EQ(std::count(timedOut.begin(), timedOut.end(), "store chain_request_wait_fail"), 1);
    EXPECT_EQ(std::count(timedOut.begin(), timedOut.end(), "live chain_request"), 0) << "nothing follows";

    // Closed during the wait: nothing is sent, and a chain the tap ended stays ended.
    const auto old = person(602, "Old");
    chains().startWaitRequest(old);
    chains().startChain(old);
    chains().resumeChain();
    popup = open(person(603, "Dropped"));
    tapOn(*popup->playButton());
    popup->closeClick();
    take();
    // 5000 ms is well past the one second delay, so a request still pending after the close would
    // have shown.
    rt.advance(5000);
    EXPECT_EQ(take(), Strings{});
    EXPECT_FALSE(chain());

    // A chain made during the wait (an invitation accepted) stays; no request goes out.
    popup = open(person(604, "Late"));
    tapOn(*popup->playButton());
    const auto inviter = person(605, "Inviter");
    // No startWaitRequest() comes first, because here the other player did the inviting. When the
    // pending second ends, the popup finds this chain and closes without touching it.
    chains().startChain(inviter);
    chains().resumeChain();
    take();
    rt.advance(1000);
    EXPECT_EQ(take(), Strings{});
    EXPECT_TRUE(popup->isDisposed());
    ASSERT_TRUE(chain());
    EXPECT_EQ(chain()->opponent(), inviter);
    EXPECT_EQ(chains().waitTime(), 0) << "no answer timer runs";
}

TEST_F(PlayChainPopupTest, AskSendsTheRequestAndTheSocialRequestOnlyForAnOfflinePlayer) {
    for (const bool online : {true, false}) {
        // The social requests add up over both rounds, so each round compares with its own
        // starting count.
        const std::size_t dialogs = app.socialSdk().gameRequests().size();
        const auto popup = open(person(online ? 701 : 702, "Asked", {{"is_online", online}}));
        take();
        tapOn(*popup->askButton());
        EXPECT_EQ(take(), Strings{"app main_people asksilver"});
        const auto asks = requestsTo("silvers/request");
        ASSERT_FALSE(asks.empty());
        // back() picks the newest request, which is this round's even if the earlier one is still
        // listed.
        const auto& sent = fake->request(asks.back());
        EXPECT_EQ(queryValue(sent, "to_user_id"), online ? "701" : "702");
        EXPECT_EQ(queryValue(sent, "silver"), "50");
        EXPECT_EQ(app.socialSdk().gameRequests().size() - dialogs, online ? 0u : 1u) << online;
        EXPECT_TRUE(popup->isDisposed());
        fake->failAll();  // the answer is not read
        rt.runPosted();
    }
}

TEST_F(PlayChainPopupTest, SendLeavesThePopupOpen) {
    const auto popup = open(person(801, "Gift"));
    take();
    tapOn(*popup->sendButton());
    EXPECT_EQ(take(), Strings{"app main_people sendsilver"});
    // Sending differs from asking here: asking disposes the popup.
    EXPECT_FALSE(popup->isDisposed());
}

}  // namespace
}  // namespace zelvo::test
