// The login answer's player record, fully after a login and reduced after a re-login; the start
// bonus; another player's record asked for by id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fixtures/Fixtures.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/serverBridges/Daily.h"
#include "utils/connections/serverBridges/ResponseUserInfo.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/DailyBonusVO.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/WelcomeBonusVO.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {
namespace {

using test::Json;

// Flattens the opened chakras to their ids in stored order, so a comparison also checks the
// sorting. A list that was not set reads as an empty one: value_or hands the loop its own copy
// either way.
std::vector<std::int32_t> chakraIds() {
    std::vector<std::int32_t> ids;
    for (const auto& c : MainServerVars::user().chackras().value_or(Player::ChakraList{})) ids.push_back(c->id());
    return ids;
}

// googletest builds a new fixture object for each test, so the login record is loaded afresh and a
// test may change its fields without affecting the next.
class ResponseUsersTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        SoketConnect::socket(nullptr);  // each test starts before the first login of the run
    }
    Json user = fixtures::load("login_answer.json")["data"]["user"];
};

// The current player lives for the run: a test that needs his tournament gives him one first, not
// yet followed.
void giveTournament(const std::shared_ptr<IPlayer>& player) {
    // The player must exist before this call, since he is dereferenced at once. A tournament he
    // already has is kept and only disconnected, so a later connected() can only come from the
    // handling under test.
    if (!player->current_tournament()) player->current_tournament(std::make_shared<TournamentVO>());
    player->current_tournament()->disconnect();
}

TEST_F(ResponseUsersTest, FullHandlingFillsTheStateOpensTheChannelAndAsksForFriendsAndStrangers) {
    // The player is made ahead of the parse because giveTournament needs him. The parse then has
    // to find him and fill him in.
    GameStorage::getInstance().playerStorage()->createCurrentPlayer(user);
    giveTournament(current());
    // The window is emptied and the recorded calls are dropped, so what is checked below comes
    // from parseResponse and not from the preparation.
    MainServerVars::vadar({});
    screen->calls.clear();
    ResponseUsers().parseResponse(user);

    ASSERT_TRUE(current());
    EXPECT_EQ(current()->facebook_id(), "100200300");
    EXPECT_NE(SoketConnect::socket(), nullptr) << "the live channel is opened";

    // Sound on, music off, on the corner panel and in the sound service.
    EXPECT_TRUE(screen->bottomRightPanel()->model()->sound());
    EXPECT_FALSE(screen->bottomRightPanel()->model()->music());
    EXPECT_TRUE(app.embdedSound()->canPlaySounds());
    EXPECT_FALSE(app.embdedSound()->canPlayMusic());

    // The last reel window: drum d is (thirdLine[d], secondLine[d], fistLine[d]).
    const MainServerVars::Vadar window{{1, 6, 1}, {2, 7, 2}, {3, 8, 3}, {4, 9, 4}, {10, 0, 5}};
    // Drum 4 is {10, 0, 5}: thirdLine[4] is 10, secondLine[4] is 0 and fistLine[4] is 5. Symbol 0
    // is a real face here, not an empty place. The same window must reach both the global state
    // and the player's game.
    EXPECT_EQ(MainServerVars::vadar(), window);
    EXPECT_EQ(current()->game()->last_vadar(), window);

    // The next chakra and the opened ones.
    ASSERT_TRUE(MainServerVars::user().next_chakra());
    EXPECT_EQ(MainServerVars::user().next_chakra()->id(), 3);
    EXPECT_EQ(MainServerVars::user().current_chakra_id(), 3);
    EXPECT_EQ(chakraIds(), (std::vector<std::int32_t>{1, 2}));
    // Two ids were opened, 1 and 2, so chakraId ends as 2 while current_chakra_id stays 3. The two
    // numbers answer different questions and must not be merged.
    EXPECT_EQ(MainServerVars::user().chakraId(), 2) << "the number of opened chakras replaces the id";

    ASSERT_TRUE(MainServerVars::start_bonus());
    // The type of the object tells the kind of bonus, and its total of 700 is the same number that
    // the analytics event carries.
    EXPECT_TRUE(std::dynamic_pointer_cast<DailyBonusVO>(MainServerVars::start_bonus()));
    EXPECT_EQ(MainServerVars::start_bonus()->total(), 700);
    EXPECT_EQ(appEvents, (std::vector<std::string>{R"(silver collected {"_valueToSum":700})"}));

    ASSERT_TRUE(current()->current_tournament());
    EXPECT_TRUE(current()->current_tournament()->connected());

    // The whole list is compared, so a call that is added, dropped or moved fails here. The reel
    // window is shown before the user panel, and the chakra calls come last.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"updateVadar", "userUpdate", "checkCloud", "createAmuletTimer",
                                                       "createAmulet", "updateZelvoInChakrasPanel", "updateChackras"}));
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"friends", "strangers"}));
}

TEST_F(ResponseUsersTest, ManualHandlingUpdatesThePlayerAndNothingOfTheChannelSoundDrumsOrChakras) {
    // A full login comes first, so there is a complete state that the reduced handling could
    // spoil.
    ResponseUsers().parseResponse(user);
    const auto player = current();
    const auto chakras = MainServerVars::user().chackras();
    // Both switches are set against what the next record asks for: sound off while it says on,
    // music on while it says off. Handling that touched them would flip at least one.
    app.embdedSound()->canPlaySounds(false);  // as the activation left them
    app.embdedSound()->canPlayMusic(true);
    MainServerVars::vadar({});
    // Clearing the bonus means the WelcomeBonusVO found at the end was made by the manual
    // handling.
    MainServerVars::start_bonus(nullptr);
    screen->calls.clear();
    // The first login has already sent its requests, so the count is remembered here and compared
    // afterwards instead of being expected to be zero.
    const std::size_t sent = fake->count();
    SoketConnect::socket(nullptr);

    // The copy differs from the first record in each area of interest. Silver and the bonus must
    // come through, while the sound flag and chakra 6 must be ignored: the next chakra stays 3.
    Json again = user;
    again["silver"] = 1234;
    again["deferred_tournament_popup"] = nullptr;
    again["is_sound"] = true;
    again["current_chakra"] = {{"id", 6}};
    again["bonus"] = {{"name_bonus", "welcome"}, {"total", 300}};
    // The full login may have connected the tournament, so it is disconnected again. Connecting it
    // is one of the things that the reduced handling still does.
    giveTournament(current());
    ResponseUsers().parseResponseManual(again);

    EXPECT_EQ(current(), player) << "the same player, updated in place";
    EXPECT_EQ(current()->resources()->silver(), 1234);
    EXPECT_EQ(SoketConnect::socket(), nullptr) << "no live channel";
    EXPECT_EQ(fake->count(), sent) << "no friends or strangers";
    EXPECT_FALSE(app.embdedSound()->canPlaySounds());
    EXPECT_TRUE(app.embdedSound()->canPlayMusic());
    EXPECT_TRUE(MainServerVars::vadar().empty());
    EXPECT_EQ(MainServerVars::user().next_chakra()->id(), 3);
    EXPECT_EQ(MainServerVars::user().chackras(), chakras);
    // Two of the seven calls of a full login remain: the user panel and the cloud check.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"userUpdate", "checkCloud"}));
    ASSERT_TRUE(std::dynamic_pointer_cast<WelcomeBonusVO>(MainServerVars::start_bonus()));
    EXPECT_TRUE(current()->current_tournament()->connected());
}

TEST_F(ResponseUsersTest, SecondFullLoginKeepsThePlayerAndTheConnectionAndAsksAgain) {
    ResponseUsers().parseResponse(user);
    const auto player = current();
    // Player and connection are remembered to be compared by identity: a second login has to
    // update the one and reuse the other, even when the social-network id changes.
    const auto connection = SoketConnect::socket();
    Json social = user;
    social["facebook_id"] = "100001";
    ResponseUsers().parseResponse(social);
    EXPECT_EQ(current(), player);
    EXPECT_EQ(current()->facebook_id(), "100001");
    EXPECT_EQ(SoketConnect::socket(), connection);
    // The list grows over the whole test, so each of the two logins accounts for one friends and
    // strangers pair, in that order.
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"friends", "strangers", "friends", "strangers"}));
}

TEST_F(ResponseUsersTest, ChakraEdgeCases) {
    // Ids 1, 2 and 10 in any order, and in an object instead of a list: numeric order, three opened.
    user["chakras"] = {{"b", {{"id", 10}}}, {"a", {{"id", 2}}}, {"c", {{"id", 1}}}};
    ResponseUsers().parseResponse(user);
    // The ids were written as 10, 2, 1 under the keys b, a, c. Key order would give 2, 10, 1 and
    // sorting as text 1, 10, 2, so only a numeric sort passes.
    EXPECT_EQ(chakraIds(), (std::vector<std::int32_t>{1, 2, 10}));
    EXPECT_EQ(MainServerVars::user().chakraId(), 3);

    // A current chakra but no opened ones: the count wins.
    user["chakras"] = nullptr;
    // The state carries over from the parse above, so this also shows that a null list clears the
    // three chakras opened before.
    ResponseUsers().parseResponse(user);
    EXPECT_TRUE(chakraIds().empty());
    EXPECT_EQ(MainServerVars::user().chakraId(), 0);
    EXPECT_EQ(MainServerVars::user().current_chakra_id(), 3);

    // No current chakra: only the panel's points are refreshed.
    screen->calls.clear();
    // With no current chakra the earlier id 3 is kept rather than reset. The calls were cleared
    // just before, so the count of one belongs to this parse alone.
    user["current_chakra"] = nullptr;
    ResponseUsers().parseResponse(user);
    EXPECT_EQ(MainServerVars::user().current_chakra_id(), 3) << "kept";
    EXPECT_EQ(std::count(screen->calls.begin(), screen->calls.end(), "updateZelvoInChakrasPanel"), 1);
}

TEST_F(ResponseUsersTest, ReelWindowEdgeCases) {
    // Each drum shows one repeated symbol, a window that none of the records below describes, so
    // any overwrite is visible.
    const MainServerVars::Vadar before{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};

    // No last spin: window and drums as they were.
    MainServerVars::vadar(before);
    user["last_vadar"] = nullptr;
    ResponseUsers().parseResponse(user);
    EXPECT_EQ(MainServerVars::vadar(), before);
    EXPECT_EQ(std::count(screen->calls.begin(), screen->calls.end(), "updateVadar"), 0);

    // A window without its third line cannot be shown: kept, and the server hears of it.
    user["last_vadar"] = {{"fistLine", {1, 2, 3, 4, 5}}, {"secondLine", {1, 2, 3, 4, 5}}};
    ResponseUsers().parseResponse(user);
    EXPECT_EQ(MainServerVars::vadar(), before);

    // Symbols that do not exist become holes the drums fill with faces of their own.
    user["last_vadar"] = {{"fistLine", {1, 2, 3, 4, 11}}, {"secondLine", {6, 7, 8, 9, 0}}, {"thirdLine", {-3, 2, 3, 4, 10}}};
    ResponseUsers().parseResponse(user);
    // Rows count from the third line: getSlotName(0, 0) is thirdLine[0], the -3, and
    // getSlotName(4, 2) is fistLine[4], the 11. Both become -1, while the 0 in secondLine[4] is
    // valid and stays.
    EXPECT_EQ(MainServerVars::getSlotName(0, 0), -1);
    EXPECT_EQ(MainServerVars::getSlotName(4, 2), -1);
    EXPECT_EQ(MainServerVars::getSlotName(4, 1), 0);

    const auto sent = logs();
    // Three records were parsed but two logs are expected: a null last spin is an ordinary state
    // and is not reported, unlike an incomplete window or unknown symbols.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["category"], "SERVER");
    EXPECT_EQ(sent[0]["message"]["message"], "LastVadarWithoutLines");
    EXPECT_EQ(sent[1]["message"]["message"], "LastVadarBadSymbols");
}

TEST_F(ResponseUsersTest, RecordOfNullsStillGivesAPlayerAndTouchesNoChakraOrWindow) {
    Json nulls = fixtures::load("login_answer_nulls.json")["data"]["user"];
    // A window of a single drum cannot be mistaken for one built from an answer, so finding it
    // unchanged shows that nothing wrote to it.
    MainServerVars::vadar({{1, 1, 1}});
    ResponseUsers().parseResponse(nulls);
    ASSERT_TRUE(current());
    EXPECT_EQ(MainServerVars::vadar(), (MainServerVars::Vadar{{1, 1, 1}}));
    EXPECT_EQ(MainServerVars::user().chakraId(), 0);
    EXPECT_FALSE(MainServerVars::start_bonus());
}

TEST_F(ResponseUsersTest, StartBonusKinds) {
    struct Case {
        Json bonus;
        const char* kind;  // "welcome", "daily" or "" for none
    };
    // A missing or null name counts as daily, but a name that is present and unknown gives no
    // bonus at all. A value that is not an object gives none either, even the bare text "daily".
    const Case cases[] = {
        {{{"name_bonus", "welcome"}, {"total", 10}}, "welcome"},
        {{{"name_bonus", "daily"}, {"total", 10}}, "daily"},
        {{{"name_bonus", nullptr}, {"total", 10}}, "daily"},
        {{{"total", 10}}, "daily"},
        {{{"name_bonus", "weekly"}, {"total", 10}}, ""},
        {Json(nullptr), ""},
        {Json("daily"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus.dump());
        // Without this reset a case that makes no bonus would still see the one left by the case
        // before it.
        MainServerVars::start_bonus(nullptr);
        appEvents.clear();
        Daily().parseResponse(c.bonus);
        const auto& bonus = MainServerVars::start_bonus();
        // Both casts are checked for each case, so the kind "" requires both to fail, and a bonus
        // of the wrong type fails twice.
        EXPECT_EQ(bool(std::dynamic_pointer_cast<WelcomeBonusVO>(bonus)), std::string(c.kind) == "welcome");
        EXPECT_EQ(bool(std::dynamic_pointer_cast<DailyBonusVO>(bonus)), std::string(c.kind) == "daily");
        // The analytics event goes with the bonus: exactly one when a bonus was made, none when
        // the answer gave nothing.
        EXPECT_EQ(appEvents.size(), bonus ? 1u : 0u);
        if (bonus) {
            EXPECT_EQ(bonus->name_bonus(), c.kind);
        }
    }
}

TEST_F(ResponseUsersTest, AnotherPlayersRecordJoinsTheStorageAsAStrangerWhoPlays) {
    // The inner record claims a friend who is not in the game, and the handling must overrule
    // both. The chain, online and social-network values stand beside the user record, not in it,
    // and still have to reach the player.
    Json data = {{"user", {{"user_id", 4242}, {"username", "Vera"}, {"is_friend", true}, {"in_game", false}}},
                 {"in_chain", 1},
                 {"is_online", true},
                 {"facebook_id", "fb-4242"}};
    // The handler has to combine the two levels of the answer, so a copy is kept to show that it
    // does not do so in the caller's object.
    const Json copy = data;
    ResponseUserInfo handler;
    handler.parseResponse(data);
    EXPECT_EQ(data, copy) << "the answer itself is left as it came";
    const auto& stored = handler.friend_();
    ASSERT_TRUE(stored);
    // This compares the player object itself, not his fields: the handler and the storage must
    // share one player, or later updates would reach only one of them.
    EXPECT_EQ(GameStorage::getInstance().playerStorage()->getPlayerById(4242), stored);
    EXPECT_EQ(stored->name(), "Vera");
    EXPECT_FALSE(stored->isFriend());
    EXPECT_TRUE(stored->inGame());
    EXPECT_TRUE(stored->inChain());
    EXPECT_TRUE(stored->isOnline());
    EXPECT_EQ(stored->facebook_id(), "fb-4242");

    // The storage had him already: the handler gives the player the lists hold.
    ResponseUserInfo again;
    again.parseResponse(data);
    EXPECT_EQ(again.friend_(), stored);

    ResponseUserInfo none;
    // A null user leaves the handler without a player, so callers have to test friend_() before
    // using it.
    none.parseResponse(Json{{"user", nullptr}});
    EXPECT_FALSE(none.friend_());
}

}  // namespace
}  // namespace zelvo
