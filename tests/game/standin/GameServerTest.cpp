// The stand-in game server's game (devserver/lib/game) over real HTTP on 127.0.0.1: its answers
// have the shape the client reads, and it keeps every player's balances as it answered them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/fixtures/Fixtures.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/Vo.h"
#include "utils/connections/serverBridges/ResponseUserInfo.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using platform::net::HttpClient;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::Params;
using testsupport::DevServer;

// The bet the tests reckon with: a paid spin takes 10 silver, and a line win is a multiple of it,
// as 5 * kBet = 50 for three drums of symbol 2. The login answer reports the same number as the
// user's rate, and the login test compares the two.
constexpr int kBet = 10;

// Tests reach the server in two ways. call(), login() and spin() use the routes a client uses,
// while server.control() scripts what the server does next or reads what it holds. A control call
// the server refuses throws std::runtime_error, so a mistyped script ends the test instead of
// passing unnoticed.
class GameServerTest : public ::testing::Test {
protected:
    // The server outlives the test, so its state must be dropped here. Many tests log in as
    // "device-a" and count on a new player with a welcome bonus and no points; without the reset
    // they would meet the player an earlier test left behind.
    void SetUp() override { server.reset(); }

    // One request; the answer's status and its body as JSON.
    std::pair<int, Json> call(HttpRequest request) {
        // The callbacks write to these two locals by reference. They are declared before the
        // transfer so that they are destroyed after it.
        std::optional<HttpResponse> answer;
        bool failed = false;
        // An HTTP error status comes in as an answer, not as a failure: tests read 401 and 404
        // from the returned pair.
        auto transfer = http.send(std::move(request), {nullptr, [&](HttpResponse r) { answer = std::move(r); },
                                                       [&](const auto&) { failed = true; }});
        // A failed transfer also ends the wait, at once and without failing this check. It then
        // shows as status 0 with a null body, which a caller's status check catches.
        EXPECT_TRUE(testsupport::waitUntil(rt, [&] { return answer || failed; }, testsupport::kEventDeadlineMs, "the answer"));
        if (!answer) return {0, nullptr};
        // A body that does not parse fails the test here and prints its text, yet the real status
        // is still returned, so the caller's own checks run as well.
        auto body = platform::json::parse(answer->body);
        EXPECT_TRUE(body) << answer->body;
        return {answer->status, body ? *body : Json()};
    }

    // Logging in changes the player. The first login of a device creates him, and a login may
    // grant a bonus that is in the balance by the next one. To look at a balance without that
    // effect use player(). The HTTP status is dropped, since refusals are told by the body.
    Json login(const std::string& device, Params extra = {}) {
        Params form{{"platform", "android"}, {"about_device", "{}"}, {"device_id", device}, {"push_token", device}};
        // Extra fields are added behind the standard ones and do not replace them; the tests use
        // this for fb_token.
        for (auto& p : extra) form.push_back(p);
        return call(HttpRequest::post(server.url("/users/login"), form)).second;
    }

    // One spin with the bet the server holds for the player. Direction "1" is to the right and "0"
    // the other way, which decides the scatter colour that pays. A chain user of "0" means no
    // partner.
    std::pair<int, Json> spin(const std::string& token, const std::string& direction = "1",
                              const std::string& chainUser = "0") {
        return call(HttpRequest::get(server.url("/vadar"), {{"access_token", token},
                                                            {"cc", "0.25"},
                                                            {"direction", direction},
                                                            {"chain_user_id", chainUser}}));
    }

    // Scripts the coming spins of the game. The answer may be partial: the server works out what
    // is left out, so a bare window is paid by the rules, while a given total is taken as it
    // stands. By default one spin uses it up, so a test forces again before the next spin.
    void force(const Json& answer, int times = 1) {
        server.control("POST", "game/vadar", {{"answer", answer}, {"times", times}});
    }

    // Reads the record the server holds, over the control API and not by a login, so no bonus is
    // granted on the way.
    Json player(int id) {
        Json players = server.control("GET", "game/players?id=" + std::to_string(id))["players"];
        // This check does not stop the test, so the empty list is caught below before its first
        // element is read.
        EXPECT_EQ(players.size(), 1u);
        return players.empty() ? Json() : players[0];
    }

    // Lets tests compare the shape of two objects without regard to their values or the order of
    // their keys.
    static std::set<std::string> keysOf(const Json& object) {
        std::set<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.insert(key);
        return keys;
    }

    // One server for the whole test program, held by reference; the members below are made anew
    // for each test.
    DevServer& server = DevServer::shared();
    // Real time, because the answers come from a real server over a socket and the waits have to
    // last as long as it takes.
    Runtime rt{ClockKind::Real};
    // Built from rt, so it must stay declared after it: members are constructed in this order and
    // destroyed in reverse, which keeps the runtime alive as long as the client.
    HttpClient http{rt};
};

// A window that wins no line: no symbol stands on two neighbouring drums of any line.
const Json kLosingWindow = {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}};

// The request carries an empty token, so this answer has to come before any login. The addresses
// are compared with the running server's own URL and port rather than with fixed text.
TEST_F(GameServerTest, EnvironmentPointsTheClientBackAtThisServer) {
    auto [status, answer] = call(HttpRequest::get(server.url("/users/flash-vars"), {{"access_token", ""}, {"cc", "0.1"}}));
    EXPECT_EQ(status, 200);
    const Json& data = answer["data"];
    EXPECT_EQ(data["serverPath"], server.url("/"));
    EXPECT_EQ(data["serverNodJSHost"], "127.0.0.1");
    EXPECT_EQ(data["serverNodJSPort"], server.port());
    // For these keys just their presence is checked, as their values are the server's own choice.
    for (const char* key : {"resourceUrl", "facebookClientID", "objectPath", "appUrl", "build", "goodZelvoId"})
        EXPECT_TRUE(data.contains(key)) << key;
}

TEST_F(GameServerTest, GuestLoginHasTheShapeOfTheRecordedAnswerAndKeepsOnePlayerPerDevice) {
    // The recorded answer serves as a list of required keys. The comparison runs one way: the
    // server may send more than the recording has, but a key missing from its answer fails.
    const Json fixture = fixtures::load("login_answer.json")["data"];
    const Json first = login("device-a")["data"];
    // Stops the test when a part is missing, since the lines below index into it.
    for (const char* part : {"share_object", "flash_vars", "user"}) ASSERT_TRUE(first.contains(part)) << part;
    const auto userKeys = keysOf(first["user"]);
    for (const auto& key : keysOf(fixture["user"])) EXPECT_TRUE(userKeys.count(key)) << "user." << key;
    for (const auto& key : keysOf(fixture["flash_vars"])) EXPECT_TRUE(first["flash_vars"].contains(key)) << key;

    const Json& user = first["user"];
    EXPECT_TRUE(user["facebook_id"].is_null()) << "a guest";
    // The player's id stands in two places of the answer and has to be the same in both.
    EXPECT_EQ(user["user_id"], first["flash_vars"]["user_id"]);
    EXPECT_EQ(user["setting"]["rate"], kBet);
    EXPECT_EQ(user["bonus"]["name_bonus"], "welcome");
    EXPECT_TRUE(user["last_vadar"].is_null()) << "a new player has no reel window yet";

    // The same device again: the same player and the same token come back, so a token taken from
    // an earlier login stays usable.
    const Json again = login("device-a")["data"];
    EXPECT_EQ(again["user"]["user_id"], user["user_id"]);
    EXPECT_EQ(again["flash_vars"]["auth_key"], first["flash_vars"]["auth_key"]);
    EXPECT_EQ(again["user"]["bonus"]["name_bonus"], "daily") << "the welcome bonus comes once, then the daily one";
    // The silver of a login answer does not yet include the bonus sent with it. With silver S and
    // a bonus total T in the first answer, the second login shows S + T.
    EXPECT_EQ(again["user"]["silver"], user["silver"].get<int>() + user["bonus"]["total"].get<int>())
        << "the collected bonus is in the balance";

    // A different device id is enough to get a separate player with his own token.
    const Json other = login("device-b")["data"];
    EXPECT_NE(other["user"]["user_id"], user["user_id"]);
    EXPECT_NE(other["flash_vars"]["auth_key"], first["flash_vars"]["auth_key"]);
}

TEST_F(GameServerTest, LoginRefusalsOnDemandAndOnBadInput) {
    // Makes the next login fail with these errors. The refusal travels inside "data", in place of
    // the user, and the script counts logins, so the second one below succeeds.
    server.control("POST", "game/login-errors", {{"errors", {{"auth", "no"}}}, {"times", 1}});
    const Json refused = login("device-a")["data"];
    EXPECT_EQ(refused["errors"], Json({{"auth", "no"}}));
    EXPECT_FALSE(refused.contains("user"));
    EXPECT_TRUE(login("device-a")["data"].contains("user")) << "the refusal is used up";

    EXPECT_TRUE(login("")["data"].contains("errors")) << "a guest needs a device id";
    // An unknown social token is refused even though the device id alone would have been enough
    // for a guest login.
    EXPECT_TRUE(login("device-a", {{"fb_token", "nobody-knows-this"}})["data"].contains("errors"));

    // The one social token the tests use stands for a fixed account, so its id and name can be
    // compared literally.
    const Json social = login("device-a", {{"fb_token", "stand-in-social-token"}})["data"]["user"];
    EXPECT_EQ(social["facebook_id"], "100001");
    EXPECT_EQ(social["username"], "Stand-in Player");
}

// Follows three settings from the route that changes them, through the next login, to the record
// the server holds.
TEST_F(GameServerTest, TheSwitchesAndTheTutorialStepAreKeptForTheNextLogin) {
    const Json first = login("device-switches")["data"];
    const std::string token = first["flash_vars"]["auth_key"];
    EXPECT_EQ(first["user"]["is_sound"], true) << "both on for a new player";
    EXPECT_EQ(first["user"]["is_music"], true);
    EXPECT_EQ(first["user"]["tutorial_step"], 0);
    // Sound goes off and on again while music stays off. The two switches thus end in different
    // states, which shows that the next login reports kept values and not the defaults, and that
    // one switch does not move the other.
    const struct {
        const char* path;
        const char* key;
        bool value;
    } switches[] = {{"/sounds/off", "is_sound", false}, {"/musics/off", "is_music", false}, {"/sounds/on", "is_sound", true}};
    for (const auto& c : switches) {
        SCOPED_TRACE(c.path);
        const auto [status, body] = call(HttpRequest::get(server.url(c.path), {{"access_token", token}, {"cc", "0.5"}}));
        EXPECT_EQ(status, 200);
        EXPECT_EQ(body["data"][c.key], c.value);
    }
    const auto [stepStatus, step] =
        call(HttpRequest::post(server.url("/users/is-tutorial"), {{"access_token", token}, {"cc", "0.5"}, {"tutorial_step", "1"}}));
    EXPECT_EQ(stepStatus, 200);
    // The step is sent as text, as form fields are, and answered as a number.
    EXPECT_EQ(step["data"]["tutorial_step"], 1);
    const Json again = login("device-switches")["data"]["user"];
    EXPECT_EQ(again["is_sound"], true);
    EXPECT_EQ(again["is_music"], false);
    EXPECT_EQ(again["tutorial_step"], 1);
    // The control API's view of the player must agree with what the login said.
    const Json seen = player(again["user_id"].get<int>());
    EXPECT_EQ(seen["is_music"], false);
    EXPECT_EQ(seen["tutorial_step"], 1);

    // Refusals: an unknown token, a step outside 0..2.
    EXPECT_EQ(call(HttpRequest::get(server.url("/musics/on"), {{"access_token", "nobody"}})).first, 401);
    // Above the range, below it, not a whole number, and empty. Each is answered with status 400
    // and a top-level error.
    for (const char* bad : {"3", "-1", "1.5", ""}) {
        SCOPED_TRACE(bad);
        const auto [status, body] =
            call(HttpRequest::post(server.url("/users/is-tutorial"), {{"access_token", token}, {"tutorial_step", bad}}));
        EXPECT_EQ(status, 400);
        EXPECT_TRUE(body.contains("error"));
    }
    // None of the refused steps was stored: the record still has the 1 set before them.
    EXPECT_EQ(player(again["user_id"].get<int>())["tutorial_step"], 1);
}

TEST_F(GameServerTest, TheViralStepsPayOnceEachAndTheSocialLoginBonusIsGrantedAtItsLogin) {
    // Turns the login bonus off for three logins, the number this test makes. Without that a daily
    // bonus would land in the balance and the sums below would not hold.
    server.control("POST", "game/bonus", Json{{"kind", nullptr}, {"times", 3}});
    // Sets the one-time bonus for a social login to a known amount.
    server.control("POST", "game/facebook-bonus", Json{{"amount", 250}});
    const Json first = login("device-viral", {{"fb_token", "stand-in-social-token"}})["data"];
    const std::string token = first["flash_vars"]["auth_key"];
    const int id = first["user"]["user_id"];
    EXPECT_EQ(first["user"]["facebook_bonus"], 250);
    EXPECT_EQ(first["user"]["viral_bonus_step"], 0);
    const int start = first["user"]["silver"];
    // Unlike the login bonus, this one is already in the silver of the answer that announces it,
    // so the held balance equals that figure with nothing left to add.
    EXPECT_EQ(player(id)["silver"], start) << "granted at that login, before the record";
    const auto viral = [&](const char* step) {
        return call(HttpRequest::post(server.url("/viral-bonuses"), {{"access_token", token}, {"cc", "0.5"}, {"step", step}}));
    };
    // Repeating a paid step is no error: it answers 200 with 0 silver. Step 3 and an empty step
    // are refused with 400.
    const struct {
        const char* step;
        int status, silver;
    } steps[] = {{"1", 200, 300}, {"1", 200, 0}, {"2", 200, 500}, {"2", 200, 0}, {"3", 400, 0}, {"", 400, 0}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.step);
        const auto [status, body] = viral(c.step);
        EXPECT_EQ(status, c.status);
        // The silver is read from a success only, because the refused steps are checked by their
        // status alone.
        if (status == 200) {
            EXPECT_EQ(body["data"]["silver"], c.silver);
        }
    }
    // 300 + 0 + 500 + 0 = 800: the repeats and the refusals added nothing.
    EXPECT_EQ(player(id)["silver"], start + 800);
    // The next social login: no more social-login bonus, the step it reached.
    const Json again = login("device-viral", {{"fb_token", "stand-in-social-token"}})["data"]["user"];
    EXPECT_EQ(again["facebook_bonus"], 0);
    EXPECT_EQ(again["viral_bonus_step"], 2);
    // The control API can set the step back as well, from 2 to 1, and the next login reports it.
    server.control("POST", "game/viral-step", Json{{"user_id", id}, {"step", 1}});
    EXPECT_EQ(login("device-viral", {{"fb_token", "stand-in-social-token"}})["data"]["user"]["viral_bonus_step"], 1);
    EXPECT_EQ(call(HttpRequest::post(server.url("/viral-bonuses"), {{"access_token", "nobody"}, {"step", "1"}})).first, 401);
}

// The spins are not forced, so their results are unknown. The test checks relations between one
// answer and the next, and at the end compares the running totals with the server's record.
TEST_F(GameServerTest, RandomSpinsKeepTheBalancesTheServerAnswered) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    const int id = start["user"]["user_id"];
    // Taken from the record and not from the login answer, because the welcome bonus was credited
    // after the answer's figure was made.
    int silver = player(id)["silver"];
    int zelvo = 0;
    int freeSpins = 0;
    for (int i = 0; i < 10; ++i) {
        // Alternates the direction so that both are played.
        auto [status, answer] = spin(token, i % 2 ? "1" : "0");
        ASSERT_EQ(status, 200);
        const Json& data = answer["data"];
        for (const char* line : {"fistLine", "secondLine", "thirdLine"}) {
            // Stops here if a row does not have its five drums.
            ASSERT_EQ(data[line].size(), 5u);
            for (const auto& symbol : data[line]) EXPECT_TRUE(symbol >= 0 && symbol <= 10);
        }
        for (const auto& win : data["winningCombinations"]) {
            // A win names one of 17 lines and covers three to five drums.
            EXPECT_TRUE(win["line"] >= 1 && win["line"] <= 17);
            EXPECT_TRUE(win["slot_count"] >= 3 && win["slot_count"] <= 5);
        }
        // Whether this spin is free depends on the free spins left by the previous answer, not on
        // those in this one: with 1 left it costs 0, with 0 left it costs 10.
        const int cost = freeSpins > 0 ? 0 : kBet;
        // For example, 100 silver and a paid spin that wins 50 must answer 100 - 10 + 50 = 140.
        EXPECT_EQ(data["totalSilver"], silver - cost + data["totalWinningSilver"].get<int>());
        EXPECT_EQ(data["totalZelvo"], zelvo + data["totalWinningZelvo"].get<int>());
        EXPECT_TRUE(data["chainZelvo"].is_null()) << "no partner";
        // The answered totals become the starting point of the next round, so these lines must
        // stay below the checks that use the old values.
        silver = data["totalSilver"];
        zelvo = data["totalZelvo"];
        freeSpins = data["freeSpins"];
    }
    const Json held = player(id);
    EXPECT_EQ(held["silver"], silver);
    EXPECT_EQ(held["zelvo"], zelvo);
    EXPECT_EQ(held["free_spins"], freeSpins);
    EXPECT_EQ(held["spins"], 10);
    // The daily bonus of this login is not in its own silver figure, so the balance after the last
    // spin shows unchanged.
    EXPECT_EQ(login("device-a")["data"]["user"]["silver"], silver) << "the next login shows the same balance";
}

TEST_F(GameServerTest, ForcedWindowsPayByTheRules) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];

    // Symbol 2 on the middle row of drums 0..2 only: line 1 with three drums. Two red scatters
    // and one blue; the spin to the right collects the red ones.
    force({{"fistLine", {0, 1, 5, 6, 7}}, {"secondLine", {2, 2, 2, 8, 9}}, {"thirdLine", {3, 4, 1, 5, 6}}});
    // To the right and with player 77 as the chain partner.
    Json data = spin(token, "1", "77").second["data"];
    ASSERT_EQ(data["winningCombinations"].size(), 1u);
    EXPECT_EQ(data["winningCombinations"][0],
              Json({{"line", 1}, {"silver", 5 * kBet}, {"slot", 2}, {"slot_count", 3}, {"zelvo", 1}}));
    // One point from the line and two from the red scatters, symbol 1 on the second and third
    // drums. The blue one, symbol 0, does not pay in this direction.
    EXPECT_EQ(data["totalWinningZelvo"], 1 + 2);
    EXPECT_EQ(data["chainZelvo"], data["totalWinningZelvo"]) << "in a chain the spin's points go to the partner";
    // The bonus symbol 10 is not in this window, so there is no wheel.
    EXPECT_TRUE(data["zelvoReal"].is_null());

    // In a storm both colours pay; a bonus symbol brings the wheel, whose values count as points.
    force({{"fistLine", {0, 1, 5, 6, 7}}, {"secondLine", {3, 4, 10, 8, 9}}, {"thirdLine", {5, 6, 1, 7, 8}},
           {"isZelvoStorm", true}});
    // Spun the other way, where a plain spin would collect one colour; the storm makes all three
    // scatters count.
    data = spin(token, "0").second["data"];
    EXPECT_TRUE(data["isZelvoStorm"].get<bool>());
    ASSERT_TRUE(data["zelvoReal"].is_object());
    // The wheel's values were not forced, so they are read from the answer instead of being
    // compared with fixed numbers.
    const int wheel = data["zelvoReal"]["firstReal"].get<int>() + data["zelvoReal"]["secondReal"].get<int>();
    // Three scatters, one of symbol 0 and two of symbol 1, plus both wheel values.
    EXPECT_EQ(data["totalWinningZelvo"], 3 + wheel);
    // Scatters and the wheel add points without appearing as line wins.
    EXPECT_TRUE(data["winningCombinations"].empty());

    // Five drums on a line grant free spins; the next spin uses one instead of the bet.
    force({{"fistLine", {5, 5, 5, 5, 5}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 3, 6, 7, 8}}});
    data = spin(token).second["data"];
    EXPECT_EQ(data["freeSpins"], 5);
    // The balance after the spin that won the free spins; the next one must leave it untouched.
    const int silver = data["totalSilver"];
    force(kLosingWindow);
    // The losing window pays nothing, so a bet taken by mistake would show as 10 silver less. Free
    // spins go from 5 to 4.
    data = spin(token).second["data"];
    EXPECT_EQ(data["freeSpins"], 4);
    EXPECT_EQ(data["totalSilver"], silver);
}

TEST_F(GameServerTest, ForcedTotalsBecomeTheBalanceAndLowSilverBringsTheBalancingBonus) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    const int id = start["user"]["user_id"];

    Json answer = kLosingWindow;
    // Brings the player down to 15 silver with no free spins, which is enough for one more bet but
    // not for two.
    answer["totalSilver"] = 15;
    answer["freeSpins"] = 0;
    force(answer);
    // The forced total is answered as given, with no bet or win worked into it, and becomes the
    // balance later spins start from.
    EXPECT_EQ(spin(token).second["data"]["totalSilver"], 15);
    EXPECT_EQ(player(id)["silver"], 15);

    force(kLosingWindow);
    const Json data = spin(token).second["data"];
    // 15 - 10 = 5, which is less than a bet. That brings ten free spins, reported both as the
    // bonus and in the free-spin count.
    EXPECT_EQ(data["totalSilver"], 5);
    EXPECT_EQ(data["balance_bonus"], 10);
    EXPECT_EQ(data["freeSpins"], 10);
    EXPECT_EQ(player(id)["free_spins"], 10);
}

TEST_F(GameServerTest, SilverForcedToZeroBringsTheBalancingBonusAndTheNextSpinIsFree) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    const int id = start["user"]["user_id"];
    // Only the silver total is forced here. The balancing bonus is left for the server to work
    // out, and it does so from the forced total.
    Json broke = kLosingWindow;
    broke["totalSilver"] = 0;
    force(broke);
    Json data = spin(token).second["data"];
    EXPECT_EQ(data["totalSilver"], 0);
    EXPECT_EQ(data["balance_bonus"], 10);
    EXPECT_EQ(data["freeSpins"], 10);
    EXPECT_EQ(player(id)["free_spins"], 10);

    force(kLosingWindow);
    data = spin(token).second["data"];
    EXPECT_EQ(data["totalSilver"], 0) << "a free spin costs no silver";
    // One of the ten is used. The silver is still 0, yet no second bonus comes while free spins
    // remain.
    EXPECT_EQ(data["freeSpins"], 9);
    EXPECT_EQ(data["balance_bonus"], 0);
}

TEST_F(GameServerTest, SpinRefusals) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    // A token nobody owns is refused with 401, a direction other than the two known ones with 400.
    EXPECT_EQ(spin("not-a-token").first, 401);
    EXPECT_EQ(spin(token, "2").first, 400);

    Json answer = kLosingWindow;
    answer["totalSilver"] = 3;
    answer["freeSpins"] = 0;
    // Forces the balancing bonus away too. Otherwise 3 silver would bring ten free spins and the
    // next spin would be free instead of refused.
    answer["balance_bonus"] = 0;
    force(answer);
    // This spin takes the forced answer and leaves the player with 3 silver; the one after it is
    // the spin under test.
    spin(token);
    auto [status, refused] = spin(token);
    // Too little silver is a refusal within the game: HTTP status 200, null data and a top-level
    // "errors", unlike the 401 and 400 above.
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(refused["data"].is_null());
    EXPECT_TRUE(refused.contains("errors"));

    // The forced row has two symbols instead of five and the other rows are absent. The control
    // call itself is refused, so no spin gets to see it.
    EXPECT_THROW(server.control("POST", "game/vadar", {{"answer", {{"fistLine", {1, 2}}}}}), std::runtime_error)
        << "a forced window must be a whole window";
}

TEST_F(GameServerTest, PlayerLookupAnswersAnotherPlayersRecordAsTheClientReadsIt) {
    const Json asker = login("device-a")["data"];
    const std::string token = asker["flash_vars"]["auth_key"];
    const Json target = login("device-b", {{"fb_token", "stand-in-social-token"}})["data"]["user"];
    const int id = target["user_id"];
    // The parameters hide the outer id and token on purpose of use: the same lambda asks with the
    // asker's token, for an unknown id, and with a bad token.
    const auto lookUp = [&](const std::string& id, const std::string& token) {
        return call(HttpRequest::get(server.url("/users/" + id), {{"access_token", token}, {"cc", "0.3"}, {"id", id}}));
    };

    auto [status, answer] = lookUp(std::to_string(id), token);
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(answer.contains("error"));
    EXPECT_FALSE(answer.contains("errors"));
    const Json& data = answer["data"];
    // Exactly the same keys, in both directions, unlike the looser comparison with the recorded
    // login.
    EXPECT_EQ(keysOf(data["user"]), keysOf(target)) << "the record of a login answer";
    EXPECT_EQ(data["in_chain"], 0);
    EXPECT_EQ(data["is_online"], false) << "no live client identified as that player";
    EXPECT_EQ(data["facebook_id"], "100001");
    EXPECT_TRUE(data["user"]["bonus"].is_null()) << "another player's record carries no bonus";

    // The client's handler takes the player in as a stranger who plays.
    ResponseUserInfo handler;
    // The real client handler reads the server's answer, so a change in the answer's shape that
    // the client could not follow fails here.
    handler.parseResponse(data);
    ASSERT_TRUE(handler.friend_());
    EXPECT_EQ(handler.friend_()->id(), id);
    // The same record also has to be readable as a plain player.
    const auto parsed = makeParsed<PlayerVO>(data["user"]);
    EXPECT_EQ(parsed->id(), id);
    EXPECT_EQ(parsed->name(), "Stand-in Player");

    // An id that names nobody answers without a player, and no error; a stranger's token is refused.
    auto [nobodyStatus, nobody] = lookUp("999999", token);
    EXPECT_EQ(nobodyStatus, 200);
    EXPECT_TRUE(nobody["data"]["user"].is_null());
    EXPECT_FALSE(nobody.contains("error"));
    // The id is a real one, so the 401 can come from the token alone.
    EXPECT_EQ(lookUp(std::to_string(id), "not-a-token").first, 401);

    // The user-chain record of a chain's other player: the same record, with its id beside it.
    const auto userChains = [&](const std::string& id, const std::string& token) {
        return call(HttpRequest::get(server.url("/user-chains/" + id), {{"access_token", token}, {"id", id}}));
    };
    auto [chainStatus, chainAnswer] = userChains(std::to_string(id), token);
    EXPECT_EQ(chainStatus, 200);
    const Json& record = chainAnswer["data"];
    // The user record sits one level below the data, with the chain and presence fields beside it
    // as in the lookup above.
    EXPECT_EQ(keysOf(record["user"]), keysOf(target));
    EXPECT_EQ(record["user_id"], id);
    EXPECT_EQ(record["in_chain"], 0);
    EXPECT_EQ(record["is_online"], false);
    EXPECT_EQ(record["facebook_id"], "100001");
    // An unknown id leaves the "user" key out here, while the player lookup above answers it as
    // null.
    EXPECT_FALSE(userChains("999999", token).second["data"].contains("user"));
    EXPECT_EQ(userChains(std::to_string(id), "not-a-token").first, 401);
}

TEST_F(GameServerTest, FriendsStrangersAndTheChainPartnerFollowTheControlApi) {
    const Json me = login("people-a")["data"];
    const std::string token = me["flash_vars"]["auth_key"];
    const int id = me["user"]["user_id"];
    const int other = login("people-b")["data"]["user"]["user_id"];
    // The friends need not have logged in: ids such as 5001 exist once the control API names them.
    // The list keeps this order, which the checks by index below rely on.
    server.control("POST", "game/friends", Json{{"user_id", id}, {"friends", {other, 5001, 5002, 5003}}});
    // Player 5001 is online and in a chain with people-b; the partner route at the end reads this
    // back.
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}, {"in_chain", 1}, {"partner_id", other}});
    // Online is given here as the number 1 and not as true, to see that the server passes on the
    // form it was given.
    server.control("POST", "game/presence", Json{{"user_id", 5002}, {"is_online", 1}});
    // The query is taken by value, since the token is appended to it.
    const auto get = [&](const std::string& path, Params query = {}) {
        query.emplace_back("access_token", token);
        return call(HttpRequest::get(server.url(path), query));
    };

    const Json friends = get("/friends").second["data"];
    ASSERT_EQ(friends.size(), 4u);
    std::vector<Json> online;
    for (const auto& entry : friends) {
        // The set is exact, so an added or a missing key fails.
        EXPECT_EQ(keysOf(entry), (std::set<std::string>{"user", "user_id", "in_chain", "is_online", "facebook_id",
                                                        "tournament_place"}));
        EXPECT_EQ(entry["user"]["user_id"], entry["user_id"]);
        online.push_back(entry["is_online"]);
    }
    // The order is that of the friends list. The third entry is the number 1, which does not
    // compare equal to true.
    EXPECT_EQ(online, (std::vector<Json>{false, true, 1, false})) << "as the control API set it";
    EXPECT_EQ(friends[1]["in_chain"], 1);

    // Strangers: the other players who are online, 20 a page in a stable order; friends, the
    // player himself and whoever is offline left out. The score boards' crowd counts too.
    server.control("POST", "game/scores-crowd", Json{{"count", 5}});
    // Twenty players, 5010 to 5029, fill the first page exactly, so that 6002 and 6004 have to go
    // to the second.
    for (int who = 5010; who < 5030; ++who) server.control("POST", "game/presence", Json{{"user_id", who}, {"is_online", true}});
    for (int who : {6002, 6004}) server.control("POST", "game/presence", Json{{"user_id", who}, {"is_online", true}});
    server.control("POST", "game/presence", Json{{"user_id", 5003}, {"is_online", true}});  // a friend
    std::vector<int> seen;
    std::vector<std::size_t> sizes;
    // The empty entry stands for a request without a page parameter.
    for (const char* page : {"", "1", "2", "3"}) {
        const Json data = get("/strangers", *page ? Params{{"page", page}} : Params{}).second["data"];
        sizes.push_back(data.size());
        for (const auto& entry : data) {
            EXPECT_FALSE(entry.contains("tournament_place"));
            EXPECT_NE(entry["is_online"], false);
            // The request without a page answers the first page again, so its players are left out
            // here; otherwise they would be counted twice.
            if (*page) seen.push_back(entry["user_id"].get<int>());
        }
    }
    // 22 strangers at 20 a page: the default page, the first, the rest, and past the end an empty
    // list instead of an error. The friends 5001, 5002 and 5003 are online too and would make it
    // 25.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 2, 0}));
    std::vector<int> expected;
    for (int who = 5010; who < 5030; ++who) expected.push_back(who);
    expected.push_back(6002);
    expected.push_back(6004);
    EXPECT_EQ(seen, expected);
    server.control("POST", "game/scores-crowd", Json{{"count", 0}});

    // The chain partner two levels below the data, or no user.
    const Json partner = get("/opponents/5001").second["data"];
    // get() has already been followed by one step into "data"; the route nests a second one. The
    // partner is the one set for 5001 above.
    EXPECT_EQ(partner["data"]["user"]["user_id"], other);
    EXPECT_TRUE(partner["data"]["user"].contains("is_online"));
    // Player 5002 is online but was given no partner.
    EXPECT_TRUE(get("/opponents/5002").second["data"]["data"]["user"].is_null());
    EXPECT_EQ(call(HttpRequest::get(server.url("/friends"), {{"access_token", "not-a-token"}})).first, 401);
}

TEST_F(GameServerTest, LogsAreRecordedWithTheirPlayer) {
    const Json start = login("device-a")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    auto [status, answer] = call(HttpRequest::post(server.url("/logs"), {{"access_token", token},
                                                                         {"cc", "0.5"},
                                                                         {"message", R"({"message":"SpinError"})"},
                                                                         {"category", "SERVER"},
                                                                         {"type", "RESPONSE"},
                                                                         {"priority", "5"}},
                                                   {{"access_token", token}}));
    EXPECT_EQ(status, 200);
    // The reset cleared earlier logs, so exactly the one just sent is there.
    const Json logs = server.control("GET", "game/logs")["logs"];
    ASSERT_EQ(logs.size(), 1u);
    // The form's texts come back in their proper types: the priority "5" as a number, the
    // message's JSON text as an object. The player was found by the token, as the form does not
    // name him.
    EXPECT_EQ(logs[0], Json({{"user_id", start["user"]["user_id"]},
                             {"category", "SERVER"},
                             {"type", "RESPONSE"},
                             {"priority", 5},
                             {"message", {{"message", "SpinError"}}}}));
}

// A GET of the chakra routes for a token.
TEST_F(GameServerTest, TheChakraLadderAndItsRoutesFollowThePlayersPoints) {
    // The points are set by device before its first login, so the login answer already reflects
    // them.
    server.control("POST", "game/points", {{"device_id", "device-c"}, {"zelvo", 250}});
    const Json start = login("device-c")["data"];
    const std::string token = start["flash_vars"]["auth_key"];
    const std::string base = server.url("/");
    const auto get = [&](const std::string& path) {
        return call(HttpRequest::get(server.url(path), {{"access_token", token}, {"cc", "0.5"}}));
    };
    const Json& user = start["user"];
    // 250 points have opened two chakras. The third is the current one and lacks 50, so it opens
    // at 300.
    ASSERT_EQ(user["chakras"].size(), 2u);
    EXPECT_EQ(user["current_chakra"]["id"], 3);
    EXPECT_EQ(user["current_chakra"]["lacking_amount_of_zelvo"], 50);

    auto [status, all] = get("/chakras");
    ASSERT_EQ(status, 200);
    ASSERT_EQ(all["data"].size(), 7u);
    int numberColours = 0, withAmulets = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const Json& c = all["data"][i];
        SCOPED_TRACE(c.dump());
        // The catalogue runs in order from id 1 to 7.
        EXPECT_EQ(c["id"], i + 1);
        for (const char* picture : {"icon_image", "full_image", "mini_icon", "tint_image"}) {
            const std::string address = c[picture];
            // Searching backwards from position 0 can match at the very start only, so this is a
            // prefix check. It also keeps the request below on this server.
            ASSERT_EQ(address.rfind(base + "res/", 0), 0u) << picture;
            // Each picture is drawn and served.
            std::optional<HttpResponse> got;
            auto transfer = http.send(HttpRequest::get(address), {nullptr, [&](HttpResponse r) { got = std::move(r); }, {}});
            // No failure callback is set, so a transfer that fails shows up as a wait that runs
            // out after five seconds.
            ASSERT_TRUE(testsupport::waitUntil(rt, [&] { return got.has_value(); }, 5000, "the picture"));
            EXPECT_EQ(got->status, 200) << address;
            // A PNG file begins with one non-ASCII byte followed by the letters "PNG", hence the
            // offset of 1.
            EXPECT_EQ(got->body.substr(1, 3), "PNG");
        }
        EXPECT_TRUE(c["share_object"]["image"].is_string());
        EXPECT_TRUE(c["free_spins"].is_number());
        // Adds 1 for a colour given as a number. Just one chakra has it in that form, so a client
        // has to cope with both.
        numberColours += c["color"].is_number();
        if (c.contains("amulets")) ++withAmulets;
    }
    EXPECT_EQ(numberColours, 1);
    EXPECT_GE(withAmulets, 1);
    // Index 2 is chakra 3, the player's current one.
    EXPECT_EQ(all["data"][2]["amulets"][0]["amulet_id"], 41);

    EXPECT_EQ(get("/chakras/current").second["data"]["id"], 3);
    // The two opened ones, matching the login answer.
    EXPECT_EQ(get("/chakras/opened-chakras").second["data"].size(), 2u);
    EXPECT_EQ(get("/chakras/5").second["data"]["name"], "Throat");
    // A chakra or a path that does not exist: 404 with a top-level error.
    for (const char* path : {"/chakras/9", "/chakras/x", "/chakras/current/1"}) {
        // The three cases are an id past the seventh, an id that is not a number, and a known
        // route with something after it.
        auto [missing, body] = get(path);
        EXPECT_EQ(missing, 404) << path;
        EXPECT_TRUE(body.contains("error")) << path;
    }
    // Past the last chakra there is no current one.
    server.control("POST", "game/points", {{"user_id", user["user_id"]}, {"zelvo", 5000}});
    // With 5000 points the whole ladder is open, so the current chakra is null rather than the
    // last one, and the opened list has seven.
    EXPECT_TRUE(get("/chakras/current").second["data"].is_null());
    EXPECT_EQ(get("/chakras/opened-chakras").second["data"].size(), 7u);
    // An unknown token is refused, except for the catalogue.
    EXPECT_EQ(call(HttpRequest::get(server.url("/chakras/current"), {{"access_token", "x"}})).first, 401);
    // The same bad token that the line above has refused is accepted here.
    EXPECT_EQ(call(HttpRequest::get(server.url("/chakras"), {{"access_token", "x"}})).first, 200);
    // Only files of the art directory are served.
    for (const char* path : {"/res/../CMakeCache.txt", "/res/%2e%2e/CMakeCache.txt", "/res/sng/%2E%2E%2F%2E%2E%2FCMakeCache.txt",
                             "/res/sng%2f..%2f..%2fCMakeCache.txt", "/res/chakras/none.png"})
        EXPECT_EQ(call(HttpRequest::get(server.url(path))).first, 404) << path;
}

TEST_F(GameServerTest, TheLoginBonusIsChosenByTheControlApiAndGrowsWithTheLogins) {
    const Json welcome = login("device-d")["data"]["user"]["bonus"];
    EXPECT_EQ(welcome["name_bonus"], "welcome");
    EXPECT_GE(welcome["zodiac_id"].get<int>(), 0);
    EXPECT_TRUE(welcome["amulet"].is_object());
    // The total is the sum of its two parts, and it is the total that goes into the balance.
    EXPECT_EQ(welcome["total"], welcome["silver_bonus"].get<int>() + welcome["special_bonus"].get<int>());

    const Json daily = login("device-d")["data"]["user"]["bonus"];
    EXPECT_EQ(daily["name_bonus"], "daily");
    // The second login in a row counts as day 2 although no time was advanced: the count follows
    // the logins.
    EXPECT_EQ(daily["day_in_row"], 2);
    ASSERT_EQ(daily["friendsInfo"].size(), 2u);
    EXPECT_TRUE(daily["friendsInfo"][0]["avatar"].is_string());
    EXPECT_TRUE(daily["x5_package"]["items"].is_array());

    // The two scripts queue up and are used in order, one login each: first a welcome bonus with
    // an extra field, then no bonus.
    server.control("POST", "game/bonus", {{"kind", "welcome"}, {"fields", {{"_LABEL_TOTAL", "Sum"}}}});
    server.control("POST", "game/bonus", {{"kind", nullptr}});
    const Json chosen = login("device-d")["data"]["user"]["bonus"];
    EXPECT_EQ(chosen["name_bonus"], "welcome");
    EXPECT_EQ(chosen["_LABEL_TOTAL"], "Sum");
    EXPECT_TRUE(login("device-d")["data"]["user"]["bonus"].is_null());
    // With the queue empty the server chooses by its own rule again, which for a returning player
    // is the daily bonus.
    EXPECT_EQ(login("device-d")["data"]["user"]["bonus"]["name_bonus"], "daily");
}

TEST_F(GameServerTest, TheBonusWheelCarriesASharePostNamingItsWin) {
    const std::string token = login("device-e")["data"]["flash_vars"]["auth_key"];
    // The window has the bonus symbol 10 on the middle drum, and the wheel's values are fixed so
    // that the title can be compared.
    force({{"fistLine", {0, 1, 5, 6, 7}}, {"secondLine", {3, 4, 10, 8, 9}}, {"thirdLine", {5, 6, 1, 7, 8}},
           {"zelvoReal", {{"firstReal", 4}, {"secondReal", 21}}}});
    const Json reel = spin(token).second["data"]["zelvoReal"];
    // The server writes the post itself from the values: 4 + 21 = 25.
    EXPECT_EQ(reel["zelvoWheelShareObject"]["title"], "I won 25 Zelvo points on the bonus wheel");
    // No window is forced this time, just the wheel. A share post that is given is kept and not
    // replaced by the server's own.
    force({{"zelvoReal", {{"firstReal", 1}, {"zelvoWheelShareObject", {{"title", "own"}}}}}});
    EXPECT_EQ(spin(token).second["data"]["zelvoReal"]["zelvoWheelShareObject"], (Json{{"title", "own"}}));
}

// A new guest owns two copies of 44 (worn) and one of 45; the holdings control replaces what he
// holds, the amulet store counts it, and a timed amulet it starts runs in his record; bad holdings
// are refused and change nothing.
TEST_F(GameServerTest, TheHoldingsOfAPlayerReachTheAmuletStoreAndHisRecord) {
    const Json first = login("device-h")["data"];
    const std::string token = first["flash_vars"]["auth_key"];
    EXPECT_EQ(first["user"]["amulet"]["id"], 44);
    // Asks the store anew at each call and maps the id of an entry's first item to the number the
    // player owns.
    const auto counts = [&] {
        std::map<int, int> n;
        const Json data = call(HttpRequest::get(server.url("/stores/1"), {{"access_token", token}})).second["data"];
        for (const auto& p : data) n[p["items"][0]["id"].get<int>()] = p["number_your_items"].get<int>();
        return n;
    };
    auto n = counts();
    // Checked before the lookups below, because indexing a map adds missing keys. It also shows
    // that the twelve entries have different ids.
    EXPECT_EQ(n.size(), 12u);
    EXPECT_EQ(n[44], 2);
    EXPECT_EQ(n[45], 1);
    EXPECT_EQ(n[41], 0);

    // The new holdings replace the old ones instead of being added: amulet 44 is not named, so its
    // two copies are gone afterwards. The amulet ids are texts here because they are object keys.
    server.control("POST", "game/holdings", Json{{"device_id", "device-h"}, {"amulets", {{"41", 3}}}, {"worn", 41},
                                                 {"specials", Json::array({{{"id", 46}, {"seconds", 7200}}})}});
    n = counts();
    EXPECT_EQ(n[41], 3);
    EXPECT_EQ(n[44], 0);
    const Json user = login("device-h")["data"]["user"];
    EXPECT_EQ(user["amulet"]["id"], 41);
    ASSERT_EQ(user["specialAmulets"].size(), 1u);
    EXPECT_EQ(user["specialAmulets"][0]["id"], 46);
    // The timer runs on while the login is made, so two seconds of difference are allowed.
    EXPECT_NEAR(user["specialAmulets"][0]["timer_seconds"].get<double>(), 7200, 2);

    // An unknown amulet, a negative count, an unknown amulet to wear, 41 given as a timed amulet,
    // and specials that are not a list.
    for (const Json& bad : {Json{{"amulets", {{"999", 1}}}}, Json{{"amulets", {{"41", -1}}}}, Json{{"worn", 999}},
                            Json{{"specials", Json::array({{{"id", 41}, {"seconds", 60}}})}}, Json{{"specials", 3}}}) {
        // The loop's value is const, so the device is added to a copy.
        Json given = bad;
        given["device_id"] = "device-h";
        EXPECT_THROW(server.control("POST", "game/holdings", given), std::runtime_error) << bad.dump();
    }
    // Still the three copies from the valid call: a refused call leaves no part of itself behind.
    EXPECT_EQ(counts()[41], 3);
}

// A test dresses a guest's record (a worn amulet), the animations are served as raw bytes, and the
// profile-picture service answers its picture to anyone.
TEST_F(GameServerTest, ARecordFieldReachesTheLoginAndTheArtServesAnimationsAndProfilePictures) {
    const Json amulet = {{"id", 7}, {"type_amulet", 1}, {"small_animations", server.url("/res/sng/amulet_wheel_small.amb")}};
    // Set before the device's first login, and the amulet must come back exactly as given, in
    // place of the one a new guest wears.
    server.control("POST", "game/record", {{"device_id", "device-r"}, {"fields", {{"amulet", amulet}}}});
    EXPECT_EQ(login("device-r")["data"]["user"]["amulet"], amulet);
    server.control("POST", "game/record", {{"device_id", "device-r"}, {"fields", {{"avatar", "x.png"}}}});
    const Json user = login("device-r")["data"]["user"];
    EXPECT_EQ(user["amulet"]["id"], 44) << "a later call replaces the fields: a new guest's own worn amulet again";
    EXPECT_EQ(user["avatar"], "x.png");

    // Returns the raw response, as these bodies are not JSON and call() would report them as
    // failures.
    auto fetch = [&](const std::string& path) {
        std::optional<HttpResponse> got;
        auto transfer = http.send(HttpRequest::get(server.url(path)), {nullptr, [&](HttpResponse r) { got = std::move(r); }, {}});
        EXPECT_TRUE(testsupport::waitUntil(rt, [&] { return got.has_value(); }, 5000, path.c_str()));
        // If nothing arrived, an empty response is returned, so the checks that follow have
        // something to read.
        return got.value_or(HttpResponse{});
    };
    const auto sng = fetch("/res/sng/amulet_wheel_middle.amb");
    EXPECT_EQ(sng.status, 200);
    EXPECT_GT(sng.body.size(), 100u);
    // The request carries no token.
    const auto picture = fetch("/graph/100001/picture?width=80&height=80");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
}

TEST_F(GameServerTest, AForcedBonusWheelCountsItsValuesInThePointsTotals) {
    const std::string token = login("device-f")["data"]["flash_vars"]["auth_key"];
    // No line pays and no scatter stands: the points won are the wheel's alone.
    const Json window = {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {6, 10, 4, 3, 2}}, {"thirdLine", {7, 8, 9, 7, 8}}};
    // An unforced spin that serves to learn the balance. It may win points itself, so the checks
    // below compare with this value and not with 0.
    int before = spin(token).second["data"]["totalZelvo"].get<int>();
    // Two wheels one after the other, 105 points and then 21, so that the second total also shows
    // the first was kept.
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{5, 100}, {13, 8}}) {
        SCOPED_TRACE(std::to_string(first) + " + " + std::to_string(second));
        Json answer = window;
        answer["zelvoReal"] = {{"firstReal", first}, {"secondReal", second}};
        force(answer);
        const Json data = spin(token).second["data"];
        EXPECT_EQ(data["totalWinningZelvo"], first + second);
        EXPECT_EQ(data["totalZelvo"], before + first + second);
        // Moves the base on for the next wheel; it has to follow the checks against the old one.
        before = data["totalZelvo"].get<int>();
    }
    Json none = window;
    // The window still has the bonus symbol, which would bring a wheel by the rules. A forced null
    // suppresses it, so nothing is won.
    none["zelvoReal"] = nullptr;
    force(none);
    const Json data = spin(token).second["data"];
    EXPECT_EQ(data["totalWinningZelvo"], 0);
    EXPECT_EQ(data["totalZelvo"], before);
}

// The tournaments: a clock the test drives, rounds that end by it, and the answers that follow it.
class TournamentServerTest : public GameServerTest {
protected:
    // The base class resets the server, so it has to run first: the reset would otherwise remove
    // the tournament created here. Rounds last 60 seconds and joining costs 250 silver.
    void SetUp() override {
        GameServerTest::SetUp();
        server.control("POST", "game/tournaments", {{"id", 7}, {"title", "Spring cup"}, {"round_time", 60}, {"package", {{"price", 250}}}});
    }
    // Puts the device's player into a round of tournament 7 that ends in timeLeft seconds of the
    // server's clock. No fee and no login are needed, and the answer names his user_id.
    Json round(const std::string& device, double timeLeft, Json extra = Json::object()) {
        Json body = {{"tournament_id", 7}, {"device_id", device}, {"time_left", timeLeft}};
        // Assigned last, so an extra field can also override one of the three standard ones.
        for (const auto& [key, value] : extra.items()) body[key] = value;
        return server.control("POST", "game/tournament-round", body);
    }
    // Moves the server's clock on without waiting. The answer's "ran" lists the events whose time
    // was passed.
    Json advance(double seconds) { return server.control("POST", "game/clock", {{"advance", seconds}}); }
    std::pair<int, Json> leftTime(const std::string& token, int tournament) {
        return call(HttpRequest::get(server.url("/tournaments/left-time/" + std::to_string(tournament)),
                                     {{"access_token", token}, {"cc", "0.5"}}));
    }
};

TEST_F(TournamentServerTest, AnAdvanceRunsTheRoundEndsItPassesInTimeOrder) {
    // The rounds end after 10, 30 and 20 seconds, so the order of creation differs from the order
    // of ending.
    const int a = round("t-a", 10)["user_id"];
    const int b = round("t-b", 30)["user_id"];
    const int c = round("t-c", 20, {{"best_position", 2}, {"current_position", 5}})["user_id"];
    // At 25 seconds the first and the third round are over and the second is not.
    const Json first = advance(25);
    ASSERT_EQ(first["ran"].size(), 2u);
    EXPECT_EQ(first["ran"][0]["user_id"], a);
    EXPECT_EQ(first["ran"][1]["user_id"], c);
    EXPECT_LT(first["ran"][0]["at"].get<double>(), first["ran"][1]["at"].get<double>());
    EXPECT_EQ(first["ran"][1]["name"], "round_end");
    // The event carries the positions given when the round was set up.
    EXPECT_EQ(first["ran"][1]["payload"], (Json{{"best_position", 2}, {"current_position", 5}}));
    EXPECT_EQ(advance(0)["ran"].size(), 0u) << "nothing runs twice";
    // 25 + 10 = 35 passes the end at 30 seconds.
    const Json second = advance(10);
    ASSERT_EQ(second["ran"].size(), 1u);
    EXPECT_EQ(second["ran"][0]["user_id"], b);
    // The server keeps the events of both advances on record.
    EXPECT_EQ(server.control("GET", "game/tournament-events")["events"].size(), 3u);
}

TEST_F(TournamentServerTest, HeldBackRoundEndsStaySilent) {
    // Set before the clock passes the end, since it decides whether the event goes out at that
    // moment.
    server.control("POST", "game/hold-round-ends", {{"hold", true}});
    round("t-held", 5);
    const Json ran = advance(6)["ran"];
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0]["held"], true);
    EXPECT_EQ(ran[0]["clients"], 0) << "sent to nobody";
    // Holding back affects the message, not the state of the round.
    EXPECT_TRUE(login("t-held")["data"]["user"]["current_tournament"].is_null()) << "the round is over all the same";
}

TEST_F(TournamentServerTest, TheLoginCarriesTheRoundOnlyWhileItRuns) {
    round("t-login", 30, {{"best_position", 3}, {"tournament_zelvo", 40}, {"round_count", 2}});
    const Json current = login("t-login")["data"]["user"]["current_tournament"];
    ASSERT_TRUE(current.is_object());
    EXPECT_EQ(current["left_time_round"], 30);
    EXPECT_EQ(current["best_position"], 3);
    EXPECT_EQ(current["tournament_zelvo"], 40);
    const Json& tournament = current["tournament"];
    EXPECT_EQ(tournament["id"], 7);
    EXPECT_EQ(tournament["title"], "Spring cup");
    EXPECT_EQ(tournament["round_time"], 60);
    EXPECT_EQ(tournament["package"], (Json{{"price", 250}}));
    EXPECT_EQ(tournament["current_round_count"], 2);
    // The tournament's own remaining time, which is separate from that of the player's round.
    const double timeLeft = tournament["time_left"].get<double>();
    advance(10);
    const Json later = login("t-login")["data"]["user"]["current_tournament"];
    ASSERT_TRUE(later.is_object());
    // 30 - 10 = 20.
    EXPECT_EQ(later["left_time_round"], 20);
    EXPECT_NEAR(later["tournament"]["time_left"].get<double>(), timeLeft - 10, 1) << "time left follows the clock";
    // Far past the round's end: the login then answers null instead of a round with no time left.
    advance(3600);
    EXPECT_TRUE(login("t-login")["data"]["user"]["current_tournament"].is_null());
}

TEST_F(TournamentServerTest, TheLeftTimeRouteFollowsTheClock) {
    const std::string token = login("t-left")["data"]["flash_vars"]["auth_key"];
    round("t-left", 60);
    EXPECT_EQ(leftTime(token, 7).second["data"]["left_time_round"], 60);
    advance(15);
    // 60 - 15 = 45.
    EXPECT_EQ(leftTime(token, 7).second["data"]["left_time_round"], 45);
    // The player has no round there; the answer is 0 and not an error.
    EXPECT_EQ(leftTime(token, 8).second["data"]["left_time_round"], 0) << "another tournament";
    advance(50);
    // 65 seconds have passed in a round of 60, and the time left stops at 0 instead of going below
    // it.
    EXPECT_EQ(leftTime(token, 7).second["data"]["left_time_round"], 0);
    EXPECT_EQ(leftTime("no-such-token", 7).first, 401);
}

// The tournament ranking: scripted participants, scores and spins, and the places and top three
// the server sends and serves.
class TournamentRankingTest : public TournamentServerTest {
protected:
    // Adds a scripted competitor who has a name and points but no device.
    Json participant(const std::string& name, int points) {
        return server.control("POST", "game/tournament-participant", {{"tournament_id", 7}, {"username", name}, {"points", points}});
    }
    Json ranking() { return server.control("GET", "game/tournament-ranking?tournament_id=7")["ranking"]; }
    // The events the server recorded under one name, in the order it sent them, so back() is the
    // latest.
    Json sent(const std::string& name) {
        Json found = Json::array();
        const Json all = server.control("GET", "game/tournament-sent");
        for (const auto& e : all["sent"])
            if (e["name"] == name) found.push_back(e);
        return found;
    }
    static std::vector<std::string> names(const Json& top3) {
        std::vector<std::string> out;
        for (const auto& row : top3) out.push_back(row["user"]["username"]);
        return out;
    }
};

TEST_F(TournamentRankingTest, ThePlacesItSendsAgreeWithItsRanking) {
    participant("Ann", 500);
    // Bob's id is kept to check that the top three names the right player and not just the right
    // text.
    const int bob = participant("Bob", 300)["user_id"];
    participant("Cid", 200);
    const Json login1 = login("t-rank");
    const std::string token = login1["data"]["flash_vars"]["auth_key"];
    const int me = login1["data"]["flash_vars"]["user_id"];
    // The player enters with 0 points, behind the three scripted ones and ahead of Dee, who comes
    // after him.
    round("t-rank", 120);
    participant("Dee", 0);  // equal points: the earlier arrival ranks first

    const Json order = ranking();
    ASSERT_EQ(order.size(), 5u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]["current_position"], int(i) + 1);
    EXPECT_EQ(order[3]["user_id"], me);
    EXPECT_EQ(order[4]["username"], "Dee");
    // Four scripted participants and the player himself.
    EXPECT_EQ(sent("user_joined_tournament").size(), 5u);

    const Json current = login("t-rank")["data"]["user"]["current_tournament"];
    ASSERT_TRUE(current.is_object());
    EXPECT_EQ(current["best_position"], 4);
    EXPECT_EQ(current["tournament"]["current_position"], 4);
    EXPECT_EQ(names(current["tournament"]["top_3"]), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(current["tournament"]["top_3"][1]["user"]["user_id"], bob);
    EXPECT_EQ(current["tournament"]["top_3"][1]["tournament_zelvo"], 300);

    // A spin of the round that wins 350 puts the player second; every place sent agrees.
    force({{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}, {"totalWinningZelvo", 350}});
    // Sent by hand because spin() has no tournament field, and the points count for the ranking
    // through that field.
    const auto answer = call(HttpRequest::get(server.url("/vadar"), {{"access_token", token}, {"cc", "0.25"}, {"direction", "1"},
                                                                      {"chain_user_id", "0"}, {"tournament_id", "7"}}));
    ASSERT_EQ(answer.first, 200);
    const Json after = ranking();
    // 350 lies between Ann's 500 and Bob's 300.
    EXPECT_EQ(after[1]["user_id"], me);
    EXPECT_EQ(after[1]["points"], 350);
    const Json rankings = sent("change_ranking");
    ASSERT_FALSE(rankings.empty());
    // The last place sent to each participant is his place in the ranking.
    std::map<int, Json> last;
    // Later events overwrite earlier ones, which leaves the last place sent for each player.
    for (const auto& e : rankings) last[e["payload"]["user_id"].get<int>()] = e["payload"]["rank"];
    for (const auto& p : after) {
        // Participants about whom no place was sent have nothing to compare.
        if (!last.count(p["user_id"].get<int>())) continue;
        EXPECT_EQ(last[p["user_id"].get<int>()], (Json{{"current_position", p["current_position"]}, {"best_position", p["best_position"]}}))
            << p["username"];
    }
    // Ends up as the last ranking event addressed to the player, or stays null if there was none,
    // which the next check reports.
    Json mine;
    for (const auto& e : rankings)
        if (e["to"] == me) mine = e;
    ASSERT_TRUE(mine.is_object()) << "the player heard of his new place";
    // His best position improves from 4 to 2 along with the current one.
    EXPECT_EQ(mine["payload"], (Json{{"tournament_id", 7}, {"user_id", me}, {"rank", {{"current_position", 2}, {"best_position", 2}}}}));
    EXPECT_EQ(login("t-rank")["data"]["user"]["current_tournament"]["tournament"]["current_position"], 2);

    // A spin of another tournament counts nothing.
    force({{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}, {"totalWinningZelvo", 900}});
    call(HttpRequest::get(server.url("/vadar"), {{"access_token", token}, {"cc", "0.25"}, {"direction", "1"}, {"chain_user_id", "0"},
                                                 {"tournament_id", "8"}}));
    // The 900 points were won in tournament 8, so his score in tournament 7 stays at 350.
    EXPECT_EQ(ranking()[1]["points"], 350);
}

TEST_F(TournamentRankingTest, AParticipantsPointsReorderTheTopThreeWithOneEvent) {
    participant("Ann", 500);
    participant("Bob", 300);
    const int cid = participant("Cid", 200)["user_id"];
    // Joining can already have sent top-three events, so the test counts from here.
    const std::size_t before = sent("change_top_3_tournament").size();
    // The points are added to the score and do not replace it: 200 + 350 = 550, which puts Cid
    // ahead of Ann's 500.
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", cid}, {"points", 350}});
    const Json tops = sent("change_top_3_tournament");
    ASSERT_EQ(tops.size(), before + 1);
    EXPECT_EQ(tops.back()["payload"]["tournament_id"], 7);
    EXPECT_EQ(names(tops.back()["payload"]["top3"]), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    EXPECT_EQ(tops.back()["payload"]["top3"][0]["tournament_zelvo"], 550);
    EXPECT_EQ(tops.back()["to"], "all");
    // Points that change nothing shown send no new top three; new points of a leader do.
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", cid}, {"points", 0}});
    EXPECT_EQ(sent("change_top_3_tournament").size(), before + 1);
    // The order stays the same, but the shown score goes from 550 to 551, which is enough for a
    // new event.
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", cid}, {"points", 1}});
    ASSERT_EQ(sent("change_top_3_tournament").size(), before + 2);
    EXPECT_EQ(sent("change_top_3_tournament").back()["payload"]["top3"][0]["tournament_zelvo"], 551);

    const Json jackpot = server.control("POST", "game/tournament-jackpot", {{"tournament_id", 7}, {"silver_jackpot", 950}});
    // The answer lists what was sent, here the one jackpot that was given.
    EXPECT_EQ(jackpot["sent"], (Json{"silver_jackpot"}));
    EXPECT_EQ(sent("change_silver_jackpot").back()["payload"], (Json{{"tournament_id", 7}, {"silver_jackpot", 950}}));
    EXPECT_THROW(server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", 1}, {"points", 1}}), std::runtime_error)
        << "no such participant";
}


// Joining a tournament for its fee, a locked one refused, and the tournament's end by the clock:
// the top three paid here, a player who was away told at his next login, once.
TEST_F(TournamentRankingTest, AJoinPaysAndTheEndPaysTheTopThreeOrTellsThemLater) {
    // Switches the login bonus off for more logins than this test makes, so the silver moves by
    // fees and prizes alone.
    server.control("POST", "game/bonus", Json{{"kind", nullptr}, {"times", 20}});
    participant("Ann", 900);
    participant("Cid", 100);
    const Json user = login("t-join")["data"];
    const std::string token = user["flash_vars"]["auth_key"];
    const int id = user["user"]["id"];
    const int silver = user["user"]["silver"];
    const auto participate = [&](int tournament) {
        return call(HttpRequest::post(server.url("/tournaments/to-participate"),
                                      {{"access_token", token}, {"cc", "0.5"}, {"tournament_id", std::to_string(tournament)}}));
    };

    const auto [status, first] = participate(7);
    EXPECT_EQ(status, 200);
    const Json& data = first["data"];
    ASSERT_TRUE(data.is_object()) << first;
    EXPECT_EQ(data["tournament"]["id"], 7);
    EXPECT_EQ(data["tournament"]["package"], (Json{{"price", 250}}));
    EXPECT_EQ(data["tournament"]["current_round_count"], 1);
    EXPECT_TRUE(data["tournament"]["top_3"].is_array());
    // A full round, as set up for tournament 7.
    EXPECT_EQ(data["left_time_round"], 60);
    EXPECT_EQ(data["second_count_zelvo"], 0);
    EXPECT_EQ(data["best_position"], 3) << "ranked behind the two with points";
    EXPECT_EQ(login("t-join")["data"]["user"]["silver"], silver - 250);
    // Joining again starts a second round and takes the fee a second time.
    const Json again = participate(7).second["data"];
    EXPECT_EQ(again["tournament"]["current_round_count"], 2);
    // The place he held when this round began.
    EXPECT_EQ(again["tournament"]["start_round_best_position"], 3);

    server.control("POST", "game/tournament-lock", {{"tournament_id", 7}});
    const Json locked = participate(7).second;
    // The refusal is told by an error number in the body, which a client has to check before it
    // looks for data.
    EXPECT_EQ(locked, (Json{{"error", 402}, {"message", "the tournament is locked"}}));
    // A price no new player can pay.
    server.control("POST", "game/tournaments", {{"id", 8}, {"package", {{"price", 1000000}}}});
    EXPECT_EQ(participate(8).second["error"], 403) << "too little silver";
    EXPECT_FALSE(participate(8).second.contains("data"));
    EXPECT_EQ(participate(99).second["error"], 404);
    // Two joins at 250. The locked tournament, the two tries at the dear one and the unknown one
    // took nothing.
    EXPECT_EQ(login("t-join")["data"]["user"]["silver"], silver - 500) << "refusals cost nothing";

    // Second at the end: 30 percent of the jackpots (10000 silver, 500 points by default).
    server.control("POST", "game/tournament-standing",
                   {{"tournament_id", 7}, {"user_id", id}, {"points", 500}, {"current_position", 2}, {"best_position", 2}});
    // One second more than a day, which passes the tournament's end. Round ends run on the way
    // too, so the event is looked up by name.
    const Json ran = advance(86401)["ran"];
    const auto end = std::find_if(ran.begin(), ran.end(), [](const Json& e) { return e["name"] == "tournament_end"; });
    ASSERT_NE(end, ran.end()) << ran;
    const Json& results = (*end)["payload"]["results"];
    ASSERT_EQ(results.size(), 1u) << "scripted participants get nothing sent";
    // 30 percent of 10000 is 3000 silver and of 500 is 150 points. No live client of his was
    // connected, so the result is kept for his next login.
    EXPECT_EQ(results[0], (Json{{"user_id", id}, {"place", 2}, {"silver_win", 3000}, {"zelvo_win", 150}, {"clients", 0}}));

    const Json back = login("t-join")["data"]["user"];
    // The prize is in the balance already; the popup just reports it.
    EXPECT_EQ(back["silver"], silver - 500 + 3000) << "credited here";
    const Json& deferred = back["deferred_tournament_popup"];
    ASSERT_TRUE(deferred.is_object());
    EXPECT_EQ(deferred["best_position"], 2);
    EXPECT_EQ(deferred["tournament_id"], 7);
    EXPECT_EQ(deferred["silver_win"], 3000);
    EXPECT_EQ(deferred["zelvo_win"], 150);
    EXPECT_EQ(deferred["tournament_zelvo"], 500);
    ASSERT_EQ(deferred["top_3"].size(), 3u);
    // Ann has 900 points, the player 500 and Cid 100.
    EXPECT_EQ(deferred["top_3"][0]["user"]["username"], "Ann");
    EXPECT_EQ(deferred["top_3"][1]["user"]["user_id"], id);
    // The first place gets half of the 10000 silver.
    EXPECT_EQ(deferred["top_3"][0]["silver_win"], 5000);
    // The text arrives with its placeholder still in it.
    EXPECT_NE(deferred["share_object"]["description"].get<std::string>().find("{place}"), std::string::npos);
    // The login above has already handed it over.
    EXPECT_TRUE(login("t-join")["data"]["user"]["deferred_tournament_popup"].is_null()) << "once";
    // The same error number as for a locked tournament.
    EXPECT_EQ(participate(7).second["error"], 402) << "an ended tournament";
}

// The tournament status: the player's best place in an open tournament and whether one is open,
// and the players told when a tournament opens and when the last open one closes or ends.
TEST_F(TournamentRankingTest, TheStatusFollowsTheOpenTournaments) {
    // Only tournament 7 is open here: the one every reset opens is closed before the player comes.
    server.control("POST", "game/tournament-close", {{"tournament_id", 1}});
    const Json user = login("t-status")["data"];
    const std::string token = user["flash_vars"]["auth_key"];
    // Gives the data on success and the bare status code otherwise, so one comparison covers both
    // kinds of answer.
    const auto status = [&](const std::string& key) {
        auto [code, answer] = call(HttpRequest::get(server.url("/tournaments/status"), {{"access_token", key}, {"cc", "0.5"}}));
        return code == 200 ? answer["data"] : Json(code);
    };
    // A best place of 0 means that he has none.
    EXPECT_EQ(status(token), (Json{{"best_position", 0}, {"is_available", true}})) << "tournament 7 is open";
    // Sent when the fixture created tournament 7.
    ASSERT_EQ(sent("tournament_start").size(), 1u);
    EXPECT_EQ(sent("tournament_start")[0]["payload"], (Json{{"tournament_id", 7}}));
    EXPECT_EQ(sent("tournament_start")[0]["to"], "all");

    participant("Ann", 500);
    participant("Bob", 300);
    participant("Cid", 200);
    round("t-status", 60);
    // Fourth, with no points behind the three scripted participants.
    EXPECT_EQ(status(token), (Json{{"best_position", 4}, {"is_available", true}}));

    const Json closed = server.control("POST", "game/tournament-close", {{"tournament_id", 7}});
    // Nothing else is open, so this close is the one that tells the players.
    EXPECT_EQ(closed["unavailable_sent"], true);
    EXPECT_EQ(status(token), (Json{{"best_position", 0}, {"is_available", false}})) << "a place only in an open one";
    // Just one in all: closing tournament 1 at the start sent none, because 7 was still open.
    ASSERT_EQ(sent("tournament_unavailable").size(), 1u);
    EXPECT_EQ(sent("tournament_unavailable")[0]["to"], "all");

    // A second one opens and ends on the clock: the players are told once more.
    server.control("POST", "game/tournaments", {{"id", 8}, {"title", "Summer cup"}});
    EXPECT_EQ(sent("tournament_start").size(), 2u);
    // Its end is given explicitly and far away, so it is the close below that ends it.
    server.control("POST", "game/tournaments", {{"id", 9}, {"title", "Autumn cup"}, {"end_at", 4102444800}});
    EXPECT_EQ(status(token)["is_available"], true);
    EXPECT_EQ(server.control("POST", "game/tournament-close", {{"tournament_id", 9}})["unavailable_sent"], false) << "8 is open";
    // Tournament 8 was given no end and is over by this time, a day and ten seconds on.
    advance(86400 + 10);
    EXPECT_EQ(status(token)["is_available"], false);
    // The end by the clock announces itself as the close by hand did.
    EXPECT_EQ(sent("tournament_unavailable").size(), 2u);
    EXPECT_EQ(status("no-such-token"), Json(401));
    EXPECT_THROW(server.control("POST", "game/tournament-close", {{"tournament_id", 99}}), std::runtime_error);
}

// The tournaments window's lists: the open tournaments with the player's own fields, the closed
// notices, the archive's pages and filter, and a friend's tournament place.
TEST_F(TournamentServerTest, TheLiveListTheArchiveAndTheClosedNotices) {
    const Json session = login("t-lists")["data"];
    const std::string token = session["flash_vars"]["auth_key"];
    const int me = session["user"]["id"];
    // The parameters are taken by value, since the token is added to them.
    const auto get = [&](const std::string& path, Params params) {
        params.push_back({"access_token", token});
        return call(HttpRequest::get(server.url(path), params));
    };
    round("t-lists", 30, {{"best_position", 2}, {"current_position", 3}});
    const Json live = get("/tournaments", {}).second["data"];
    ASSERT_EQ(live.size(), 2u) << "the one open after a reset, and 7";
    EXPECT_EQ(live[0]["id"], 1);
    EXPECT_EQ(live[0]["best_position"], 0);
    // The player never joined tournament 1: his place there is 0, but the points of a round are
    // null.
    EXPECT_EQ(live[0]["second_count_zelvo"], nullptr);
    EXPECT_EQ(live[1]["id"], 7);
    EXPECT_EQ(live[1]["best_position"], 2);
    EXPECT_EQ(live[1]["left_time_round"], 30);
    EXPECT_EQ(live[1]["current_round_count"], 1);
    EXPECT_EQ(live[1]["view_description"], 0);
    const auto close = call(HttpRequest::post(server.url("/tournaments/close-description"),
                                              {{"access_token", token}, {"tournament_id", "7"}}));
    EXPECT_EQ(close.second["data"]["view_description"], 1);
    // Closing the description is remembered for the player, not just echoed in the answer.
    EXPECT_EQ(get("/tournaments", {}).second["data"][1]["view_description"], 1);
    EXPECT_EQ(call(HttpRequest::get(server.url("/tournaments"), {{"access_token", "nobody"}})).first, 401);

    // Small pages, so that five past tournaments are enough to test the paging.
    server.control("POST", "game/tournament-archive-page", {{"size", 2}});
    for (int i = 1; i <= 5; ++i) {
        // The end times fall as i rises, so 21 ended last and leads the list.
        Json past = {{"id", 20 + i}, {"title", "Past " + std::to_string(i)}, {"end_at", 1000000 - i}};
        // One of the five holds a result of this player, which the filter below has to find.
        if (i == 4) past["results"] = {{{"user_id", me}, {"best_position", 57}, {"tournament_zelvo", 12}}};
        server.control("POST", "game/tournament-past", past);
    }
    const Json first = get("/tournaments/archive", {{"my", "0"}, {"page", "1"}}).second;
    // Five entries at two a page make three pages, the last with one entry.
    EXPECT_EQ(first["_meta"]["pageCount"], 3);
    ASSERT_EQ(first["data"].size(), 2u);
    EXPECT_EQ(first["data"][0]["id"], 21) << "the latest end first";
    EXPECT_EQ(get("/tournaments/archive", {{"my", "0"}, {"page", "3"}}).second["data"].size(), 1u);
    // A page past the end is an empty list, whereas page 0 below is refused: pages count from 1.
    EXPECT_TRUE(get("/tournaments/archive", {{"my", "0"}, {"page", "4"}}).second["data"].empty());
    // The filter leaves just the tournament with the player's result, and his own fields come with
    // it.
    const Json mine = get("/tournaments/archive", {{"my", "1"}, {"page", "1"}}).second;
    ASSERT_EQ(mine["data"].size(), 1u);
    EXPECT_EQ(mine["data"][0]["best_position"], 57);
    EXPECT_EQ(mine["data"][0]["tournament_zelvo"], 12);
    EXPECT_EQ(get("/tournaments/archive", {{"page", "0"}}).first, 400);

    // A friend ranked in an open tournament shows his place there.
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001}}});
    // Names an existing id instead of a username, so the friend himself is ranked. His 999 points
    // put him first.
    server.control("POST", "game/tournament-participant", {{"tournament_id", 7}, {"user_id", 5001}, {"points", 999}});
    const Json friends = get("/friends", {}).second["data"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["tournament_place"], 1);
}

}  // namespace
}  // namespace zelvo
