// Floods of live events on the virtual clock: events about players the client does not know, and
// events it refuses, keep to a bounded number of requests whatever their number.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/utils/connections/LiveEventFixture.h"
#include "utils/connections/Log.h"

namespace zelvo {
namespace {

using test::Json;
using test::userRecord;

class LiveFloodTest : public test::LiveEventFixture {
protected:
    // The player lookups sent so far.
    std::size_t lookups() const {
        std::size_t n = 0;
        for (const auto& path : requestedPaths())
            if (path.rfind("users/", 0) == 0) ++n;
        return n;
    }
    // Answers every open lookup as `server` says, and the logs, so that the route goes on.
    template <class Server>
    void answerLookups(Server server) {
        for (int id = 900; id < 920; ++id)
            for (const auto i : open("users/" + std::to_string(id))) answer(i, server(id));
        logs();
    }
};

TEST_F(LiveFloodTest, EventsAboutUnknownPlayersLookEachIdUpOnceAWhile) {
    // 3,000 events in one minute about five players: lookups answered without the player (an id
    // the server does not know), or with him while he keeps coming and going.
    constexpr int EVENTS = 3000, IDS = 5, MINUTE_MS = 60'000;
    struct Case {
        const char* name;
        bool withPlayer;
    };
    for (const Case c : {Case{"unknown ids", false}, Case{"players coming and going", true}}) {
        SCOPED_TRACE(c.name);
        rt.advance(2 * PlayerLookup::ANSWER_KEPT_MS);
        clearOthers();
        const std::size_t before = lookups();
        for (int i = 0; i < EVENTS; ++i) {
            const int id = 900 + i % IDS;
            event(i % 2 == 0 || !c.withPlayer ? "user_online" : "user_offline", {{"user_id", id}});
            answerLookups([&](int asked) { return c.withPlayer ? userRecord(asked) : Json{{"in_chain", 0}}; });
            rt.advance(MINUTE_MS / EVENTS);
        }
        const std::size_t sent = lookups() - before;
        std::cout << c.name << ": " << EVENTS << " events, " << sent << " lookups in a minute\n";
        // The first lookup of each id, then one each time its answer is ANSWER_KEPT_MS old.
        EXPECT_GE(sent, static_cast<std::size_t>(IDS));
        EXPECT_LE(sent, static_cast<std::size_t>(IDS * (1 + MINUTE_MS / PlayerLookup::ANSWER_KEPT_MS)));
    }
}

TEST_F(LiveFloodTest, ManyEventsWaitingForOnePlayerShareOneLookup) {
    event("user_joined_tournament", {{"user_id", 930}, {"best_position", 4}});
    event("user_online", {{"user_id", 930}});
    event("user_joined_tournament", {{"user_id", 930}, {"best_position", 3}});
    ASSERT_EQ(open("users/930").size(), 1u);
    EXPECT_EQ(PlayerLookup::waiting(), 1);
    Json record = userRecord(930);
    record["is_online"] = false;
    answer(open("users/930").at(0), record);
    const auto player = GameStorage::getInstance().playerStorage()->getPlayerById(930);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->isOnline()) << "every waiting event applies, in order";
    EXPECT_EQ(player->tournamentPlace(), 3);
    // Gone and back within the while: he is not asked for again.
    GameStorage::getInstance().playerStorage()->remove(player);
    event("user_online", {{"user_id", 930}});
    EXPECT_TRUE(open("users/930").empty());
    rt.advance(PlayerLookup::ANSWER_KEPT_MS);
    event("user_online", {{"user_id", 930}});
    ASSERT_EQ(open("users/930").size(), 1u);
    answer(open("users/930").at(0), userRecord(930));
}

TEST_F(LiveFloodTest, RefusedEventsLogOneRecordAMinuteCountingThoseLeftOut) {
    constexpr int EVENTS = 1000;
    // Presence without an id logs a text; a payload that is no record logs an object (as the
    // live channel does).
    const auto withoutPayload = [](const Json& args) {
        Log::sendLogToServer(Log::SOCKET, {{"message", "LiveEventWithoutPayload"}, {"event", "big_win"}, {"response", args}},
                             Log::TYPE_RESPONSE, 5);
    };
    for (int i = 0; i < EVENTS; ++i) {
        event("user_online", Json{{"user", i}});
        withoutPayload(Json::array({i}));
        rt.advance(30);
    }
    auto sent = logs();
    std::cout << 2 * EVENTS << " refused events in " << EVENTS * 30 / 1000 << " s: " << sent.size() << " log records\n";
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["message"], "UserOnline {\"user\":0}");
    EXPECT_EQ(sent[1]["message"]["message"], "LiveEventWithoutPayload");
    EXPECT_FALSE(sent[1]["message"].contains(Log::LEFT_OUT));

    rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);
    event("user_online", Json{{"user", "late"}});
    withoutPayload(Json::array());
    sent = logs();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2]["message"], "UserOnline {\"user\":\"late\"} (left_out: 999)");
    EXPECT_EQ(sent[3]["message"][Log::LEFT_OUT], EVENTS - 1);
    // Another message is not held back by these.
    Log::sendLogToServer(Log::SOCKET, Json{{"message", "Other"}}, Log::TYPE_RESPONSE);
    EXPECT_EQ(logs().size(), 5u);
}

}  // namespace
}  // namespace zelvo
