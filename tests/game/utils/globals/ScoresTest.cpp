// The score boards' records: the friends place worked out on the client, and the rows built from
// board answers, from the social network's records and from the player himself.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {
namespace {

using test::Json;

// Gives each test an empty friends list in the player storage, which is shared by the whole run,
// and puts the earlier friends back afterwards.
class ScoresTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // The friends of earlier tests stand aside while these run.
        aside_ = storage().getList();
        // The loop walks the saved copy, not the stored list, because remove changes the stored
        // one.
        for (const auto& p : aside_) storage().remove(p);
    }
    void TearDown() override {
        // Copied before the loop for the same reason. The test's own friends must go before the
        // saved ones return, or both would be in the list.
        for (const auto& p : std::vector(storage().getList())) storage().remove(p);
        storage().batchAdd(aside_);
        AnswerFixture::TearDown();
    }
    static PlayerStorage& storage() { return *GameStorage::getInstance().playerStorage(); }
    // Makes the current player with id 7, which none of the friends' ids used in these tests
    // repeats.
    static void currentWith(std::int32_t zelvo) {
        storage().createCurrentPlayer(Json{{"user_id", 7}, {"username", "Rob"}, {"zelvo", zelvo}, {"avatar", "rob.png"}});
    }
    // Makes a friend's record without storing it; the test adds it with batchAdd. With inGame
    // false it is still a friend, but one who does not count for the place.
    static PlayerStorage::PlayerPtr other(std::int32_t id, std::int32_t zelvo, bool inGame = true) {
        return makeParsed<PlayerVO>(Json{{"id", id}, {"is_friend", true}, {"in_game", inGame}, {"zelvo", zelvo}});
    }

private:
    PlayerStorage::PlayerList aside_;
};

// The place is one more than the number of friends in the game with strictly more points. With 200
// points against 300 and 200, only the 300 counts, which gives place 2; a tie at 500 leaves the
// player first. The order of the friends does not matter.
TEST_F(ScoresTest, TheFriendsPlaceCountsTheFriendsInTheGameWithMorePoints) {
    struct Case {
        const char* name;
        std::int32_t own;
        std::vector<std::pair<std::int32_t, std::int32_t>> friends;  // id, points
        std::vector<std::int32_t> notPlaying;                        // points of friends not in the game
        std::int32_t place;
    };
    const std::vector<Case> cases = {
        {"300, 200 and the player's 200", 200, {{1, 300}, {2, 200}}, {}, 2},
        {"200, 300 and the player's 200", 200, {{2, 200}, {1, 300}}, {}, 2},
        {"500 and 500", 500, {{1, 500}}, {}, 1},
        {"nobody", 40, {}, {}, 1},
        {"the most points", 900, {{1, 300}, {2, 800}}, {}, 1},
        {"a friend not in the game", 10, {{1, 5}}, {1000, 2000}, 1},
    };
    auto& places = *MainServerVars::scores().places();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Friends of the case before would still count, so the list is emptied for each case.
        for (const auto& p : std::vector(storage().getList())) storage().remove(p);
        currentWith(c.own);
        PlayerStorage::PlayerList batch;
        for (const auto& [id, points] : c.friends) batch.push_back(other(id, points));
        // Numbering starts at 100 to keep these ids apart from those of the playing friends, 1 and
        // 2.
        std::int32_t id = 100;
        for (std::int32_t points : c.notPlaying) batch.push_back(other(id++, points, false));
        storage().batchAdd(batch);
        // No case expects place 0, so a result left over from the case before cannot pass for a
        // new one.
        places.by_friends_list(0);
        // The counter keeps growing through the cases, so only the difference over one update is
        // checked.
        const int redrawn = screen->topPanel->placesRedrawn;
        MainServerVars::scores().updateFriendsPlaces();
        EXPECT_EQ(places.by_friends_list(), c.place);
        EXPECT_EQ(places.byFriendsList(), c.place);
        EXPECT_EQ(screen->topPanel->placesRedrawn, redrawn + 1) << "the top panel redraws its medals";
    }
}

// A player, once made, stays for the run: the check runs in a fresh run of the test program.
TEST_F(ScoresTest, WithoutACurrentPlayerTheFriendsPlaceStays) {
    // The threadsafe style starts the test program again for the child process and runs only this
    // test there. A plain fork would inherit the current player made by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::_Exit ends the child at once, without TearDown or static destructors, and passes the
    // result on as the exit code.
    EXPECT_EXIT(
        {
            if (storage().current()) std::_Exit(2);
            storage().batchAdd({other(1, 300)});
            MainServerVars::scores().places()->by_friends_list(5);
            MainServerVars::scores().updateFriendsPlaces();
            const bool kept = MainServerVars::scores().places()->by_friends_list() == 5 && screen->topPanel->placesRedrawn == 0;
            std::_Exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "exit 1: the place changed or the medals were redrawn; 2: a player existed";
}

TEST_F(ScoresTest, RowsFromBoardAnswersAndFromTheSocialNetwork) {
    struct Case {
        const char* name;
        const char* record;
        double id;  // NaN: no game id
        // The name expected in the row; the trailing underscore sets it apart from the label of
        // the case.
        std::string name_;
        double zelvo;
        std::optional<std::string> avatar;
        // True when the row has no usable game id, and so hasId must be false.
        bool invitation;
    };
    const double nan = std::nan("");
    // The name may come from "username" or "name", the id from "user_id" or "id", and numbers may
    // be text. An id that is no number reads as NaN and, like id 0, counts as no id. A missing
    // score also reads as NaN, not 0.
    const std::vector<Case> cases = {
        {"a board row", R"({"user_id":42,"username":"Ann","zelvo":120,"avatar":"ann.png"})", 42, "Ann", 120, "ann.png", false},
        {"numbers as text", R"({"id":"43","name":"Bo","zelvo":"7"})", 43, "Bo", 7, std::nullopt, false},
        {"a social-network friend", R"({"id":"AaZt9qX","name":"Cy","picture":{"data":{"url":"http://p/cy.jpg"}}})", nan, "Cy", nan,
         "http://p/cy.jpg", true},
        {"a picture without an address", R"({"user_id":44,"picture":{"data":{}}})", 44, "", nan, std::nullopt, false},
        {"id 0", R"({"user_id":0})", 0, "", nan, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UserScoreInfo row(Json::parse(c.record));
        // NaN is not equal to itself, so EXPECT_EQ would fail even when the row is right.
        if (std::isnan(c.id)) {
            EXPECT_TRUE(std::isnan(row.id()));
        } else {
            EXPECT_EQ(row.id(), c.id);
        }
        EXPECT_EQ(row.hasId(), !c.invitation);
        EXPECT_EQ(row.name(), c.name_);
        if (std::isnan(c.zelvo)) {
            EXPECT_TRUE(std::isnan(row.zelvo()));
        } else {
            EXPECT_EQ(row.zelvo(), c.zelvo);
        }
        EXPECT_EQ(row.avatar(), c.avatar);
        // The address inside "picture" ends up in the avatar; the picture property itself stays an
        // empty object even when the record has one.
        EXPECT_EQ(row.picture(), Json::object());
    }
    // The list entry "x" is not a record and is skipped, so three entries give two chakras and the
    // one with id 5 moves to index 1.
    const UserScoreInfo withChakras(Json::parse(R"({"chakras":[{"id":2,"name":"Sacral"},"x",{"id":5}],"facebookId":"tok"})"));
    ASSERT_TRUE(withChakras.chakras());
    ASSERT_EQ(withChakras.chakras()->size(), 2u);
    EXPECT_EQ(withChakras.chakras()->at(1)->id(), 5);
    EXPECT_EQ(withChakras.facebookId(), "tok");
    EXPECT_FALSE(UserScoreInfo().chakras());
}

// The row gathers from two places: id, name, points, avatar and amulet come from the stored
// current player, the chakras from the shared user. Amulet and chakras are the same objects, not
// copies.
TEST_F(ScoresTest, TheOwnRowComesFromTheCurrentPlayer) {
    currentWith(250);
    const auto& player = storage().current();
    const auto worn = player->resources()->amulet();
    MainServerVars::user().chackras(Player::ChakraList{std::make_shared<GlobalChackra>(Json{{"id", 1}})});
    UserScoreInfo row;
    row.createSelf();
    EXPECT_EQ(row.id(), 7);
    EXPECT_EQ(row.name(), "Rob");
    EXPECT_EQ(row.zelvo(), 250);
    EXPECT_EQ(row.avatar(), "rob.png");
    EXPECT_EQ(row.newAmulet(), worn);
    ASSERT_TRUE(row.chakras());
    EXPECT_EQ(row.chakras()->at(0), MainServerVars::user().chackras()->at(0));

    // Without an amulet worn the row has none.
    player->resources()->clearAmulet();
    UserScoreInfo bare;
    bare.createSelf();
    EXPECT_EQ(bare.newAmulet(), nullptr);
    // The shared user outlives the test, so its chakra list is taken away again.
    MainServerVars::user().chackras(std::nullopt);
}

}  // namespace
}  // namespace zelvo
