// The inviter's side of the co-play chain against the stand-in server on 127.0.0.1: the client (in
// this process, on the virtual clock, with the whole game screen and its real friend popup layer
// and chain row) and the peer, a second guest made the client's friend, whose live connection the
// test makes and plays. The player popup is opened through the layer as a tap on the peer's row
// opens it; everything after that goes by taps on the popups and the chain row.
//
// With ZELVO_SCREEN_SHOTS set to a folder, the pictures of the player popup, each block, the
// in-chain popup with its totals and the chain row go there.

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/utils/connections/PeerDevServerFixture.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/StageFriendList/Chain/FreandChainController.h"
#include "gameViews/StageFriendList/Chain/FriendForWaiting.h"
#include "gameViews/StageFriendList/Chain/FriendForWaitingInChain.h"
#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/BaseButton.h"

namespace zelvo {
namespace {

using platform::json::Json;

class ChainPopupsDevServerTest : public test::PeerDevServerFixture {
protected:
    ChainPopupsDevServerTest() { realFriendPopups = true; }

    bool waitFor(const std::function<bool()>& done) { return rt.waitFor(done, testsupport::kEventDeadlineMs); }
    std::shared_ptr<FriendsPopupController> layer() const { return screen->friendsPopup(); }
    static std::shared_ptr<ChainController> row() { return ChainController::chain(); }
    void tapAt(double x, double y) {
        director.stage().pointerDown(x, y, 0, false);
        director.stage().pointerUp(x, y, 0, false);
        rt.runPosted();
    }
    void tapOn(const platform::display::DisplayObject& target, double x, double y) {
        const auto at = target.localToGlobal({x, y});
        tapAt(at.x, at.y);
    }
    void tapOn(const platform::display::DisplayObject& target) {
        const auto b = target.getBounds(&director.stage());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void shot(const std::string& name) {
        rt.advance(100);  // a few frames: the pictures are drawn
        const char* dir = std::getenv("ZELVO_SCREEN_SHOTS");
        if (!dir) return;
        auto picture = painter.captureStage(director.stage());
        platform::render::savePng(picture, std::string(dir) + "/" + name + ".png");
    }
    // The peer, the client's friend, as the client's store holds him.
    std::shared_ptr<IPlayer> peerAsFriend() {
        EXPECT_TRUE(waitFor([] { return HTTPConnect::connect().queued() == 0; }));
        auto& storage = *GameStorage::getInstance().playerStorage();
        auto held = storage.getPlayerById(peerId);
        if (!held)
            held = storage.add(Json{{"id", peerId}, {"username", "Peer Friend"}, {"in_game", true}, {"is_friend", true}});
        held->isFriend(true);
        return held;
    }
    // The player popup of the peer, opened where the peer's row would open it; PLAY tapped.
    std::shared_ptr<PlayChainPopupController> openAndPlay(const std::shared_ptr<IPlayer>& who, const char* picture) {
        auto popup = std::dynamic_pointer_cast<PlayChainPopupController>(layer()->createPopub(
            fFriendsPopup::PLAY_CHAIN, 620, 230, Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}}));
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        popup->userInfo(who);
        if (picture) shot(picture);
        tapOn(*popup->playButton());
        return popup;
    }
    // The payloads of the "chain_request" events the stand-in has from the client.
    std::vector<Json> chainRequests() {
        std::vector<Json> out;
        for (const auto& e : server.control("GET", "live/events?name=chain_request")) {
            const auto& args = e["args"];
            if (!args.is_array() || args.empty()) continue;
            out.push_back(args[0].is_string() ? Json::parse(args[0].get<std::string>()) : args[0]);
        }
        return out;
    }
};

TEST_F(ChainPopupsDevServerTest, TheInviterPlaysAChainFromThePlayerPopupToItsEnd) {
    logInBoth();
    ASSERT_FALSE(HasFatalFailure());
    server.control("POST", "game/friends", Json{{"user_id", myId}, {"friends", {peerId}}});
    const auto peerRow = peerAsFriend();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return peerRow->isOnline(); })) << "the peer shows online";
    ASSERT_TRUE(row());

    // 1. PLAY IN ZELVO CHAIN: about a second later the stand-in has the request; the waiting block
    // counts down from 0:60.
    const auto popup = openAndPlay(peerRow, "chain-player-popup");
    ASSERT_TRUE(popup);
    rt.waitFor([] { return false; }, 200);
    EXPECT_TRUE(chainRequests().empty()) << "nothing before the second";
    rt.advance(1000);
    const auto invitation = peerReceives("invite_to_chain_request");
    ASSERT_TRUE(invitation);
    EXPECT_EQ(chainRequests(), (std::vector<Json>{{{"to_user_id", peerId}, {"callback", "chan_request_response_test"}}}));
    EXPECT_EQ((*invitation)["user_id"], myId);
    EXPECT_TRUE(popup->isDisposed());
    const auto waiting = std::dynamic_pointer_cast<FriendForWaiting>(row()->block());
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->countdown()->field()->text(), "0:60");
    rt.advance(3000);
    EXPECT_EQ(waiting->countdown()->field()->text(), "0:58");
    shot("chain-block-waiting");

    // 2. The peer accepts: the playing block. A spin earns 5 chain points, the peer sends 4: the
    // in-chain popup shows both.
    peerSends("invite_to_chain_response", {{"status", 1}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_RESUME));
    ASSERT_TRUE(std::dynamic_pointer_cast<FreandChainController>(row()->block()));
    shot("chain-block-playing");
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}},
                                    {"thirdLine", {8, 9, 2, 3, 4}}, {"chainZelvo", 5}}},
                        {"times", 1}});
    const auto model = screen->model();
    screen->startRotation(1);
    ASSERT_TRUE(waitFor([&] { return model->existsServerResponse() != 0; }));
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        test::pressThroughSpinWindows(*screen, director.stage());
    }
    ASSERT_FALSE(model->isBarrelLocked());
    const auto sent = peerReceives("chain_zelvo_point");
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["zelvo"], 5);
    peerSends("chain_zelvo_point", {{"zelvo", 4}});
    ASSERT_TRUE(waitFor([&] { return chain() && chain()->giftZelvo() == 4; }));
    rt.advance(3000);  // the points' flight
    tapOn(*row()->block()->view(), 20, 25);
    ASSERT_EQ(layer()->popubs().size(), 1u);
    const auto inChain = std::dynamic_pointer_cast<InChain>(layer()->popubs().back());
    ASSERT_TRUE(inChain);
    EXPECT_EQ(inChain->spinTotal()->text(), "5");
    EXPECT_EQ(inChain->giftTotal()->text(), "4");
    shot("chain-in-chain-popup");
    inChain->closeClick();

    // 3. The peer drops: the partner-away block; he comes back within 20 s: the stand-in has the
    // client's "resume_chain" and the playing block returns.
    peer->dispose();
    ASSERT_TRUE(waitFor([&] { return chain() && chain()->status() == ChainVO::STATUS_FREEZE; }));
    const auto away = std::dynamic_pointer_cast<FriendForWaitingInChain>(row()->block());
    ASSERT_TRUE(away);
    rt.advance(5000);
    EXPECT_EQ(away->countdown()->field()->text(), "0:56");
    shot("chain-block-away");
    rt.advance(10000);
    rt.runPosted();
    peerGot.clear();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    const auto resumed = peerReceives("resume_chain");
    ASSERT_TRUE(resumed);
    EXPECT_EQ((*resumed)["user_id"], myId);
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<FreandChainController>(row()->block()) != nullptr; }));

    // 4. CANCEL CHAIN: the stand-in relays "close_chain" to the peer, the row empties.
    tapOn(*row()->block()->view(), 20, 25);
    const auto again = std::dynamic_pointer_cast<InChain>(layer()->popubs().back());
    ASSERT_TRUE(again);
    tapOn(*again->cancelButton());
    ASSERT_TRUE(peerReceives("close_chain"));
    EXPECT_FALSE(row()->block());
    EXPECT_FALSE(chain());
    EXPECT_TRUE(again->isDisposed());

    // 5. A new invitation, refused by the peer: the row empties.
    heard.clear();
    openAndPlay(peerRow, nullptr);
    rt.advance(1000);
    ASSERT_TRUE(peerReceives("invite_to_chain_request"));
    ASSERT_TRUE(std::dynamic_pointer_cast<FriendForWaiting>(row()->block()));
    peerSends("invite_to_chain_response", {{"status", 2}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_REJECT));
    EXPECT_FALSE(row()->block());
    EXPECT_FALSE(chain());
    EXPECT_FALSE(errorWindowOpen());
}

}  // namespace
}  // namespace zelvo
