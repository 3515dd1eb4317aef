// The co-play chain against the stand-in server on 127.0.0.1: the client (in this process, on the
// virtual clock, with the whole game screen) and a peer, a second guest whose live connection the
// test makes with the platform's socket.io client and answers "init_id" for. The stand-in relays
// the chain's events between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SpinWindows.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "platform/display/Director.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SocketIoClient.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "support/DevServer.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SocketBriges/Response/InviteToChainResponse.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;

// The friends panel, writing down whom the chain invitations are for.
struct InvitationsPanel : StageFreandsController {
    std::vector<std::shared_ptr<IPlayer>> wanted;
    void userWantChain(const std::shared_ptr<IPlayer>& player) override { wanted.push_back(player); }
};
struct ChainGameScreen : GameMain {
    std::shared_ptr<InvitationsPanel> panel = std::make_shared<InvitationsPanel>();
    ChainGameScreen() { stageFreands_ = panel; }
};

class ChainDevServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    void SetUp() override {
        server.reset();
        server.control("POST", "live/reset");
        // The client's heartbeat time-out, on the virtual clock, must outlast the minutes it moves.
        server.control("POST", "live/heartbeat", Json{{"interval", 1}, {"timeout", 600}});
        previousTransport_ = HttpTransport::install(nullptr);
        ReadFlashVars::builtInServerPath(server.url("/"));
        SoketConnect::socket(nullptr);
        app.platform("android");
        app.initGameClasses();
        screen->preInit();
        screen->initClass(&director.stage());
        chains().closeChain(nullptr, true);
        for (const char* type : {ChainStorage::CHAIN_CREATE, ChainStorage::CHAIN_RESUME, ChainStorage::CHAIN_CLOSE,
                                 ChainStorage::CHAIN_REJECT, ChainStorage::CHAIN_REQUEST_WAIT_FAIL})
            listeners_.push_back(chains().addEventListener(type, [this](platform::core::Event& e) { heard.push_back(e.type()); }));
    }
    void TearDown() override {
        for (auto id : listeners_) chains().removeEventListener(id);
        chains().closeChain(nullptr, true);
        if (peer) peer->dispose();
        screen->dispose();
        SoketConnect::socket(nullptr);
        rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs);
        HttpTransport::install(previousTransport_);
        saved_.restore();
        server.control("POST", "live/reset");
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::storm(false);
        MainServerVars::barrelRotation(std::nan(""));
    }

    static ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }
    static std::shared_ptr<IChain> chain() { return chains().getChainWithOpponent(); }
    const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }

    std::optional<Json> ask(const RequestPreset& preset, const Json& params = Json::object()) {
        std::optional<Json> answer;
        bool failed = false;
        auto request = ServerFactory::getInstance().createByPreset(preset);
        for (const auto& [key, value] : params.items()) request->addParam(key, value);
        request->setOnSuccess([&](const ResponseEnvelope& envelope) { answer = envelope.record(); })
            .setOnFail([&](const Json&) { failed = true; })
            .start();
        EXPECT_TRUE(rt.waitFor([&] { return answer || failed; }, testsupport::kEventDeadlineMs));
        return answer;
    }
    Json loginAnswer(const std::string& device) {
        const auto answer = ask(PresetEnums::USER_LOGIN, {{"platform", "android"},
                                                          {"about_device", "{}"},
                                                          {"device_id", device},
                                                          {"push_token", device}});
        EXPECT_TRUE(answer);
        return answer ? (*answer)["data"] : Json();
    }

    // The peer logs in first (so the client's own login is the last one its routes saw), then
    // the client, whose live channel connects; then the peer's live connection, identified.
    void bothOnline() {
        ReadFlashVars reader;
        const auto environment = ask(PresetEnums::GET_ENV);
        ASSERT_TRUE(environment);
        reader.parse((*environment)["data"]);
        const Json peerLogin = loginAnswer("chain-peer-device");
        peerId = peerLogin["user"]["user_id"].get<int>();
        const Json mine = loginAnswer("chain-client-device");
        reader.parse(mine["flash_vars"]);
        ResponseUsers().parseResponse(mine["user"]);
        ASSERT_TRUE(current());
        myId = current()->id();

        peer = std::make_shared<platform::net::SocketIoClient>("127.0.0.1:" + std::to_string(server.port()));
        peer->addEventListener("init_id", [this](platform::core::Event&) {
            peer->emit("user_info", Json(platform::json::stringify(Json{{"user_id", peerId}, {"platform", "android"}})));
        });
        for (const char* name : {"invite_to_chain_request", "chain_response", "chain_zelvo_point", "chain_fail_waiting",
                                 "close_chain", "resume_chain", "close_chain_request"})
            peer->addEventListener(name, [this, name](platform::core::Event& e) {
                const Json* args = e.dataAs<Json>();
                peerGot.push_back({name, args && args->is_array() && !args->empty() ? args->front() : Json()});
            });
        peer->connect();
        ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 2; },
                               testsupport::kEventDeadlineMs))
            << "both live clients identified";
    }

    // What the peer sends, as JSON text like the client does.
    void peerSends(const std::string& name, const Json& payload) {
        ASSERT_TRUE(peer->emit(name, Json(platform::json::stringify(payload))));
    }
    // Waits (without moving the clock) until the peer got an event of that name; its payload.
    std::optional<Json> peerReceives(const std::string& name) {
        std::optional<Json> got;
        rt.waitFor([&] {
            for (auto it = peerGot.begin(); it != peerGot.end(); ++it)
                if (it->first == name) {
                    got = it->second;
                    peerGot.erase(it);
                    return true;
                }
            return false;
        }, testsupport::kEventDeadlineMs);
        return got;
    }
    bool waitHeard(const std::string& type) {
        return rt.waitFor([&] { return std::find(heard.begin(), heard.end(), type) != heard.end(); },
                          testsupport::kEventDeadlineMs);
    }
    std::shared_ptr<IPlayer> peerPlayer() {
        auto held = GameStorage::getInstance().playerStorage()->getPlayerById(peerId);
        if (held) return held;
        return GameStorage::getInstance().playerStorage()->add(
            Json{{"id", peerId}, {"username", "Peer"}, {"in_game", true}, {"is_friend", true}, {"is_online", true}});
    }
    // The client invites the peer, as the inviter's popup does.
    void invitePeer() {
        const auto who = peerPlayer();
        chains().startWaitRequest(who);
        chains().startChain(who);
    }
    void playChain() {
        invitePeer();
        ASSERT_TRUE(peerReceives("invite_to_chain_request"));
        peerSends("invite_to_chain_response", {{"status", 1}});
        ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_RESUME));
        ASSERT_TRUE(chain());
        ASSERT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    }
    bool errorWindowOpen() {
        const auto popups = screen->popupWindows();
        return popups && popups->checkExist(PopupWindowsController::ERROR_POPUP) != nullptr;
    }
    // Runs the clock in small steps while the flights land, until the points reach `zelvo`.
    bool landUntil(std::int32_t zelvo, std::int64_t limitMs) {
        for (std::int64_t t = 0; t < limitMs; t += 10) {
            rt.advance(10);
            rt.runPosted();
            if (current()->resources()->zelvo() == zelvo) return true;
        }
        return false;
    }

    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    platform::net::HttpClient http{rt};
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    // The social-network SDK's Graph requests (the analytics events) go to the stand-in.
    static ZelvoSettings settingsFor(DevServer& devServer) {
        ZelvoSettings settings;
        settings.devices = Json{{"social", {{"graphBase", devServer.url("/graph/")}}}};
        return settings;
    }
    Zelvo app{director, settingsFor(server)};
    std::shared_ptr<ChainGameScreen> screen = std::make_shared<ChainGameScreen>();
    std::shared_ptr<platform::net::SocketIoClient> peer;
    std::vector<std::pair<std::string, Json>> peerGot;
    std::vector<std::string> heard;
    std::int32_t peerId = 0;
    std::int32_t myId = 0;

private:
    std::vector<platform::core::ListenerId> listeners_;
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
};

TEST_F(ChainDevServerTest, TheClientInvitesThePeerWhoAcceptsAndTheChainPlaysBothWays) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    invitePeer();
    const auto invitation = peerReceives("invite_to_chain_request");
    ASSERT_TRUE(invitation);
    EXPECT_EQ((*invitation)["user_id"], myId);
    peerSends("invite_to_chain_response", {{"status", 1}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_RESUME));
    ASSERT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);

    // A spin names the partner, and the partner hears of its points.
    const auto model = screen->model();
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}}, {"thirdLine", {8, 9, 2, 3, 4}}}},
                        {"times", 1}});
    screen->startRotation(1);
    ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs));
    const Json spins = server.requests("/vadar");
    ASSERT_FALSE(spins.empty());
    std::string partnerSent;
    for (const auto& pair : spins.back()["query"])
        if (pair[0] == "chain_user_id") partnerSent = pair[1].get<std::string>();
    EXPECT_EQ(partnerSent, std::to_string(peerId));
    const auto points = peerReceives("chain_zelvo_point");
    ASSERT_TRUE(points);
    EXPECT_EQ((*points)["zelvo"], 2);
    EXPECT_EQ((*points)["totalWinningZelvo"], 2);
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        test::pressThroughSpinWindows(*screen, director.stage());
    }
    ASSERT_FALSE(model->isBarrelLocked());
    EXPECT_EQ(chain()->spinZelvo(), 2);
    rt.advance(2000);

    // The peer's three points: the chain and the balance grow by 3 as they land.
    const std::int32_t before = current()->resources()->zelvo();
    peerSends("chain_zelvo_point", {{"zelvo", 3}});
    ASSERT_TRUE(rt.waitFor([&] { return chain()->giftZelvo() == 3; }, testsupport::kEventDeadlineMs));
    ASSERT_TRUE(landUntil(before + 3, 6000)) << current()->resources()->zelvo();
    rt.advance(1500);
    EXPECT_EQ(screen->userProfile()->zelvo()->zelvoValue(), before + 3);
    auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
        platform::render::savePng(shot, std::string(dir) + "/chain-points-landed.png");

    // The peer closes: the chain closes here and nothing goes back.
    heard.clear();
    peerSends("close_chain", Json::object());
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_CLOSE));
    EXPECT_FALSE(chain());
    rt.waitFor([] { return false; }, 200);
    const Json closes = server.control("GET", "live/events?name=close_chain");
    ASSERT_EQ(closes.size(), 1u) << "only the peer's own";
    EXPECT_FALSE(errorWindowOpen());
}

TEST_F(ChainDevServerTest, ThePeerRefusesOrSaysNothing) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    // A player with no live connection: the stand-in answers for him that he is offline.
    const auto absent = GameStorage::getInstance().playerStorage()->add(
        Json{{"id", 999999}, {"username", "Away"}, {"in_game", true}, {"is_friend", true}});
    chains().startWaitRequest(absent);
    chains().startChain(absent);
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_REJECT));
    EXPECT_FALSE(chain());
    heard.clear();

    invitePeer();
    ASSERT_TRUE(peerReceives("invite_to_chain_request"));
    peerSends("invite_to_chain_response", {{"status", 2}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_REJECT));
    EXPECT_FALSE(chain());

    // No answer for 60 s: the peer hears that the wait is over.
    invitePeer();
    ASSERT_TRUE(peerReceives("invite_to_chain_request"));
    for (int s = 0; s < 60; ++s) {
        rt.advance(1000);
        rt.runPosted();
    }
    ASSERT_TRUE(peerReceives("chain_fail_waiting"));
    EXPECT_FALSE(chain());
    EXPECT_FALSE(errorWindowOpen());
}

TEST_F(ChainDevServerTest, ThePeerInvitesAndResumes) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    // The peer invites: the client asks for his user-chain record and shows his invitation.
    peerSends("chain_request", {{"to_user_id", myId}});
    ASSERT_TRUE(rt.waitFor([&] { return !screen->panel->wanted.empty(); }, testsupport::kEventDeadlineMs));
    EXPECT_EQ(server.requests("/user-chains/" + std::to_string(peerId)).size(), 1u);
    ASSERT_EQ(screen->panel->wanted.size(), 1u);
    const auto inviter = screen->panel->wanted[0];
    EXPECT_EQ(inviter->id(), peerId);
    // The player accepts, as the invitation popup does.
    chains().startChain(inviter);
    chains().resumeChain();
    InviteToChainResponse(InviteToChainResponse::ACCEPT);
    const auto answer = peerReceives("chain_response");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["status"], 1);
    chains().closeChain();
    ASSERT_TRUE(peerReceives("close_chain"));

    // The peer comes back to a chain this client no longer has: it plays again with his points.
    peerSends("resume_chain", {{"user_id", myId}, {"zelvo", 40}, {"zelvo_gift", 25}});
    ASSERT_TRUE(rt.waitFor([&] { return chain() && chain()->status() == ChainVO::STATUS_PLAYING; },
                           testsupport::kEventDeadlineMs));
    EXPECT_EQ(chain()->opponent()->id(), peerId);
    EXPECT_EQ(chain()->spinZelvo(), 40);
    EXPECT_EQ(chain()->giftZelvo(), 25);
    EXPECT_FALSE(errorWindowOpen());
}

}  // namespace
}  // namespace zelvo
