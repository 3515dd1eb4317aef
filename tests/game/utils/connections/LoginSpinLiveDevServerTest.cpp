// The main road against the stand-in game server on 127.0.0.1, on the real clock: environment,
// guest login, the live channel and its greeting, ten spins whose answers land in the state with
// the balances the server holds, and a live connection the server drops and the client makes
// again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "platform/net/HttpClient.h"
#include "storage/GameStorage.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "platform/display/Director.h"
#include "utils/connections/serverBridges/ResponseVadar.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;
using testsupport::waitUntil;

class LoginSpinLiveDevServerTest : public ::testing::Test {
protected:
    // The server is reset first because all tests share it. The launch path has to point at it
    // before the first request goes out, and clearing the socket means that a channel found later
    // was made during the test itself.
    void SetUp() override {
        server.reset();
        server.control("POST", "live/reset");
        previousTransport_ = HttpTransport::install(nullptr);
        ReadFlashVars::builtInServerPath(server.url("/"));
        SoketConnect::socket(nullptr);
        screen->preInit();
        app.platform("android");
    }
    void TearDown() override {
        SoketConnect::socket(nullptr);  // before the runtime goes
        // Queued commands still need the runtime and the current transport to finish, so the queue
        // is drained before the previous transport goes back in.
        EXPECT_TRUE(waitUntil(rt, [] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs, "an empty command queue"));
        HttpTransport::install(previousTransport_);
        saved_.restore();
    }

    // Sends a preset request and waits for its answer; none when it failed.
    std::optional<Json> ask(const RequestPreset& preset, const Json& params = Json::object()) {
        // Either callback ends the wait below: success fills `answer`, failure only sets `failed`
        // and leaves `answer` empty.
        std::optional<Json> answer;
        bool failed = false;
        auto request = ServerFactory::getInstance().createByPreset(preset);
        for (const auto& [key, value] : params.items()) request->addParam(key, value);
        request->setOnSuccess([&](const ResponseEnvelope& envelope) { answer = envelope.record(); })
            .setOnFail([&](const Json&) { failed = true; })
            .start();
        // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns
        // a value. A timeout also yields an empty optional, so callers assert the result before
        // they dereference it.
        EXPECT_TRUE(waitUntil(rt, [&] { return answer || failed; }, testsupport::kEventDeadlineMs, "the answer"));
        return answer;
    }

    // Each of these three helpers makes a new request and returns its own copy, so a result kept
    // in a variable is a snapshot that later events do not change.
    Json liveEvents(const std::string& name) { return server.control("GET", "live/events?name=" + name); }
    Json identified() { return server.control("GET", "game/live")["clients"]; }
    Json heldByServer(std::int32_t id) { return server.control("GET", "game/players?id=" + std::to_string(id))["players"][0]; }
    const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }

    DevServer& server = DevServer::shared();
    // Declared ahead of the client, director and app, which are built on it: members are destroyed
    // in reverse order, so the runtime outlives them.
    Runtime rt{ClockKind::Real};
    platform::net::HttpClient http{rt};
    platform::display::Director director{rt, 1100, 724};
    Zelvo app{director};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();

private:
    // Constructed with the fixture, hence before `SetUp` changes the launch path, and restored as
    // the last step of `TearDown`.
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
};

TEST_F(LoginSpinLiveDevServerTest, GuestLogsInSpinsTenTimesAndComesBackAfterALostLiveConnection) {
    // Environment, then the guest login with its launch values, then the player record.
    ReadFlashVars reader;
    const auto environment = ask(PresetEnums::GET_ENV);
    ASSERT_TRUE(environment);
    reader.parse((*environment)["data"]);
    EXPECT_EQ(HTTPConnect::serverPath(), server.url("/"));
    EXPECT_EQ(SoketConnect::port(), server.port());

    const auto login = ask(PresetEnums::USER_LOGIN, {{"platform", "android"},
                                                     {"about_device", "{}"},
                                                     {"device_id", "e2e-device-1"},
                                                     {"push_token", "e2e-device-1"}});
    ASSERT_TRUE(login);
    // A reference into `login`, which stays alive to the end of the test.
    const Json& data = (*login)["data"];
    ASSERT_TRUE(data["user"].is_object());
    EXPECT_TRUE(data["user"]["facebook_id"].is_null()) << "a guest";
    reader.parse(data["flash_vars"]);
    ResponseUsers().parseResponse(data["user"]);

    ASSERT_TRUE(current());
    const std::int32_t id = current()->id();
    EXPECT_EQ(id, data["user"]["user_id"].get<int>());
    EXPECT_EQ(current()->resources()->silver(), data["user"]["silver"].get<int>());

    // The live channel connects and the client identifies itself when the server greets it.
    ASSERT_NE(SoketConnect::socket(), nullptr);
    // Polls the server's list, because only that shows that the client's identification has
    // arrived, not just that a connection was opened.
    ASSERT_TRUE(waitUntil(rt, [&] { return identified().size() == 1; }, testsupport::kEventDeadlineMs, "the client identified"));
    const Json first = identified()[0];
    EXPECT_EQ(first["user_id"], id);
    EXPECT_EQ(first["platform"], "android");
    EXPECT_TRUE(SoketConnect::socket()->connected());

    // Ten spins: each answer lands in the state before its callback, with the server's balances.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("spin " + std::to_string(i));
        // `i % 2` alternates the direction 0, 1, 0, 1, so ten spins use each value five times.
        const auto spin = ask(PresetEnums::SPIN_SLOT, {{"direction", i % 2}, {"chain_user_id", 0}});
        ASSERT_TRUE(spin);
        const Json& answer = (*spin)["data"];
        // No further wait is needed here: `ask` returns once the success callback has run, and the
        // state must already hold the answer by then.
        EXPECT_EQ(current()->resources()->silver(), answer["totalSilver"].get<int>());
        EXPECT_EQ(current()->resources()->zelvo(), answer["totalZelvo"].get<int>());
        EXPECT_EQ(current()->game()->free_spins(), answer["freeSpins"].get<int>());
        EXPECT_EQ(MainServerVars::user().freeSpins(), answer["freeSpins"].get<int>());
        EXPECT_EQ(MainServerVars::user().winningSilver(), answer["totalWinningSilver"].get<int>());
        EXPECT_EQ(MainServerVars::winningCombinations().size(), answer["winningCombinations"].size());
        // The expected window is built from the same answer, so this checks that the answer
        // reached the global state, not how `buildWindow` lays it out.
        EXPECT_EQ(MainServerVars::vadar(), *ResponseVadar::buildWindow(answer, "Spin"));
        EXPECT_EQ(MainServerVars::storm(), answer["isZelvoStorm"].get<bool>());
    }
    const Json held = heldByServer(id);
    EXPECT_EQ(current()->resources()->silver(), held["silver"].get<int>());
    EXPECT_EQ(current()->resources()->zelvo(), held["zelvo"].get<int>());
    EXPECT_EQ(current()->game()->free_spins(), held["free_spins"].get<int>());
    // The server's own count shows that no spin was lost or sent twice.
    EXPECT_EQ(held["spins"], 10);

    // Every spin sent its balance notice, which the server also passed back to this client.
    ASSERT_TRUE(waitUntil(rt, [&] { return liveEvents("zelvo_balance_change").size() == 10; }, testsupport::kEventDeadlineMs,
                          "ten balance notices"));
    // Index 9 is the last of the ten notices, so it must carry the balance left after the tenth
    // spin. Its first argument is JSON text inside JSON, hence the second parse.
    const auto notice = platform::json::parse(liveEvents("zelvo_balance_change")[9]["args"][0].get<std::string>());
    ASSERT_TRUE(notice);
    EXPECT_EQ((*notice)["zelvo"], held["zelvo"]);

    // The server drops the live connection; the client makes a new one and identifies again.
    server.control("POST", "live/drop", Json::object());
    // Both conditions are needed. One listed client is also what the server shows before the drop
    // takes effect, and a second `user_info` alone would not prove that the old entry is gone. The
    // count of 2 is one identification from the first connection plus one from the new one.
    ASSERT_TRUE(waitUntil(rt, [&] { return liveEvents("user_info").size() == 2 && identified().size() == 1; }, testsupport::kEventDeadlineMs,
                          "the client back and identified"));
    const Json again = identified()[0];
    EXPECT_EQ(again["user_id"], id);
    // The user stays the same but the session id must differ, which tells a new connection from
    // the old one still being listed.
    EXPECT_NE(again["sid"], first["sid"]);
    // Exactly one reconnect: the first connection plus its replacement makes 2, and a needless
    // extra attempt that connected would make it 3.
    EXPECT_EQ(server.control("GET", "live/clients")["connections"], 2);
    // The socket is looked up afresh on each poll, and the client's own flag is checked separately
    // from the server's list.
    EXPECT_TRUE(waitUntil(rt, [] { return SoketConnect::socket()->connected(); }, testsupport::kEventDeadlineMs, "connected again"));
}

}  // namespace
}  // namespace zelvo
