/*
 * Exercises the registry of players: adding singly and in batches, filtering, paging, relaying
 * status changes, and the current player's login. Players enter through add or batchAdd, which
 * match them by id against those registered and announce them as friends or strangers. While
 * registered, a player's status events are passed on by the storage. The current player is held
 * apart from that list and is created or updated by createCurrentPlayer.
 */
#include <gtest/gtest.h>

#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "game/utils/connections/FakeTransport.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using testing::EventRecorder;
using PlayerList = PlayerStorage::PlayerList;

// Builds a player straight from a record without registering it, so a test decides when and how it
// enters the storage.
std::shared_ptr<PlayerVO> player(const std::string& record) {
    auto p = std::make_shared<PlayerVO>();
    p->parseServerResponse(Json::parse(record));
    return p;
}

std::shared_ptr<PlayerVO> friendInGame(int id) {
    return player(R"({"id":)" + std::to_string(id) + R"(,"in_game":true,"is_friend":true})");
}
// The id is quoted text, unlike the number of friendInGame, so the storage has to give such a
// friend an id of its own. The text goes into the JSON unescaped and must hold no quotes or
// backslashes.
std::shared_ptr<PlayerVO> invitable(const std::string& socialId) {
    return player(R"({"id":")" + socialId + R"(","in_game":false,"is_friend":true})");
}

std::vector<std::int32_t> ids(const PlayerList& list) {
    std::vector<std::int32_t> out;
    for (const auto& p : list) out.push_back(p->id());
    return out;
}

TEST(PlayerStorage, InvitableFriendsGetFreshNegativeIdsAcrossBatches) {
    PlayerStorage storage;
    storage.batchAdd({invitable("AVa1"), invitable("AVa2"), invitable("AVa3")});
    // The same social records again: their ids are no numbers, so they are never matched.
    storage.batchAdd({invitable("AVa1"), invitable("AVa2")});
    EXPECT_EQ(ids(storage.getList()), (std::vector<std::int32_t>{-1, -2, -3, -4, -5}));
    // The count runs on across batches: the first takes -1 to -3, so -4 is the first friend of the
    // second batch. A new storage starts again at -1.
    EXPECT_EQ(storage.getPlayerById(-4)->inGame(), false);
}

TEST(PlayerStorage, AddReturnsTheRegisteredPlayerAndStillAnnounces) {
    PlayerStorage storage;
    auto first = storage.add(Json::parse(R"({"id":10,"name":"Ann","is_friend":false})"));
    EventRecorder events(storage, {PlayerStorage::FRIENDS_ADDED, PlayerStorage::STRANGER_ADDED});
    // Id 10 is known, so the registered object comes back and the new name is ignored. The event
    // is still sent, with that object, unlike in batchAdd, which stays silent about known players.
    auto again = storage.add(Json::parse(R"({"id":10,"name":"Other","is_friend":false})"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->name(), "Ann");
    ASSERT_EQ(events.types(), (std::vector<std::string>{"stranger_added"}));
    EXPECT_EQ(events.dataAt<PlayerList>(0), PlayerList{first});
    EXPECT_EQ(storage.getList().size(), 1u);

    // An array is no player record; like a null player it is refused with null, and the list does
    // not grow.
    EXPECT_EQ(storage.add(Json::parse("[1,2]")), nullptr);
    EXPECT_EQ(storage.add(PlayerStorage::PlayerPtr{}), nullptr);
    EXPECT_EQ(storage.getList().size(), 1u);
}

TEST(PlayerStorage, BatchAddAnnouncesOnlyNewPlayersInOneEvent) {
    PlayerStorage storage;
    storage.batchAdd({friendInGame(1), friendInGame(2)});
    EventRecorder events(storage, {PlayerStorage::FRIENDS_ADDED, PlayerStorage::STRANGER_ADDED});
    // Known players and an empty batch give no event at all, rather than one with an empty list.
    storage.batchAdd({friendInGame(1), friendInGame(2)});
    storage.batchAdd({});
    EXPECT_TRUE(events.heard.empty());

    // Player 2 is known and left out of the event. Player 3 and the invitable friend, who gets id
    // -1, share a single friends_added.
    storage.batchAdd({friendInGame(2), friendInGame(3), invitable("x")});
    ASSERT_EQ(events.types(), (std::vector<std::string>{"friends_added"}));
    EXPECT_EQ(ids(events.dataAt<PlayerList>(0)), (std::vector<std::int32_t>{3, -1}));
}

TEST(PlayerStorage, PagesPutInGamePlayersFirst) {
    PlayerStorage storage;
    // 25 friends: every fifth an invitable friend, registered among the players who play.
    PlayerList batch;
    // The numbers 5, 10, 15, 20 and 25 become invitable friends, which leaves 20 who play. They
    // fill page 1 exactly, and the five others make up page 2.
    for (int i = 1; i <= 25; ++i) batch.push_back(i % 5 == 0 ? invitable("s" + std::to_string(i)) : friendInGame(i));
    storage.batchAdd(batch);
    const PlayerStorage::Filters friends{{"isFriend", true}};

    const auto page1 = storage.getPerPage(1, 20, friends);
    const auto page2 = storage.getPerPage(2, 20, friends);
    ASSERT_EQ(page1.size(), 20u);
    ASSERT_EQ(page2.size(), 5u);
    // A third page of 20 would start after entry 40, beyond the 25 friends, so it is empty.
    EXPECT_TRUE(storage.getPerPage(3, 20, friends).empty());
    for (const auto& p : page1) EXPECT_TRUE(p->inGame());
    EXPECT_EQ(ids(page2), (std::vector<std::int32_t>{-1, -2, -3, -4, -5}));
    // In-game players keep their order of registration.
    EXPECT_EQ(page1.front()->id(), 1);
    // The last friend who plays is 24, because 25 is an invitable one.
    EXPECT_EQ(page1.back()->id(), 24);

    // Pages count from 1, and a page or size below 1 gives an empty list.
    EXPECT_TRUE(storage.getPerPage(0, 20).empty());
    EXPECT_TRUE(storage.getPerPage(-1, 20).empty());
    EXPECT_TRUE(storage.getPerPage(1, 0).empty());
    EXPECT_TRUE(storage.getPerPage(1, -5).empty());
    // Without filters the storage's own list is the one sorted.
    EXPECT_EQ(storage.getPerPage(2, 20).size(), 5u);
    EXPECT_FALSE(storage.getList().back()->inGame());
}

TEST(PlayerStorage, FiltersMatchEveryCondition) {
    PlayerStorage storage;
    auto free = player(R"({"id":1,"is_friend":true,"in_game":true,"is_online":true,"in_chain":false})");
    auto busy = player(R"({"id":2,"is_friend":true,"in_game":true,"is_online":true,"in_chain":true})");
    auto offline = player(R"({"id":3,"is_friend":true,"in_game":true,"is_online":false})");
    auto stranger = player(R"({"id":4,"is_friend":false,"in_game":true,"is_online":true})");
    storage.batchAdd({free, busy, offline, stranger});
    // Every condition has to hold: player 2 fails on inChain, 3 on isOnline and 4 on isFriend, so
    // only 1 is left. No conditions at all let everyone through.
    const PlayerStorage::Filters freeForChain{{"isFriend", true}, {"inGame", true}, {"inChain", false}, {"isOnline", true}};
    EXPECT_EQ(ids(storage.getFilteredList(freeForChain)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(storage.getFilteredList({}).size(), 4u);
    // An unknown flag matches nobody, even when the wanted value is false.
    EXPECT_TRUE(storage.getFilteredList({{"noSuchFlag", false}}).empty());
}

TEST(PlayerStorage, RelaysStatusChangesUntilRemoved) {
    PlayerStorage storage;
    auto p = storage.add(Json::parse(R"({"id":8,"is_online":true})"));
    EventRecorder events(storage, {PlayerStorage::PLAYER_UPDATE_ONLINE_STATUS, PlayerStorage::PLAYER_REMOVED,
                                   PlayerStorage::PLAYER_KRITICAL_REMOVED});
    p->isOnline(false);
    p->inChain(true);
    // The value is already true, so nothing is relayed and the count stays at two.
    p->inChain(true);
    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.dataAt<PlayerStorage::PlayerPtr>(0), p);
    EXPECT_EQ(events.dataAt<PlayerStorage::PlayerPtr>(1), p);

    storage.remove(friendInGame(8));  // another object with the same id is not in the list
    EXPECT_EQ(events.heard.size(), 2u);
    storage.remove(p);
    // A removal sends two events, in this order, after the two status updates.
    EXPECT_EQ(events.types(), (std::vector<std::string>{"player_update_status", "player_update_status",
                                                        "player_removed", "PLAYER_KRITICAL_REMOVED"}));
    EXPECT_EQ(events.dataAt<PlayerList>(2), PlayerList{p});
    EXPECT_EQ(storage.getPlayerById(8), nullptr);
    // The player was offline, so this is a real change. It goes unheard because the removal also
    // ends the relay.
    p->isOnline(true);
    EXPECT_EQ(events.heard.size(), 4u);
}

TEST(PlayerStorage, RepeatedLoginUpdatesTheSameCurrentPlayer) {
    PlayerStorage storage;
    // The answer has three states: -1 before any login, 1 for a player with an empty facebook_id,
    // 0 for one who has it.
    EXPECT_EQ(storage.isGuest(), -1);
    EventRecorder events(storage, {PlayerStorage::PLAYER_CURRENT_INIT});
    storage.createCurrentPlayer(Json::parse(R"({"user_id":5,"username":"Guest","facebook_id":"","silver":10})"));
    auto current = storage.current();
    ASSERT_TRUE(current);
    EXPECT_EQ(storage.isGuest(), 1);

    storage.createCurrentPlayer(Json::parse(R"({"user_id":5,"username":"Bob","facebook_id":"100","silver":20})"));
    EXPECT_EQ(storage.current(), current);
    EXPECT_EQ(current->name(), "Bob");
    EXPECT_EQ(current->resources()->silver(), 20);
    EXPECT_EQ(storage.isGuest(), 0);
    // Both logins announce the current player, the update as well as the creation.
    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.dataAt<PlayerStorage::PlayerPtr>(1), current);
    // The current player is not registered in the list, so a lookup by its id finds nothing.
    EXPECT_EQ(storage.getPlayerById(5), nullptr);
}

TEST(PlayerStorage, LoginWithoutAUserRecordKeepsThePlayerAndIsLogged) {
    auto logs = std::make_shared<test::FakeTransport>();
    // The fake transport is in place before the first login, so both reports land in it and
    // nothing goes out to a server.
    test::InstalledTransport installed(logs);
    PlayerStorage storage;
    // Without a record an empty player is still made, so callers have one to read. The later
    // string record must leave that player and its 40 silver alone.
    storage.createCurrentPlayer(nullptr);
    ASSERT_TRUE(storage.current());
    auto current = storage.current();
    storage.current()->resources()->silver(40);
    storage.createCurrentPlayer(Json::parse("\"junk\""));
    EXPECT_EQ(storage.current(), current);
    EXPECT_EQ(current->resources()->silver(), 40);
    // Two reports to the server's log, sent one after the other.
    ASSERT_EQ(logs->count(), 1u);
    // The second report waits for the answer to the first, so it can only be counted after this
    // call.
    logs->answer(0, 200, "{}");
    ASSERT_EQ(logs->count(), 2u);
    logs->answer(1, 200, "{}");
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(test::valueOf(logs->request(i).form, "category"), "CLIENT");
}

}  // namespace
}  // namespace zelvo
