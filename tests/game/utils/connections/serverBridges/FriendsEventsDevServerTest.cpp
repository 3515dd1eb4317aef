// The client in this process against the stand-in server on 127.0.0.1: the login's friends and
// strangers answers fill the player storage (with the social network's invitable friends), and a
// guest's spin posts its analytics events to the Graph stand-in, none of it carrying a token.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/gameViews/SpinWindows.h"
#include "game/support/GameDevServerFixture.h"
#include "gameViews/GameModel.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {
namespace {

using Json = platform::json::Json;
using Players = PlayerStorage::PlayerList;

class FriendsEventsDevServerTest : public test::GameDevServerFixture {
protected:
    void SetUp() override {
        GameDevServerFixture::SetUp();
        clearOthers();
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        DebugTrace::sink([this](const std::string& line) { written.push_back(line); });
        ExternalTrace::page([this](const std::string&, const std::string& text) { written.push_back(text); });
        auto& storage = *GameStorage::getInstance().playerStorage();
        for (const char* type : {PlayerStorage::FRIENDS_ADDED, PlayerStorage::STRANGER_ADDED})
            listeners_.emplace_back(type, storage.addEventListener(type, [this](platform::core::Event& e) {
                announced.emplace_back(e.type(), std::any_cast<Players>(e.data()));
            }));
    }
    void TearDown() override {
        auto& storage = *GameStorage::getInstance().playerStorage();
        for (const auto& [type, id] : listeners_) storage.removeEventListener(type, id);
        DebugTrace::sink({});
        ExternalTrace::page({});
        GameDevServerFixture::TearDown();
        clearOthers();
        // As before any spin.
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::storm(false);
        MainServerVars::barrelRotation(std::nan(""));
    }
    static void clearOthers() {
        auto& storage = *GameStorage::getInstance().playerStorage();
        const auto everyone = storage.getList();
        for (const auto& p : everyone) storage.remove(p);
    }
    int heard(const std::string& type) const {
        return static_cast<int>(std::count_if(announced.begin(), announced.end(),
                                              [&](const auto& a) { return a.first == type; }));
    }
    // Nothing the client wrote to its traces or sent the server as a log holds that secret.
    void expectNotWritten(const std::string& secret, const char* what) {
        ASSERT_FALSE(secret.empty());
        for (const auto& line : written) EXPECT_EQ(line.find(secret), std::string::npos) << what;
        const std::string logs = platform::json::stringify(server.control("GET", "game/logs"));
        EXPECT_EQ(logs.find(secret), std::string::npos) << what << " in a log";
    }

    std::vector<std::string> written;
    std::vector<std::pair<std::string, Players>> announced;

private:
    std::vector<std::pair<std::string, platform::core::ListenerId>> listeners_;
};

TEST_F(FriendsEventsDevServerTest, TheLoginsFriendsAnswerAddsTheFriendsAndFifteenInvitableFriends) {
    // The stand-in's default social-network user plays on this device, with five friends of whom
    // two are online (a third is marked with the number 1, which is no Boolean).
    constexpr const char* kDevice = "friends-device-1";
    const Json account = server.control("POST", "game/device-account",
                                        Json{{"device_id", kDevice}, {"fb_token", "stand-in-social-token"}});
    const int me = account["id"].get<int>();
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001, 5002, 5003, 5004, 5005}}});
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}, {"in_chain", 1}});
    server.control("POST", "game/presence", Json{{"user_id", 5002}, {"is_online", true}});
    server.control("POST", "game/presence", Json{{"user_id", 5003}, {"is_online", 1}});
    // Strangers are the players online: 25 of the generated ones who are no friends.
    for (int id = 5006; id <= 5030; ++id) server.control("POST", "game/presence", Json{{"user_id", id}, {"is_online", true}});
    bool loggedIn = false;
    app.socialSdk().login("public_profile", [&](auto outcome) {
        loggedIn = outcome == platform::device::SocialSdk::LoginOutcome::LoggedIn;
    });
    ASSERT_TRUE(rt.waitFor([&] { return loggedIn; }, 5000));
    app.facebook()->access_token(app.socialSdk().accessToken());
    MainServerVars::scores().places()->by_friends_list(0);
    const bool alone = ::testing::UnitTest::GetInstance()->test_to_run_count() == 1;

    ASSERT_TRUE(login(kDevice).is_object());
    ASSERT_TRUE(rt.waitFor([&] { return heard(PlayerStorage::FRIENDS_ADDED) && heard(PlayerStorage::STRANGER_ADDED); },
                           10000));
    rt.waitFor([] { return false; }, 200);  // nothing more comes

    // One invitable-friends request, for 15.
    const Json asked = server.requests("/graph/me/invitable_friends");
    ASSERT_EQ(asked.size(), 1u);
    std::string limit;
    for (const auto& pair : asked[0]["query"])
        if (pair[0] == "limit") limit = pair[1].get<std::string>();
    EXPECT_EQ(limit, "15");

    ASSERT_EQ(heard(PlayerStorage::FRIENDS_ADDED), 1);
    const Players& friends = std::find_if(announced.begin(), announced.end(), [](const auto& a) {
                                 return a.first == PlayerStorage::FRIENDS_ADDED;
                             })->second;
    ASSERT_EQ(friends.size(), 20u);
    const auto& storage = *GameStorage::getInstance().playerStorage();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(friends[i]->id(), static_cast<int>(5001 + i));
        EXPECT_TRUE(friends[i]->inGame());
        EXPECT_TRUE(friends[i]->isFriend());
        // The number 1 reads as online on the player, though it counted as offline above.
        EXPECT_EQ(friends[i]->isOnline(), i < 3) << i;
    }
    EXPECT_TRUE(friends[0]->inChain());
    const std::int32_t first = friends[5]->id();
    if (alone) {
        EXPECT_EQ(first, -1) << "the first invitable friends of the run";
    }
    for (std::size_t i = 5; i < 20; ++i) {
        EXPECT_EQ(friends[i]->id(), first - static_cast<int>(i - 5));
        EXPECT_FALSE(friends[i]->inGame());
        EXPECT_EQ(friends[i]->facebook_id(), "invite-token-" + std::to_string(i - 4));
        EXPECT_EQ(storage.getPlayerById(friends[i]->id()), friends[i]);
    }
    // In the storage, the friends are followed by the invitable friends.
    Players inStorage;
    for (const auto& p : storage.getList())
        if (p->isFriend()) inStorage.push_back(p);
    EXPECT_EQ(inStorage, friends);
    // The five friends all have more points than the new player.
    EXPECT_EQ(MainServerVars::scores().places()->by_friends_list(), 6);

    // The strangers' first page: 20 of the 25 generated players online who are no friends.
    ASSERT_EQ(heard(PlayerStorage::STRANGER_ADDED), 1);
    for (const auto& [type, players] : announced)
        if (type == PlayerStorage::STRANGER_ADDED) {
            EXPECT_EQ(players.size(), 20u);
            for (const auto& p : players) EXPECT_FALSE(p->isFriend());
        }

    expectNotWritten("stand-in-social-token", "the social-network token");
    expectNotWritten(MainServerVars::user().authKey(), "the API token");
}

TEST_F(FriendsEventsDevServerTest, AGuestsSpinPostsItsEventsWithAnEmptyToken) {
    server.control("POST", "game/bonus", Json{{"kind", nullptr}});  // a login without a start bonus
    screen->preInit();
    screen->initClass(&director.stage());
    const Json user = login("events-guest-1");
    ASSERT_TRUE(user.is_object());
    ASSERT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000));
    const std::size_t before = server.requests("/graph/stand-in-app/activities").size();

    // A window that wins nothing and opens no window.
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}}},
                        {"times", 1}});
    const auto model = screen->model();
    screen->startRotation(1);  // as the red button starts it
    ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, 10000)) << "the answer";
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        test::pressThroughSpinWindows(*screen, director.stage());
        rt.advance(10);
    }
    ASSERT_FALSE(model->isBarrelLocked()) << "the spin did not end";

    Json posts;
    ASSERT_TRUE(rt.waitFor(
        [&] {
            posts = server.requests("/graph/stand-in-app/activities");
            return posts.size() >= before + 3;
        },
        10000));
    std::vector<Json> records;
    for (std::size_t i = before; i < posts.size(); ++i) {
        std::string token = "(none)";
        std::string events;
        for (const auto& pair : posts[i]["form"]) {
            if (pair[0] == "access_token") token = pair[1].get<std::string>();
            if (pair[0] == "custom_events") events = pair[1].get<std::string>();
        }
        EXPECT_EQ(token, "") << "a guest posts with an empty token";
        const auto list = platform::json::parse(events);
        ASSERT_TRUE(list && list->is_array() && list->size() == 1) << events;
        records.push_back((*list)[0]);
    }
    ASSERT_EQ(records.size(), 3u) << platform::json::stringify(Json(records));
    // Each post travels on its own: the two after the answer may land in either order.
    std::sort(records.begin() + 1, records.end(),
              [](const Json& a, const Json& b) { return a["_eventName"] > b["_eventName"]; });
    EXPECT_EQ(records[0]["_eventName"], "main_spin_red");
    EXPECT_EQ(records[0]["useHotKey"], 0);
    EXPECT_EQ(records[1]["_eventName"], "zelvo");
    EXPECT_EQ(records[1]["action"], "collected");
    EXPECT_EQ(records[2]["_eventName"], "silver");
    EXPECT_EQ(records[2]["action"], "collected");
    for (const auto& record : records) EXPECT_EQ(record["_appVersion"], "1") << "the launch parameters' build";

    expectNotWritten(MainServerVars::user().authKey(), "the API token");
}

}  // namespace
}  // namespace zelvo
