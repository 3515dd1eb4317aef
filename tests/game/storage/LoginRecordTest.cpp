/*
 * Feeds whole login answers from fixture files into PlayerStorage and checks the player model that
 * comes out. createCurrentPlayer builds the player on the first login and updates the same object
 * on later ones, passing the record on to the gifts, tournament, resources, settings and game. The
 * tests cover a full answer, the same answer twice, and one full of nulls. The answer's flash_vars
 * go separately into a launch Player, and its last_vadar through buildVadar.
 */
#include <gtest/gtest.h>

#include "game/fixtures/Fixtures.h"
#include "platform/core/Runtime.h"
#include "storage/chakra/IChakraList.h"
#include "storage/gifts/IGiftAmulet.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;

// The runtime is declared before the storage, so it exists when the storage is built and outlives
// it on destruction.
class LoginRecordTest : public ::testing::Test {
protected:
    LoginRecordTest() { rt.framesRunning(false); }
    Runtime rt{ClockKind::Virtual};
    PlayerStorage storage;
};

TEST_F(LoginRecordTest, FullLoginAnswerFillsTheModel) {
    const Json answer = fixtures::load("login_answer.json");
    const Json& user = answer["data"]["user"];
    storage.createCurrentPlayer(user);
    // The storage hands out its current player through an interface, and the cast reaches the
    // fields that belong to PlayerVO.
    auto player = std::dynamic_pointer_cast<PlayerVO>(storage.current());
    ASSERT_TRUE(player);

    // On a first login the record's name and id are the ones taken. The repeated login below reads
    // "Bob" and 5 from the very same record.
    EXPECT_EQ(player->name(), "Rob");
    EXPECT_EQ(player->id(), 9);
    EXPECT_EQ(player->facebook_id(), "100200300");
    EXPECT_EQ(storage.isGuest(), 0);
    EXPECT_FALSE(player->isFriend());
    EXPECT_TRUE(player->inChain());
    EXPECT_TRUE(player->isOnline());
    EXPECT_EQ(player->avatar(), "http://127.0.0.1:8080/avatars/5.png");
    EXPECT_EQ(player->facebookBonus(), 250);
    EXPECT_EQ(player->tutorialStep(), 1);
    EXPECT_EQ(player->viralBonusStep(), 2);
    EXPECT_EQ(player->tournamentPlace(), 6);
    EXPECT_EQ(player->deferred_tournament_popup()["tournament_id"], 70);

    const auto& gifts = player->gifts()->list();
    ASSERT_EQ(gifts.size(), 2u);
    // Only a gift that carries an amulet answers to this interface; the silver gift further down
    // must fail the same cast.
    auto amuletGift = std::dynamic_pointer_cast<IGiftAmulet>(gifts[0]);
    ASSERT_TRUE(amuletGift);
    EXPECT_EQ(amuletGift->amulet()->id(), 8);
    EXPECT_EQ(amuletGift->from_user()->name(), "Anna");
    EXPECT_EQ(amuletGift->from_user()->resources()->amulet()->id(), 7);
    EXPECT_EQ(gifts[1]->type(), "free_silver");
    EXPECT_EQ(gifts[1]->amount(), 50);
    EXPECT_EQ(std::dynamic_pointer_cast<IGiftAmulet>(gifts[1]), nullptr);

    const auto& tournament = player->current_tournament();
    ASSERT_TRUE(tournament);
    EXPECT_EQ(tournament->id(), 77);
    EXPECT_EQ(tournament->best_position(), 8);
    EXPECT_EQ(tournament->left_time_round(), 120);
    EXPECT_EQ(tournament->tournament_zelvo(), 120);
    EXPECT_EQ(tournament->start_round_best_position(), 8);
    EXPECT_EQ(tournament->store_package()["price"], 100);

    auto resources = player->resources();
    EXPECT_EQ(resources->silver(), 4000);  // 5000 less the unseen tournament win
    EXPECT_EQ(resources->zelvo(), 150);
    EXPECT_EQ(resources->amulet()->id(), 12);
    EXPECT_EQ(resources->amulet()->description(), "Brave");
    EXPECT_EQ(resources->good_zelvo_amulet()->type(), 3);
    EXPECT_EQ(resources->available_talismans().size(), 2u);
    EXPECT_EQ(resources->special_amulets()->list().size(), 2u);
    const auto chakras = resources->chakras()->list();
    // Two opened chakras come first and the current one, id 3, stands last. list(true) leaves it
    // out and gives 2.
    ASSERT_EQ(chakras.size(), 3u);
    EXPECT_EQ(chakras[0]->color(), 0xFF0000u);
    EXPECT_EQ(chakras[2]->id(), 3);
    EXPECT_EQ(resources->chakras()->list(true).size(), 2u);

    auto settings = player->settings();
    EXPECT_TRUE(settings->is_sound());
    EXPECT_FALSE(settings->is_music());
    EXPECT_EQ(settings->rate(), 25);
    EXPECT_EQ(settings->show_silver_popup(), 2);
    EXPECT_EQ(settings->free_silver_amount(), 100);
    EXPECT_EQ(settings->facebook_free_silver_object_id(), "fso-1");
    EXPECT_EQ(settings->facebook_silver_object_id(), "so-1");

    auto game = player->game();
    EXPECT_EQ(game->free_spins(), 4);
    EXPECT_TRUE(game->last_vadar().empty());  // the login's window is three lines, built by the answer
    EXPECT_EQ(game->last_silver_win(), 300);
    EXPECT_EQ(game->last_zelvo_win(), 15);

    // The three-line window of the record is widened by buildVadar, so index 4 is a valid line
    // here.
    const auto window = MainServerVars::buildVadar(user["last_vadar"]);
    EXPECT_EQ(window[4], (std::vector<std::int32_t>{10, 0, 5}));

    // This Player reads the launch values alone and shares nothing with the storage, hence user id
    // 5 here beside id 9 above.
    Player launch;
    launch.newValues(answer["data"]["flash_vars"]);
    EXPECT_EQ(launch.authKey(), "fixture-token-1");
    EXPECT_EQ(launch.user_id(), 5);
}

TEST_F(LoginRecordTest, RepeatedLoginUpdatesTheSamePlayerInPlace) {
    const Json user = fixtures::load("login_answer.json")["data"]["user"];
    storage.createCurrentPlayer(user);
    auto player = storage.current();
    auto resources = player->resources();
    auto tournament = player->current_tournament();
    // Twenty seconds of virtual time would take a countdown from 120 to 100, so the 120 checked
    // below has to come from the second record.
    rt.advance(20'000);

    storage.createCurrentPlayer(user);
    // Player, resources and tournament are compared by pointer: whoever holds them from the first
    // login must see the new values through them.
    EXPECT_EQ(storage.current(), player);
    EXPECT_EQ(player->resources(), resources);
    EXPECT_EQ(player->current_tournament(), tournament);
    EXPECT_EQ(tournament->left_time_round(), 120);
    EXPECT_EQ(player->name(), "Bob");
    EXPECT_EQ(player->id(), 5);
    // Gifts are matched by transaction id, so the same two are not appended again.
    EXPECT_EQ(player->gifts()->count(), 2u);
    EXPECT_EQ(resources->special_amulets()->list().size(), 2u);
    EXPECT_EQ(resources->chakras()->list().size(), 3u);
    // The deferred win of 1000 is taken from the record's fresh 5000, giving 4000 again. Taking it
    // from the balance already held would give 3000.
    EXPECT_EQ(resources->silver(), 4000);
    EXPECT_EQ(resources->zelvo(), 150);
}

// Nulls must read as defaults and never fail. The first half reads a player outside the game, the
// second forces in_game so that the nulls also get to the amulet, chakras and settings.
TEST_F(LoginRecordTest, LoginAnswerFullOfNullsLeavesDefaults) {
    const Json answer = fixtures::load("login_answer_nulls.json");
    storage.createCurrentPlayer(answer["data"]["user"]);
    auto player = storage.current();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name(), "");
    EXPECT_EQ(player->id(), 0);
    // A null facebook_id counts as none, which makes the player a guest.
    EXPECT_EQ(storage.isGuest(), 1);
    EXPECT_FALSE(player->inGame());
    EXPECT_EQ(player->current_tournament(), nullptr);
    EXPECT_EQ(player->gifts()->count(), 0u);
    EXPECT_EQ(player->resources()->silver(), 0);
    // Without a place the value is -1, which cannot be mistaken for a real place.
    EXPECT_EQ(player->tournamentPlace(), -1);
    EXPECT_TRUE(player->deferred_tournament_popup().is_null());

    // The same nulls read as a player in the game reach every part without failing.
    Json inGame = answer["data"]["user"];
    inGame["in_game"] = true;
    storage.createCurrentPlayer(inGame);
    // Even a record full of nulls is a repeated login, so the player object stays the same.
    EXPECT_EQ(storage.current(), player);
    EXPECT_EQ(player->resources()->amulet()->id(), 0);
    EXPECT_EQ(player->resources()->chakras()->list().size(), 1u);  // the null current chakra stands last
    EXPECT_EQ(player->resources()->chakras()->list(true).size(), 0u);
    EXPECT_EQ(player->settings()->rate(), 0);

    Player launch;
    launch.newValues(answer["data"]["flash_vars"]);
    EXPECT_EQ(launch.authKey(), "");
    // A null window still gives the full five lines.
    EXPECT_EQ(MainServerVars::buildVadar(answer["data"]["user"]["last_vadar"]).size(), 5u);
}

}  // namespace
}  // namespace zelvo
