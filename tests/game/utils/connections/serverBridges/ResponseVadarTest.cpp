// The spin answer: every field into the state in its order, the win lines it keeps, the chain's
// points and the spin notices on the live channel, and the answers it cannot use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "utils/connections/Log.h"
#include "game/fixtures/Fixtures.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "gameViews/StageFriendList/components/Notification/NotificationController.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/GameVO.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/ResourcesVO.h"
#include "utils/connections/serverBridges/ResponseVadar.h"
#include "utils/globals/FreeSpinButton.h"
#include "utils/globals/WinningCombination.h"
#include "utils/globals/ZelvoReel.h"

namespace zelvo {
namespace {

using test::Json;

// Each call parses a new object, so a test can alter its answer freely. Of the four win records
// one has no line and one a null line, and both carry a silver of 999 that would stand out if they
// were kept.
Json spinAnswer() {
    return Json::parse(R"({
      "zelvoReal": {"firstReal": 3, "secondReal": 25, "author": "Sage", "quote": "Patience"},
      "fistLine": [1, 2, 3, 4, 5], "secondLine": [6, 7, 8, 9, 10], "thirdLine": [0, 1, 2, 3, 4],
      "winningCombinations": [
        {"line": 4, "silver": 50, "slot": 2, "slot_count": 3, "zelvo": 1},
        {"silver": 999, "slot": 3, "slot_count": 3, "zelvo": 9},
        {"line": null, "silver": 999},
        {"line": 17, "silver": 100, "slot": 5, "slot_count": 5, "zelvo": 3}
      ],
      "isZelvoStorm": true, "bankrupt_bonus": 0, "balance_bonus": 3,
      "free_spin_button": {"id": 501, "items": [{"id": 601, "description": "10 free spins"}]},
      "totalSilver": 4321, "totalZelvo": 77, "totalWinningZelvo": 32, "totalWinningSilver": 150,
      "freeSpins": 6, "chakraId": 2,
      "positionByAllTime": 40, "positionByWeek": 0, "positionByDay": 3,
      "chainZelvo": null
    })");
}

class ResponseVadarTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // The player must be created before the lines below, which reach into his resources and
        // game.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            fixtures::load("login_answer.json")["data"]["user"]);
        // The starting values differ from those in spinAnswer, 5000 against 4321 silver and 45
        // against 77 zelvo, so that each field must really be written and each change has
        // something to announce.
        current()->resources()->silver(5000);
        current()->resources()->zelvo(45);
        current()->game()->free_spins(0);
        current()->game()->last_zelvo_win(0);
        current()->game()->last_silver_win(0);
        // The global user keeps its own chakra and free spins beside the player's game, so both
        // places are put back to known values.
        MainServerVars::user().chakraId(1);
        MainServerVars::user().freeSpins(0);
    }
};

TEST_F(ResponseVadarTest, EveryFieldOfTheAnswerLandsInTheState) {
    ResponseVadar().parseResponse(spinAnswer());

    ASSERT_TRUE(MainServerVars::zelvoReel());
    EXPECT_EQ(MainServerVars::zelvoReel()->firstReal(), 3);
    EXPECT_EQ(MainServerVars::zelvoReel()->secondReal(), 25);
    // Drum 1 is {1, 7, 2}: thirdLine[1], secondLine[1], fistLine[1]. The answer comes by rows and
    // the state is kept by drums, with the third line first.
    const MainServerVars::Vadar window{{0, 6, 1}, {1, 7, 2}, {2, 8, 3}, {3, 9, 4}, {4, 10, 5}};
    EXPECT_EQ(MainServerVars::vadar(), window);
    EXPECT_EQ(current()->game()->last_vadar(), window);

    const auto& lines = MainServerVars::winningCombinations();
    ASSERT_EQ(lines.size(), 2u) << "records without a line are no win lines";
    EXPECT_EQ(lines[0]->line(), 4);
    EXPECT_EQ(lines[0]->silver(), 50);
    // The vadar_number is taken from slot_count, which is 3 here, and not from slot, which is 2.
    EXPECT_EQ(lines[0]->vadar_number(), 3);
    EXPECT_EQ(lines[1]->line(), 17);
    EXPECT_EQ(lines[1]->zelvo(), 3);

    EXPECT_TRUE(MainServerVars::storm());
    EXPECT_EQ(MainServerVars::bankrupt_bonus(), 0);
    EXPECT_EQ(MainServerVars::balance_bonus(), 3);
    ASSERT_TRUE(MainServerVars::freeSpinButton());
    EXPECT_EQ(MainServerVars::freeSpinButton()->id(), 501);
    EXPECT_EQ(MainServerVars::freeSpinButton()->items().size(), 1u);

    EXPECT_EQ(current()->resources()->silver(), 4321);
    EXPECT_EQ(current()->resources()->zelvo(), 77);
    EXPECT_EQ(current()->game()->last_zelvo_win(), 32);
    EXPECT_EQ(current()->game()->last_silver_win(), 150);
    EXPECT_EQ(current()->game()->free_spins(), 6);
    const Player& user = MainServerVars::user();
    // The zelvo balance, the wins and the free spins are held twice, on the current player and on
    // the global user. A spin must update both or they drift apart.
    EXPECT_EQ(user.zelvo(), 77);
    EXPECT_EQ(user.winningZelvo(), 32);
    EXPECT_EQ(user.winningSilver(), 150);
    EXPECT_EQ(user.chakraId(), 2);
    EXPECT_EQ(user.freeSpins(), 6);

    const Places& places = *MainServerVars::scores().places();
    EXPECT_EQ(places.by_all_time(), 40);
    EXPECT_EQ(places.by_weekly(), 0) << "a place of 0 is no place";
    EXPECT_EQ(places.by_day(), 3);
    EXPECT_EQ(places.by_friends_list(), 1) << "the friends place is worked out again";

    // One event goes out for each kind of win, zelvo before silver, and the values are the
    // winnings of 32 and 150, not the new balances.
    EXPECT_EQ(appEvents, (std::vector<std::string>{R"(zelvo collected {"_valueToSum":32})",
                                                   R"(silver collected {"_valueToSum":150})"}));
}

TEST_F(ResponseVadarTest, BalancesAnnounceTheirChangesInTheirOrder) {
    std::vector<std::string> heard;
    // The source is kept with each id because the ids belong to two different dispatchers and can
    // only be removed from the one that gave them.
    std::vector<std::pair<platform::core::EventDispatcher*, platform::core::ListenerId>> listening;
    // The inner listener takes type by value, since it runs long after this call has returned, but
    // heard by reference, so it must be removed before heard goes out of scope.
    auto record = [&](platform::core::EventDispatcher& source, const char* type) {
        listening.emplace_back(&source, source.addEventListener(
                                            type, [&heard, type](platform::core::Event&) { heard.push_back(type); }));
    };
    platform::core::EventDispatcher& resources = *current()->resources();
    platform::core::EventDispatcher& game = *current()->game();
    record(resources, ResourcesVO::RESOURCE_UPDATE_SILVER);
    record(resources, ResourcesVO::RESOURCE_UPDATE_ZELVO);
    record(game, GameVO::GAME_CHANGE_LAST_ZELVO_WIN);
    record(game, GameVO::GAME_CHANGE_LAST_SILVER_WIN);
    record(game, GameVO::GAME_CHANGE_FREE_SPINS);

    ResponseVadar().parseResponse(spinAnswer());
    // All five values change, for example the free spins from 0 to 6, so five announcements are
    // due: both balances first, then the two wins, then the free spins.
    EXPECT_EQ(heard, (std::vector<std::string>{"resource_update_silver", "resource_update_zelvo",
                                               "game_change_last_zelvo_win", "game_change_last_silver_win",
                                               "game_change_free_spins"}));

    // The same balances again: nothing changes, nothing is announced.
    heard.clear();
    // Setting a value to what it already is must stay silent, even for the last wins, although a
    // second spin that won the same did take place.
    ResponseVadar().parseResponse(spinAnswer());
    EXPECT_TRUE(heard.empty());
    // The player outlives this test, so a listener left on him would write into a destroyed
    // vector. The checks above are EXPECTs, which do not return early, so a failed one does not
    // skip this loop.
    for (auto [source, id] : listening) source->removeEventListener(id);
}

TEST_F(ResponseVadarTest, LiveEventsLeaveInTheirOrderWithTheValuesAsAnswered) {
    Json answer = spinAnswer();
    // The standard answer has a null here, which sends no chain notice. With 12 all four notices
    // are due.
    answer["chainZelvo"] = 12;
    ResponseVadar().parseResponse(answer);
    // The reel notice carries the whole zelvoReal object as answered, with its author and quote.
    // The balance notice gives the new balance of 77 under two names and the win of 32 apart.
    const std::vector<std::pair<std::string, Json>> expected{
        {"chain_zelvo_point", {{"zelvo", 12}}},
        {"zelvo_reel_win", {{"zelvo", answer["zelvoReal"]}}},
        {"big_win", {{"silver", 150}}},
        {"zelvo_balance_change", {{"zelvo", 77}, {"totalZelvo", 77}, {"add_zelvo", 32}}},
    };
    EXPECT_EQ(live->sent, expected);
    EXPECT_EQ(MainServerVars::balance_bonus(), 3);
}

TEST_F(ResponseVadarTest, SpinNoticeThresholds) {
    struct Case {
        Json fields;
        std::vector<std::string> sent;
    };
    // The big win starts at 100 inclusive, so 99 sends nothing, and the text "120" is read as a
    // number while "lots" is not. For the balance notice what counts is that totalWinningZelvo is
    // there: 0 sends it, null or a missing field does not.
    const Case cases[] = {
        {{{"totalWinningSilver", 100}}, {"big_win"}},
        {{{"totalWinningSilver", 99}}, {}},
        {{{"totalWinningSilver", "120"}}, {"big_win"}},
        {{{"totalWinningSilver", "lots"}}, {}},
        {{{"totalWinningZelvo", 0}, {"totalZelvo", 5}}, {"zelvo_balance_change"}},
        {{{"totalWinningZelvo", nullptr}, {"totalZelvo", 5}}, {}},
        {{{"totalZelvo", 5}}, {}},
        {{{"zelvoReal", nullptr}}, {}},
        {{{"zelvoReal", {{"firstReal", 1}}}, {"totalWinningSilver", 150}, {"totalWinningZelvo", 4}},
         {"zelvo_reel_win", "big_win", "zelvo_balance_change"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        live->sent.clear();
        // The controller is called directly, so only the given fields decide what is sent and the
        // player's balances stay out of it.
        NotificationController::vadar(c.fields);
        EXPECT_EQ(live->names(), c.sent);
    }
    live->sent.clear();
    NotificationController::vadar({{"totalWinningZelvo", 0}, {"totalZelvo", 5}});
    // A spin without a zelvo win still reports the balance, with add_zelvo as 0. Using at() turns
    // an empty list into a failed test instead of an undefined read.
    EXPECT_EQ(live->sent.at(0).second, (Json{{"zelvo", 5}, {"totalZelvo", 5}, {"add_zelvo", 0}}));
    live->sent.clear();
    NotificationController::chakra(4);
    EXPECT_EQ(live->sent.at(0), (std::pair<std::string, Json>{"chakra_open", {{"chakra_id", 4}}}));
}

TEST_F(ResponseVadarTest, OutsideAChainTheChainPointsStillGoOut) {
    Json answer = spinAnswer();
    answer["chainZelvo"] = 9;
    // This makes the condition of the test explicit: if a chain were left in the storage, the
    // check below would prove nothing about a player outside one.
    ASSERT_FALSE(GameStorage::getInstance().chainStorage()->getChainWithOpponent());
    ResponseVadar().parseResponse(answer);
    ASSERT_FALSE(live->sent.empty());
    EXPECT_EQ(live->sent[0], (std::pair<std::string, Json>{"chain_zelvo_point", {{"zelvo", 9}}}));

    live->sent.clear();
    // The same player without a chain now sends three notices, so it is the value in the answer
    // that decides, not the state of the chain storage.
    ResponseVadar().parseResponse(spinAnswer());  // chainZelvo null
    EXPECT_EQ(live->names(), (std::vector<std::string>{"zelvo_reel_win", "big_win", "zelvo_balance_change"}));
}

TEST_F(ResponseVadarTest, WhatTheLastSpinLeftIsReplacedAndWhatTheAnswerLacksIsKept) {
    ResponseVadar().parseResponse(spinAnswer());
    // This is a copy, not a reference, so the later comparison sets the old window against the
    // state instead of against itself.
    const auto window = MainServerVars::vadar();

    Json next = Json::object();
    next["fistLine"] = {2, 2, 2, 2, 2};
    next["secondLine"] = {3, 3, 3, 3, 3};  // no third line: no window
    next["zelvoReal"] = nullptr;
    ResponseVadar().parseResponse(next);

    EXPECT_EQ(MainServerVars::vadar(), window) << "the window is kept";
    // The earlier wheel result of 3 must not survive into this spin. The empty result reads 1, not
    // 0, as its first value.
    EXPECT_EQ(MainServerVars::zelvoReel()->firstReal(), 1) << "no wheel result: an empty one";
    // What belongs to a single spin, such as win lines, storm and bonus, falls back to empty,
    // false or 0 when the answer lacks it, or the last spin's win would be shown again.
    EXPECT_TRUE(MainServerVars::winningCombinations().empty());
    EXPECT_FALSE(MainServerVars::storm());
    EXPECT_EQ(MainServerVars::balance_bonus(), 0);
    EXPECT_TRUE(MainServerVars::freeSpinButton()->items().empty());
    // Balances, free spins, chakra and places describe the account, so a field that is absent
    // means no change and not zero.
    EXPECT_EQ(current()->resources()->silver(), 4321) << "a balance the answer lacks stays";
    EXPECT_EQ(current()->resources()->zelvo(), 77);
    EXPECT_EQ(current()->game()->free_spins(), 6);
    EXPECT_EQ(MainServerVars::user().chakraId(), 2);
    EXPECT_EQ(current()->game()->last_silver_win(), 0) << "this spin won nothing";
    EXPECT_EQ(MainServerVars::scores().places()->by_all_time(), 40);

    const auto sent = logs();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["category"], "SERVER");
    EXPECT_EQ(sent[0]["type"], "RESPONSE");
    EXPECT_EQ(sent[0]["message"]["message"], "VadarWithoutLines");
}

TEST_F(ResponseVadarTest, SymbolsAndLinesOutsideTheMachineAreDroppedWithALog) {
    Json answer = spinAnswer();
    answer["thirdLine"] = {0, 11, 2, -1, 4};
    answer["winningCombinations"] = Json::parse(R"([
        {"line": 0, "slot": 2, "slot_count": 3}, {"line": 18, "slot": 2, "slot_count": 3},
        {"line": 5, "slot": 12, "slot_count": 3}, {"line": 6, "slot": 2, "slot_count": 9},
        {"line": 7, "slot": 2, "slot_count": 3}])");
    ResponseVadar().parseResponse(answer);
    // The bad symbols 11 and -1 stand at thirdLine[1] and thirdLine[3], so they show up as row 0
    // of drums 1 and 3. The rest of the window is still used, as the 2 on drum 2 shows.
    EXPECT_EQ(MainServerVars::getSlotName(1, 0), ResponseVadar::NO_SYMBOL);
    EXPECT_EQ(MainServerVars::getSlotName(3, 0), ResponseVadar::NO_SYMBOL);
    EXPECT_EQ(MainServerVars::getSlotName(2, 0), 2);
    ASSERT_EQ(MainServerVars::winningCombinations().size(), 1u);
    EXPECT_EQ(MainServerVars::winningCombinations()[0]->line(), 7);

    const auto sent = logs();
    // The problems are gathered into one log for each kind, not one for each bad value. The second
    // log holds the four rejected records.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["message"]["message"], "VadarBadSymbols");
    EXPECT_EQ(sent[1]["message"]["message"], "VadarBadWinLines");
    EXPECT_EQ(sent[1]["message"]["response"].size(), 4u);
}

TEST_F(ResponseVadarTest, AnAnswerWithoutDataChangesNothing) {
    // A good spin goes first, so there are balances and win lines that a useless answer could
    // wrongly clear.
    ResponseVadar().parseResponse(spinAnswer());
    live->sent.clear();
    appEvents.clear();
    // Null, an empty array and a plain text all lack the object that the handling needs, and each
    // is expected to be logged once, which makes the three logs at the end.
    for (const Json& data : {Json(), Json::array(), Json("vadar")}) {
        rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);  // records of one message go out once a minute
        ResponseVadar().parseResponse(data);
    }
    EXPECT_EQ(current()->resources()->silver(), 4321);
    EXPECT_EQ(MainServerVars::winningCombinations().size(), 2u);
    EXPECT_TRUE(live->sent.empty());
    EXPECT_TRUE(appEvents.empty());
    EXPECT_EQ(logs().size(), 3u);
}

}  // namespace
}  // namespace zelvo
