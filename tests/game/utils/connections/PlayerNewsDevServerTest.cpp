// Players' live news against the stand-in server on 127.0.0.1, with the peer as a friend the
// client holds: his presence, his spin notices, a stranger's big win, the client's own amulet,
// the award of the good-points amulet, silver asked for and sent, and, with a chain between the
// two, a chat line and the chain's freeze, resume and close as the peer drops and comes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/SpinWindows.h"
#include "game/utils/connections/PeerDevServerFixture.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "storage/player/GameVO.h"
#include "storage/player/IGame.h"
#include "utils/connections/ServerRequest.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {
namespace {

using platform::json::Json;
using Lines = std::vector<std::string>;

struct RecordingChat : ChatsController {
    Lines lines;
    void cammingMassege(const std::string& text) override { lines.push_back(text); }
};

class PlayerNewsDevServerTest : public test::PeerDevServerFixture {
protected:
    // The peer as a friend of the client, offline until his live connection identifies itself.
    // The lists the login asks for come first, so that none replaces him afterwards.
    std::shared_ptr<IPlayer> peerAsFriend() {
        EXPECT_TRUE(waitFor([] { return HTTPConnect::connect().queued() == 0; }));
        auto& storage = *GameStorage::getInstance().playerStorage();
        auto held = storage.getPlayerById(peerId);
        if (!held)
            held = storage.add(Json{{"id", peerId}, {"username", "Peer"}, {"in_game", true}, {"is_friend", true}});
        held->isFriend(true);
        held->isOnline(false);
        return held;
    }
    // What the player's game counters announce from now on, as "type amount" lines.
    static std::shared_ptr<Lines> winsOf(const std::shared_ptr<IPlayer>& player) {
        auto out = std::make_shared<Lines>();
        for (const char* type : {GameVO::BIG_WIN, GameVO::ZELVO_REEL})
            player->game()->addEventListener(type, [out](platform::core::Event& e) {
                out->push_back(e.type() + " " + std::to_string(std::any_cast<std::int32_t>(e.data())));
            });
        return out;
    }
    // A GET of the stand-in's routes as the peer's client would send it; whether it was answered
    // (its body in `answer` when one is given).
    bool peerGets(const std::string& path, platform::net::Params query, std::string* answer = nullptr) {
        query.insert(query.begin(), {"access_token", peerToken});
        bool done = false;
        auto transfer = http.send(platform::net::HttpRequest::get(server.url(path), std::move(query)),
                                  {nullptr,
                                   [&](platform::net::HttpResponse r) {
                                       if (answer) *answer = r.body;
                                       done = true;
                                   },
                                   [&](const auto&) { done = true; }});
        return rt.waitFor([&] { return done; }, testsupport::kEventDeadlineMs);
    }
    int peerSilver() { return server.control("GET", "game/players?id=" + std::to_string(peerId))["players"][0]["silver"].get<int>(); }
    void emit(const std::string& name, const Json& payload) {
        server.control("POST", "live/emit", Json{{"name", name}, {"args", Json::array({payload})}});
    }
    bool waitFor(const std::function<bool()>& condition) { return rt.waitFor(condition, testsupport::kEventDeadlineMs); }
};

TEST_F(PlayerNewsDevServerTest, ThePeersNewsReachTheClientAndTheAwardOpensAtTheSpinsEnd) {
    logInBoth({"news-stranger-device"});
    ASSERT_FALSE(HasFatalFailure());
    const std::int32_t strangerId = otherIds.at(0);
    const auto friend_ = peerAsFriend();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return friend_->isOnline(); })) << "the peer shows online";

    // His spin notices: a big win, a bonus-wheel win of 8 and a new balance.
    const auto wins = winsOf(friend_);
    peerSends("big_win", {{"silver", 1200}});
    peerSends("zelvo_reel_win", {{"zelvo", {{"firstReal", 3}, {"secondReal", 5}, {"author", "x"}}}});
    peerSends("zelvo_balance_change", {{"zelvo", 777}, {"totalZelvo", 777}, {"add_zelvo", 5}});
    ASSERT_TRUE(waitFor([&] { return friend_->resources()->zelvo() == 777; }));
    EXPECT_EQ(*wins, (Lines{"big_win 1200", "zelvo_reel 8"}));

    // A big win of a player the client does not hold: looked up, then announced.
    std::shared_ptr<Lines> strangerWins;
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The strangers list of the login may have brought him: the client forgets him first.
    if (const auto held = storage.getPlayerById(strangerId)) storage.remove(held);
    const auto added = storage.addEventListener(PlayerStorage::STRANGER_ADDED, [&](platform::core::Event& e) {
        for (const auto& p : std::any_cast<PlayerStorage::PlayerList>(e.data()))
            if (p->id() == strangerId) strangerWins = winsOf(p);
    });
    emit("big_win", {{"user_id", strangerId}, {"silver", 900}});
    ASSERT_TRUE(waitFor([&] { return strangerWins && !strangerWins->empty(); }));
    storage.removeEventListener(added);
    EXPECT_EQ(*strangerWins, (Lines{"big_win 900"}));
    EXPECT_EQ(server.requests("/users/" + std::to_string(strangerId)).size(), 1u);
    // The lookup's pictures (his worn amulet's, his chakras') are addresses on the server.
    std::string lookup;
    ASSERT_TRUE(peerGets("/users/" + std::to_string(strangerId), {}, &lookup));
    const Json looked = Json::parse(lookup);
    ASSERT_TRUE(looked["data"]["user"]["amulet"].is_object()) << lookup;
    const std::string small = looked["data"]["user"]["amulet"]["small_image"].get<std::string>();
    EXPECT_EQ(small.rfind(server.url("/res/amulets/"), 0), 0u) << small;
    EXPECT_EQ(lookup.find("undefined"), std::string::npos) << lookup;

    // A regular amulet the player activates is worn once its "change_amulet" comes.
    ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, Json{{"id", 41}});
    ASSERT_TRUE(waitFor([&] { return current()->resources()->amulet() && current()->resources()->amulet()->id() == 41; }));

    // The peer asks for silver and sends some: the two popups, for him, the gift with its transaction.
    ASSERT_TRUE(peerGets("/silvers/request", {{"to_user_id", std::to_string(myId)}, {"silver", "50"}}));
    ASSERT_TRUE(peerGets("/silvers/send", {{"to_user_id", std::to_string(myId)}, {"silver", "50"}}));
    const auto& opened = screen->popups->opened;
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened[0].id, "sAskedYouForSilverController");
    EXPECT_EQ(opened[1].id, "sSentSilverYou");
    for (const auto& o : opened) EXPECT_EQ(o.popup->userInfo(), friend_) << o.id;
    const auto gift = std::dynamic_pointer_cast<SentSilverYouController>(opened[1].popup);
    ASSERT_TRUE(gift);
    EXPECT_GT(gift->transaction_id(), 0);

    // The award, pushed twice: one window, at the end of the next spin, held open for the picture.
    const Json award{{"id", 33}, {"type_amulet", 3}, {"name", "Good Zelvo"}, {"timer_seconds", 86400}};
    auto& queue = *GameStorage::getInstance().taskQueue();
    emit("good_zelvo_amulet", {{"amulet", award}});
    emit("good_zelvo_amulet", {{"amulet", award}});
    ASSERT_TRUE(waitFor([&] { return queue.getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION) != -1; }));
    rt.waitFor([] { return false; }, 200);  // the second push, dropped
    EXPECT_EQ(queue.length(), 1u);
    EXPECT_FALSE(test::openPopup<CongratulationsWindowController>(*screen)) << "nothing before a spin";
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}}, {"thirdLine", {8, 9, 2, 3, 4}}}},
                        {"times", 1}});
    const auto model = screen->model();
    screen->startRotation(1);
    std::shared_ptr<CongratulationsWindowController> window;
    for (int ms = 0; ms < 30000 && !window; ms += 10) {
        rt.advance(10);
        window = test::openPopup<CongratulationsWindowController>(*screen);
        if (!window) test::pressThroughSpinWindows(*screen, director.stage());
    }
    ASSERT_TRUE(window) << "the award opens at the spin's end";
    EXPECT_FALSE(model->isBarrelLocked());
    EXPECT_EQ(queue.length(), 0u);
    rt.advance(1000);
    auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
        platform::render::savePng(shot, std::string(dir) + "/amulet-award-after-spin.png");
    window->close();
    EXPECT_FALSE(errorWindowOpen());
}

TEST_F(PlayerNewsDevServerTest, SilverSentCostsTheSenderFiftyAndTheStandInSendsTheSameGiftAgainOnRequest) {
    logInBoth();
    ASSERT_FALSE(HasFatalFailure());
    const auto friend_ = peerAsFriend();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    const int before = peerSilver();
    const platform::net::Params send{{"to_user_id", std::to_string(myId)}, {"silver", "70"}};
    std::string answer;
    ASSERT_TRUE(peerGets("/silvers/send", send, &answer));
    EXPECT_EQ(Json::parse(answer), (Json{{"data", Json::object()}}));
    EXPECT_EQ(peerSilver(), before - 50) << "always 50, whatever was asked";
    const auto& opened = screen->popups->opened;
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }));
    const auto first = std::dynamic_pointer_cast<SentSilverYouController>(opened[0].popup);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userInfo(), friend_);

    // The same "take_silver" again, by the control request.
    const Json again = server.control("POST", "game/silver-again", Json{{"user_id", myId}});
    EXPECT_EQ(again["clients"], 1);
    EXPECT_EQ(again["payload"]["transaction_id"], first->transaction_id());
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }));
    const auto second = std::dynamic_pointer_cast<SentSilverYouController>(opened[1].popup);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->transaction_id(), first->transaction_id());

    // Too little silver: the error answer and nothing else.
    server.control("POST", "game/holdings", Json{{"user_id", peerId}, {"silver", 30}});
    ASSERT_TRUE(peerGets("/silvers/send", send, &answer));
    EXPECT_EQ(Json::parse(answer), (Json{{"error", 403}, {"message", "not enough silver"}}));
    rt.waitFor([] { return false; }, 200);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(peerSilver(), 30);
}

TEST_F(PlayerNewsDevServerTest, AChainWithThePeerFreezesWhenHeDropsAndPlaysWhenHeComesBack) {
    peerHears.push_back("message");
    logInBoth();
    ASSERT_FALSE(HasFatalFailure());
    const auto friend_ = peerAsFriend();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    playChain();
    ASSERT_FALSE(HasFatalFailure());
    const auto chat = std::make_shared<RecordingChat>();
    chat->initClass();

    // A chat line of the peer reaches the chat; the peer's points reach the chain.
    peerSends("message", {{"message", "hello from the peer"}});
    ASSERT_TRUE(waitFor([&] { return !chat->lines.empty(); }));
    EXPECT_EQ(chat->lines, (Lines{"hello from the peer"}));
    peerSends("chain_zelvo_point", {{"zelvo", 3}});
    ASSERT_TRUE(waitFor([&] { return chain()->giftZelvo() == 3; }));
    chain()->spinZelvo(7);

    // The peer drops: the chain freezes. He comes back within the minute: "resume_chain" goes out
    // with the totals from his side, and the chain plays again.
    peer->dispose();
    ASSERT_TRUE(waitFor([&] { return chain() && chain()->status() == ChainVO::STATUS_FREEZE; }));
    EXPECT_FALSE(friend_->isOnline());
    rt.advance(30000);
    rt.runPosted();
    ASSERT_TRUE(chain());
    peerGot.clear();
    peerConnects();
    ASSERT_FALSE(HasFatalFailure());
    const auto resumed = peerReceives("resume_chain");
    ASSERT_TRUE(resumed);
    EXPECT_EQ(*resumed, (Json{{"user_id", myId}, {"zelvo", 3}, {"zelvo_gift", 7}}));
    EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    EXPECT_TRUE(friend_->isOnline());

    // He drops again and the minute passes: the chain closes and says so.
    peer->dispose();
    ASSERT_TRUE(waitFor([&] { return chain() && chain()->status() == ChainVO::STATUS_FREEZE; }));
    for (int s = 0; s < 60; ++s) {
        rt.advance(1000);
        rt.runPosted();
    }
    EXPECT_FALSE(chain());
    ASSERT_TRUE(waitFor([&] { return server.control("GET", "live/events?name=close_chain").size() == 1; }))
        << "the client's close_chain";
    EXPECT_FALSE(errorWindowOpen());
}

}  // namespace
}  // namespace zelvo
