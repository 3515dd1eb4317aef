// The friends, strangers and opponents answers: players made from their entries, the invitable
// friends asked of the social network, and what reaches the player storage and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerVO.h"
#include "utils/globals/Places.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/ResponseFriends.h"
#include "utils/connections/serverBridges/ResponseOpponents.h"
#include "utils/connections/serverBridges/ResponseStrangers.h"

namespace zelvo {
namespace {

using test::Json;
using Players = PlayerStorage::PlayerList;

// A friends or strangers entry of the player `id`.
Json entry(int id, const Json& online = false, bool tournamentPlace = true) {
    // The values follow from the id, so a test can work out what to expect: entry(10) has silver
    // 110, in_chain 0, tournament_place 3 and "fb-10". The marks lie beside "user", not in it. The
    // online mark is a Json so that a test can pass something other than a boolean.
    Json e{{"user", {{"user_id", id}, {"username", "Player " + std::to_string(id)}, {"silver", 100 + id}}},
           {"user_id", id},
           {"in_chain", id % 2},
           {"is_online", online},
           {"facebook_id", "fb-" + std::to_string(id)}};
    if (tournamentPlace) e["tournament_place"] = id % 7;
    return e;
}
Json entries(int first, int count, int online = 0) {
    Json list = Json::array();
    // The online ones come first: entries(10, 5, 2) gives 10 and 11 online and 12 to 14 offline.
    for (int i = 0; i < count; ++i) list.push_back(entry(first + i, i < online));
    return list;
}
// The social network's invitable friends `first` .. `first + count - 1`.
Json invitables(int first, int count) {
    // The picture's address lies two levels down, under "picture" and "data", and is expected back
    // as the player's avatar.
    Json list = Json::array();
    for (int i = first; i < first + count; ++i)
        list.push_back({{"id", "invite-" + std::to_string(i)},
                        {"name", "Friend " + std::to_string(i)},
                        {"picture", {{"data", {{"url", "http://127.0.0.1/p/" + std::to_string(i) + ".png"}}}}}});
    return list;
}

std::vector<std::int32_t> ids(const Players& players) {
    std::vector<std::int32_t> out;
    for (const auto& p : players) out.push_back(p->id());
    return out;
}

// Splits a friends answer into its two stages. The game server's answer is given by answerPreset,
// which leads to a request to the social network; that request stays open in pending until the
// test answers it. What the storage announces meanwhile is kept in announced.
class FriendsAnswersTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        clearOthers();
        app.initGameClasses();
        app.facebook()->access_token("");
        // Stands in for the social network's transport. It keeps the reply callbacks instead of
        // calling them, so the test decides when, and with what, each request ends.
        app.socialSdk().transport([this](const std::string& method, const std::string& url,
                                         const platform::device::SocialSdk::Params& params, auto reply) {
            const std::string path = url.substr(app.socialSdk().graphBase().size());
            if (path != "me/invitable_friends") return;  // analytics posts are not answered
            graphCalls.push_back({method, params});
            pending.push_back(std::move(reply));
        });
        auto& storage = *GameStorage::getInstance().playerStorage();
        // Both events go into one list in the order they come. The storage outlives the fixture
        // and the listeners capture it, so their ids are kept for removal.
        for (const char* type : {PlayerStorage::FRIENDS_ADDED, PlayerStorage::STRANGER_ADDED})
            listeners_.emplace_back(type, storage.addEventListener(type, [this](platform::core::Event& e) {
                announced.push_back({e.type(), std::any_cast<Players>(e.data())});
            }));
    }
    void TearDown() override {
        auto& storage = *GameStorage::getInstance().playerStorage();
        // The listeners go first, so that nothing done to the storage below reaches a fixture that
        // is being taken down.
        for (const auto& [type, id] : listeners_) storage.removeEventListener(type, id);
        // An open reply holds its handler, so dropping the replies lets go of those handlers too.
        pending.clear();
        clearOthers();
        AnswerFixture::TearDown();
    }
    static void clearOthers() {
        auto& storage = *GameStorage::getInstance().playerStorage();
        // The loop runs over its own copy, because remove changes the storage's list.
        const auto everyone = storage.getList();
        for (const auto& p : everyone) storage.remove(p);
    }

    // Sends the preset and answers it with that `data`.
    void answerPreset(const RequestPreset& preset, const Json& data) {
        // The number of requests so far is the index of the one about to be sent, which is then
        // the one to answer.
        const std::size_t sent = fake->count();
        auto request = ServerFactory::getInstance().createByPreset(preset);
        ASSERT_TRUE(request);
        request->start();
        // A failed assertion leaves this helper but not the test that called it, so the test's own
        // checks still run.
        ASSERT_EQ(fake->count(), sent + 1);
        fake->answer(sent, 200, platform::json::stringify(Json{{"data", data}}));
        rt.runPosted();
    }
    // The social network answers the oldest open invitable-friends request.
    void graphAnswers(const Json& data, int status = 200) {
        ASSERT_FALSE(pending.empty());
        auto reply = pending.front();
        // The reply is taken out before it is called. When this helper returns, its local copy is
        // gone as well, so the callback no longer keeps the handler alive.
        pending.erase(pending.begin());
        // With status 200 the data is wrapped under "data"; with another status the body goes out
        // as given, as an error has its own shape. The empty last argument means no transport
        // error.
        reply(status, platform::json::stringify(status == 200 ? Json{{"data", data}} : data), "");
        rt.runPosted();
    }
    std::string limitAsked(std::size_t i) const {
        for (const auto& [k, v] : graphCalls.at(i).second)
            if (k == "limit") return v;
        // A request without a limit gives an empty text, which matches none of the expected
        // numbers.
        return "";
    }

    struct Announced {
        std::string type;
        Players players;
    };
    // Keeps each invitable-friends request, answered or not, whereas pending shrinks as replies
    // are given. The two indexes therefore part after the first answer.
    std::vector<std::pair<std::string, platform::device::SocialSdk::Params>> graphCalls;
    std::vector<platform::device::SocialSdk::TransportReply> pending;
    std::vector<Announced> announced;

private:
    std::vector<std::pair<std::string, platform::core::ListenerId>> listeners_;
};

TEST_F(FriendsAnswersTest, TheInvitableCountFollowsTheOfflineEntries) {
    // For the short lists the limit comes to 20 less the number of entries: 5 give 15, 4 give 16,
    // 2 give 18 and none gives 20. The long list of 30, with 20 offline, asks for 42. Data that is
    // no list counts as no entries.
    struct Case {
        const char* what;
        Json data;
        const char* limit;
    } cases[] = {
        {"5 entries, 2 online", entries(10, 5, 2), "15"},
        {"30 entries, 10 online", entries(100, 30, 10), "42"},
        {"no entries", Json::array(), "20"},
        {"data that is no list", Json{{"user", entry(1)["user"]}}, "20"},
        {"null data", Json(), "20"},
        {"is_online 1 counts as offline", Json::array({entry(200, 1), entry(201, true)}), "18"},
        {"entries without a user are counted, and online only when read",
         Json::array({Json{{"is_online", true}}, 7, entry(300, true), Json{{"user", "x"}, {"is_online", true}}}), "16"},
    };
    for (const auto& c : cases) {
        graphCalls.clear();
        pending.clear();
        answerPreset(PresetEnums::GET_FRIENDS, c.data);
        // One request goes out for each answer, even when the data is null or holds no friends.
        ASSERT_EQ(graphCalls.size(), 1u) << c.what;
        EXPECT_EQ(graphCalls[0].first, "GET");
        EXPECT_EQ(limitAsked(0), c.limit) << c.what;
    }
    pending.clear();  // those handlers go without an answer
    EXPECT_TRUE(announced.empty()) << "nothing is added before the social network answers";
}

TEST_F(FriendsAnswersTest, FriendsJoinTheStorageWithTheInvitableFriendsOnceTheSocialNetworkAnswers) {
    auto& storage = *GameStorage::getInstance().playerStorage();
    // One friend is held already (a live event brought him).
    auto held = storage.add(Json{{"user_id", 11}, {"username", "Held"}, {"in_game", true}, {"is_friend", true}});
    // Forgets what adding the held friend may have announced, so that the list below belongs to
    // the answer alone.
    announced.clear();
    Json data = entries(10, 3, 1);
    data.push_back(Json{{"user_id", 99}});  // no "user": skipped
    answerPreset(PresetEnums::GET_FRIENDS, data);

    EXPECT_TRUE(announced.empty()) << "the friends wait for the social network";
    // Not even stored yet: a friend from the first answer cannot be looked up while the second is
    // open.
    EXPECT_EQ(storage.getPlayerById(10), nullptr);
    graphAnswers(invitables(1, 3));

    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].type, PlayerStorage::FRIENDS_ADDED);
    const auto added = announced[0].players;
    // Five are left of the seven entries sent: 10 and 12 from the game server and three invitable
    // friends. 11 is held already and 99 has no user.
    ASSERT_EQ(added.size(), 5u) << "only the new players";
    EXPECT_EQ(added[0]->id(), 10);
    EXPECT_EQ(added[1]->id(), 12);
    EXPECT_EQ(storage.getPlayerById(11), held) << "the held friend is not replaced";
    // Invitable friends have no player id, so they get negative ones, each one lower than the
    // last. The counter runs on between answers, so the test reads the first id instead of fixing
    // it.
    const std::int32_t first = added[2]->id();
    EXPECT_LT(first, 0);
    EXPECT_EQ(added[3]->id(), first - 1);
    EXPECT_EQ(added[4]->id(), first - 2);

    // The friend's marks come from beside his record.
    const auto& friend_ = added[0];
    EXPECT_TRUE(friend_->isFriend());
    // The entry has no "in_game" of its own: a friend from the game server counts as in the game,
    // an invitable one below does not.
    EXPECT_TRUE(friend_->inGame());
    EXPECT_TRUE(friend_->isOnline());
    EXPECT_FALSE(friend_->inChain());
    EXPECT_EQ(friend_->facebook_id(), "fb-10");
    // 10 % 7 is 3, as entry() sets it.
    EXPECT_EQ(friend_->tournamentPlace(), 3);
    EXPECT_EQ(friend_->name(), "Player 10");
    // An invitable friend.
    const auto& invitable = added[2];
    EXPECT_TRUE(invitable->isFriend());
    EXPECT_FALSE(invitable->inGame());
    EXPECT_FALSE(invitable->isOnline());
    EXPECT_EQ(invitable->facebook_id(), "invite-1");
    EXPECT_EQ(invitable->name(), "Friend 1");
    EXPECT_EQ(invitable->avatar(), "http://127.0.0.1/p/1.png");

    // A later answer's invitable friends continue the ids.
    announced.clear();
    answerPreset(PresetEnums::GET_FRIENDS, Json::array());
    graphAnswers(invitables(4, 2));
    ASSERT_EQ(announced.size(), 1u);
    // The first answer used first, first - 1 and first - 2. Going on from there keeps the ids
    // unique in the storage.
    EXPECT_EQ(ids(announced[0].players), (std::vector<std::int32_t>{first - 3, first - 4}));
}

TEST_F(FriendsAnswersTest, WithoutTheSocialNetworksResultTheFriendsAloneAreAdded) {
    struct Case {
        const char* what;
        int status;
        Json body;
    } cases[] = {
        {"a refused request", 400, Json{{"error", {{"code", 190}, {"message", "Invalid OAuth access token."}}}}},
        {"an answer that is no list", 200, Json{{"id", "x"}}},
    };
    // Each case takes new ids, 400 and 401, then 410 and 411. Players held from the case before
    // would not be announced again.
    int id = 400;
    for (const auto& c : cases) {
        announced.clear();
        answerPreset(PresetEnums::GET_FRIENDS, entries(id, 2));
        graphAnswers(c.body, c.status);
        ASSERT_EQ(announced.size(), 1u) << c.what;
        EXPECT_EQ(ids(announced[0].players), (std::vector<std::int32_t>{id, id + 1})) << c.what;
        id += 10;
    }
    // A request that fails on the way.
    announced.clear();
    answerPreset(PresetEnums::GET_FRIENDS, entries(500, 1));
    // Called directly, since graphAnswers has no way to pass a transport error. Status 0 stands
    // for no HTTP answer at all.
    pending.front()(0, "", "Couldn't connect to server");
    pending.clear();
    rt.runPosted();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(ids(announced[0].players), (std::vector<std::int32_t>{500}));
}

TEST_F(FriendsAnswersTest, TheHandlerLivesUntilTheSocialNetworkCallsBack) {
    // Made by hand instead of through a preset, so that the test knows who owns it: this pointer
    // and the callback given to the social network.
    auto handler = std::make_shared<ResponseFriends>();
    handler->parseResponse(entries(600, 2));
    std::weak_ptr<ResponseFriends> weak = handler;
    // The players are made while the answer is parsed, before the social network has said
    // anything. What waits is adding them to the storage.
    EXPECT_EQ(handler->players().size(), 2u);
    handler.reset();
    EXPECT_FALSE(weak.expired()) << "the callback holds it";
    // Even an empty list completes the handler: it adds its two friends and is then released
    // together with the callback.
    graphAnswers(Json::array());
    EXPECT_TRUE(weak.expired()) << "and nothing else";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(ids(announced[0].players), (std::vector<std::int32_t>{600, 601}));
}

TEST_F(FriendsAnswersTest, TheFriendsPlaceIsWorkedOutAgain) {
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The current player lives for the run: the friends are ranked around his points.
    if (!storage.current()) storage.createCurrentPlayer(Json{{"user_id", 1}, {"username", "Me"}, {"in_game", true}});
    // The ranking uses this value, so the friends' points are set relative to it and the test
    // holds whatever the current player has.
    const std::int32_t points = storage.current()->scoreFriendsSortIndex();
    // Zero is a mark that the place has not been worked out, as the result expected below is 3.
    MainServerVars::scores().places()->by_friends_list(0);
    Json data = Json::array();
    for (int i = 0; i < 3; ++i) {
        Json e = entry(700 + i);
        // The three friends get points + 1, points + 2 and points - 1. Two stand above the current
        // player, which makes him third.
        e["user"]["zelvo"] = i == 2 ? points - 1 : points + 1 + i;
        data.push_back(e);
    }
    answerPreset(PresetEnums::GET_FRIENDS, data);
    EXPECT_EQ(MainServerVars::scores().places()->by_friends_list(), 0) << "not before the players are in";
    graphAnswers(Json::array());
    EXPECT_EQ(MainServerVars::scores().places()->by_friends_list(), 3);
}

TEST_F(FriendsAnswersTest, AStrangersPageAnnouncesTheNewOnesTogether) {
    auto& storage = *GameStorage::getInstance().playerStorage();
    auto held = storage.add(Json{{"user_id", 805}, {"username", "Held"}, {"in_game", true}});
    // Leaves out whatever adding the held player announced.
    announced.clear();
    Json data = entries(800, 20);
    data.push_back(Json{{"in_chain", 1}});  // without a user: skipped
    answerPreset(PresetEnums::GET_STRANGERS, data);
    EXPECT_TRUE(graphCalls.empty()) << "strangers ask the social network for nothing";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].type, PlayerStorage::STRANGER_ADDED);
    // Of 800 to 819 one, 805, is held already, and the entry without a user adds nothing: 20 - 1 =
    // 19, in a single event.
    EXPECT_EQ(announced[0].players.size(), 19u);
    EXPECT_EQ(storage.getPlayerById(805), held);
    const auto stranger = storage.getPlayerById(801);
    ASSERT_TRUE(stranger);
    EXPECT_FALSE(stranger->isFriend());
    EXPECT_TRUE(stranger->inGame());
    EXPECT_TRUE(stranger->inChain());
    // The entry does carry a place, 801 % 7 = 3, so the value of a newly made player shows that it
    // was passed over.
    EXPECT_EQ(stranger->tournamentPlace(), PlayerVO().tournamentPlace()) << "a stranger's tournament place is not read";

    // Pages with nothing new, or nothing at all, announce nothing.
    announced.clear();
    // 800 to 802 are in the storage from the page above, so even a page full of players can bring
    // nothing new.
    for (const Json& page : {entries(800, 3), Json::array(), Json{{"page", 2}}, Json()})
        answerPreset(PresetEnums::GET_STRANGERS, page);
    EXPECT_TRUE(announced.empty());
}

TEST_F(FriendsAnswersTest, TheOpponentIsTheRecordTwoLevelsBelowTheData) {
    // The marks lie inside the user's record here, unlike in the friends entries, where they stand
    // beside it.
    const Json partner{{"user_id", 900}, {"username", "Partner"}, {"in_chain", 1}, {"is_online", true},
                       {"facebook_id", "fb-900"}};
    struct Case {
        const char* what;
        Json data;
        bool player;
    } cases[] = {
        {"the inner data holds the user", Json{{"data", {{"user", partner}}}}, true},
        {"the user directly under data", Json{{"user", partner}}, false},
        {"no user", Json{{"data", Json::object()}}, false},
        {"a user that is no record", Json{{"data", {{"user", 900}}}}, false},
        {"null data", Json(), false},
    };
    for (const auto& c : cases) {
        // The body gets a further "data" around the case's own. The first case is thus data, data,
        // user in the whole answer, and a user one level higher is not found.
        auto handler = deliver(ServerRequest::OPONENTS, platform::json::stringify(Json{{"data", c.data}}),
                               Json{{"id", 900}});
        auto opponents = std::dynamic_pointer_cast<ResponseOpponents>(handler);
        // The handler arrives even when there is no opponent in the answer. A missing player is
        // told by its null player().
        ASSERT_TRUE(opponents) << c.what;
        EXPECT_EQ(opponents->player() != nullptr, c.player) << c.what;
        if (!opponents->player()) continue;
        EXPECT_EQ(opponents->player()->id(), 900);
        EXPECT_EQ(opponents->player()->name(), "Partner");
        // The record says nothing of friendship; the handler marks the opponent as a friend
        // itself.
        EXPECT_TRUE(opponents->player()->isFriend());
        EXPECT_TRUE(opponents->player()->inChain());
        EXPECT_TRUE(opponents->player()->isOnline());
        EXPECT_EQ(opponents->player()->facebook_id(), "fb-900");
    }
    // The opponent lives in the handler alone. Whoever takes the answer event must get him from
    // there, as a lookup by id finds nothing.
    EXPECT_EQ(GameStorage::getInstance().playerStorage()->getPlayerById(900), nullptr) << "not added";
    EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace zelvo
