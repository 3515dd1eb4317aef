#pragma once
// The client (in this process, on the virtual clock, with the whole game screen) against the
// stand-in server on 127.0.0.1, with a peer: a second guest whose live connection the test makes
// with the platform's socket.io client and answers "init_id" for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "game/utils/connections/PeopleRecorders.h"
#include "utils/ExternalTrace.h"

namespace zelvo::test {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;

// The whole game screen, with a friends panel and popup layer that write down what they are asked.
struct PeerGameScreen : GameMain {
    std::shared_ptr<PeoplePanel> panel = std::make_shared<PeoplePanel>();
    std::shared_ptr<PeoplePopups> popups = std::make_shared<PeoplePopups>();
    PeerGameScreen() {
        stageFreands_ = panel;
        friendsPopup_ = popups;
    }
    // The screen makes its own friend popup layer instead of the recording one.
    void realFriendPopups() { friendsPopup_.reset(); }
};

class PeerDevServerFixture : public ::testing::Test {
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
        if (realFriendPopups) screen->realFriendPopups();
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
        ExternalTrace::page({});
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
        logInBoth();
        if (!HasFatalFailure()) peerConnects();
    }
    // The peer, then the guests of `others` (their ids in `otherIds`), then the client log in.
    void logInBoth(const std::vector<std::string>& others = {}) {
        ReadFlashVars reader;
        const auto environment = ask(PresetEnums::GET_ENV);
        ASSERT_TRUE(environment);
        reader.parse((*environment)["data"]);
        const Json peerLogin = loginAnswer("chain-peer-device");
        peerId = peerLogin["user"]["user_id"].get<int>();
        peerToken = peerLogin["flash_vars"]["auth_key"].get<std::string>();
        for (const auto& device : others) otherIds.push_back(loginAnswer(device)["user"]["user_id"].get<int>());
        const Json mine = loginAnswer("chain-client-device");
        reader.parse(mine["flash_vars"]);
        ResponseUsers().parseResponse(mine["user"]);
        ASSERT_TRUE(current());
        myId = current()->id();

    }
    // The peer's live connection, identified; it writes down the events of `peerHears`.
    void peerConnects() {
        // The client first: what the stand-in tells identified clients of the peer must reach it.
        ASSERT_TRUE(rt.waitFor([&] {
            const Json live = server.control("GET", "game/live");
            for (const auto& client : live["clients"])
                if (client["user_id"] == myId) return true;
            return false;
        }, testsupport::kEventDeadlineMs)) << "the client's live connection identified";
        peer = std::make_shared<platform::net::SocketIoClient>("127.0.0.1:" + std::to_string(server.port()));
        peer->addEventListener("init_id", [this](platform::core::Event&) {
            peer->emit("user_info", Json(platform::json::stringify(Json{{"user_id", peerId}, {"platform", "android"}})));
        });
        for (const std::string& name : peerHears)
            peer->addEventListener(name, [this, name](platform::core::Event& e) {
                const Json* args = e.dataAs<Json>();
                peerGot.push_back({name, args && args->is_array() && !args->empty() ? args->front() : Json()});
            });
        peer->connect();
        ASSERT_TRUE(rt.waitFor([&] { return server.control("GET", "game/live")["clients"].size() == 2u; },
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
    std::shared_ptr<PeerGameScreen> screen = std::make_shared<PeerGameScreen>();
    std::shared_ptr<platform::net::SocketIoClient> peer;
    std::vector<std::pair<std::string, Json>> peerGot;
    std::vector<std::string> heard;
    std::vector<std::string> peerHears{"invite_to_chain_request", "chain_response", "chain_zelvo_point",
                                       "chain_fail_waiting", "close_chain", "resume_chain", "close_chain_request"};
    std::int32_t peerId = 0;
    std::string peerToken;
    std::vector<std::int32_t> otherIds;
    std::int32_t myId = 0;
    // Set by a fixture before `SetUp`: the real friend popup layer.
    bool realFriendPopups = false;

private:
    std::vector<platform::core::ListenerId> listeners_;
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
};

}  // namespace zelvo::test
