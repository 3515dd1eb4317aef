/*
 * Checks how one PlayerVO reads login records and what it announces. parseServerResponse fills a
 * new player, while updateFromServer applies a later login, and the two differ in which keys win
 * and in whether a tournament is taken. Setters announce changes through the player's events,
 * whereas reading a record keeps status changes silent. Tests with tournaments create a virtual
 * Runtime first and advance its clock by hand to run the round countdown.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/TournamentVO.h"
#include "storage/vo/ValueChange.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using testing::EventRecorder;

// Always reads through parseServerResponse, the first login path; tests of a repeated login call
// updateFromServer on the result.
std::shared_ptr<PlayerVO> parsed(const char* record) {
    auto p = std::make_shared<PlayerVO>();
    p->parseServerResponse(Json::parse(record));
    return p;
}

// The same record gives different results by path: parsing prefers name and id, updating prefers
// username and user_id.
TEST(PlayerVO, NameAndIdWinOnParseButNotOnUpdate) {
    const char* record = R"({"username":"Bob","name":"Rob","user_id":5,"id":9})";
    auto p = parsed(record);
    EXPECT_EQ(p->name(), "Rob");
    EXPECT_EQ(p->id(), 9);
    p->updateFromServer(Json::parse(record));
    EXPECT_EQ(p->name(), "Bob");
    EXPECT_EQ(p->id(), 5);
}

TEST(PlayerVO, ReadsTheUserRecordKeys) {
    // Each row has its own check, since the rows look at different fields; a fresh player is
    // parsed for each one. An avatar of null still beats the one in social_profile, which is used
    // only when the avatar key is absent.
    struct Case {
        const char* record;
        std::function<void(const PlayerVO&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"social_profile":{"avatar":"s.png"},"avatar":null})", [](const PlayerVO& p) { EXPECT_EQ(p.avatar(), ""); }},
        {R"({"social_profile":{"avatar":"s.png"}})", [](const PlayerVO& p) { EXPECT_EQ(p.avatar(), "s.png"); }},
        {R"({"facebook_bonus":0})", [](const PlayerVO& p) { EXPECT_EQ(p.facebookBonus(), 0); }},
        {R"({"facebook_bonus":"250"})", [](const PlayerVO& p) { EXPECT_EQ(p.facebookBonus(), 250); }},
        {R"({"in_game":false,"silver":500,"is_sound":true,"free_spins":3})",
         [](const PlayerVO& p) {
             // With in_game false, the silver, sound and spins in the record are not read, and
             // these parts keep their defaults.
             EXPECT_EQ(p.resources()->silver(), 0);
             EXPECT_FALSE(p.settings()->is_sound());
             EXPECT_EQ(p.game()->free_spins(), 0);
         }},
        {R"({"in_chain":1,"is_online":"yes","is_friend":0,"tournament_place":3})",
         [](const PlayerVO& p) {
             // Flags are read loosely: 1 and the text "yes" count as true, 0 as false.
             EXPECT_TRUE(p.inChain());
             EXPECT_TRUE(p.isOnline());
             EXPECT_FALSE(p.isFriend());
             EXPECT_EQ(p.tournamentPlace(), 3);
         }},
        {R"({"tutorial_step":null,"viral_bonus_step":2})",
         [](const PlayerVO& p) {
             EXPECT_EQ(p.tutorialStep(), 0);
             EXPECT_EQ(p.viralBonusStep(), 2);
         }},
        {R"({"gifts":"junk"})", [](const PlayerVO& p) { EXPECT_EQ(p.gifts()->count(), 0u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        c.check(*parsed(c.record));
    }
}

TEST(PlayerVO, ParsingAnnouncesNothingButCompletion) {
    auto p = std::make_shared<PlayerVO>();
    // The recorder listens before the parse, so a status event sent while the record is being read
    // would show up.
    EventRecorder events(*p, {PlayerVO::PLAYER_ONLINE_STATUS, PlayerVO::PLAYER_CHAIN_STATUS, Vo::PARSE_COMPLETED});
    p->parseServerResponse(Json::parse(R"({"is_online":true,"in_chain":true})"));
    EXPECT_EQ(events.types(), (std::vector<std::string>{"parse_completed"}));
    // A null record does not count as a completed parse, and the update after it sends none of the
    // three events either.
    p->parseServerResponse(nullptr);
    p->updateFromServer(Json::parse(R"({"is_online":false})"));
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST(PlayerVO, DeferredTournamentResultHoldsTheWinningsBack) {
    auto p = std::make_shared<PlayerVO>();
    // Listens on the resources, which exist before the record is read and are the ones that
    // announce balances.
    EventRecorder zelvo(*p->resources(), {ResourcesVO::RESOURCE_UPDATE_ZELVO, ResourcesVO::RESOURCE_UPDATE_SILVER});
    p->parseServerResponse(Json::parse(
        R"({"zelvo":200,"silver":1000,"deferred_tournament_popup":{"zelvo_win":50,"silver_win":0,"best_position":2}})"));
    // The win of 50 is held back from 200, leaving 150. The silver win is 0, so silver stays at
    // 1000 and sends no event.
    EXPECT_EQ(p->resources()->zelvo(), 150);
    EXPECT_EQ(p->resources()->silver(), 1000);
    ASSERT_EQ(zelvo.heard.size(), 1u);
    // The event starts from 200, so the full balance was set silently first and only the holding
    // back is announced.
    EXPECT_EQ(zelvo.dataAt<ValueChange>(0), (ValueChange{200, 150, 150}));
    EXPECT_EQ(p->deferred_tournament_popup()["best_position"], 2);

    // A repeated login that carries the result holds it back again from the new balances.
    p->updateFromServer(Json::parse(R"({"zelvo":300,"deferred_tournament_popup":{"zelvo_win":"40"}})"));
    // The win may come as text: 300 less "40" gives 260, counted from the new balance and not from
    // the old 150.
    EXPECT_EQ(p->resources()->zelvo(), 260);
    ASSERT_EQ(zelvo.heard.size(), 2u);
    EXPECT_EQ(zelvo.dataAt<ValueChange>(1), (ValueChange{300, 260, 260}));
}

TEST(PlayerVO, StatusSettersAnnounceOnChangeOnly) {
    auto p = std::make_shared<PlayerVO>();
    EventRecorder events(*p, {PlayerVO::PLAYER_ONLINE_STATUS, PlayerVO::PLAYER_CHAIN_STATUS});
    p->isOnline(true);
    p->isOnline(true);
    // A new player is not in a chain, so writing false is no change.
    p->inChain(false);
    ASSERT_EQ(events.types(), (std::vector<std::string>{"player_online_status"}));
    // any_cast needs the exact stored type, so the data is asked for as a pointer to IPlayer,
    // although the object is a PlayerVO.
    EXPECT_EQ(events.dataAt<std::shared_ptr<IPlayer>>(0).get(), static_cast<IPlayer*>(p.get()));
}

TEST(PlayerVO, TournamentPlaceAnnouncesEveryWriteAndLowersTheBestPosition) {
    Runtime rt{ClockKind::Virtual};
    // A lower place is better: 5 improves a best of 8, but leaves a best of 3 as it is.
    for (double best : {8.0, 3.0}) {
        auto p = std::make_shared<PlayerVO>();
        auto t = std::make_shared<TournamentVO>();
        t->best_position(best);
        p->current_tournament(t);
        EventRecorder events(*p, {PlayerVO::PLAYER_UPDATE_TOURNAMENT_STATUS});
        p->tournamentPlace(5);
        p->tournamentPlace(5);
        EXPECT_EQ(t->best_position(), std::min(best, 5.0));
        // Writing the same place twice gives two events, unlike the status setters. The data is a
        // double, and asking for an int would throw.
        ASSERT_EQ(events.heard.size(), 2u);
        EXPECT_EQ(events.dataAt<double>(1), 5);
    }
}

TEST(PlayerVO, CurrentTournamentWritesConnectAndAnnounce) {
    Runtime rt{ClockKind::Virtual};
    auto p = std::make_shared<PlayerVO>();
    EventRecorder events(*p, {PlayerVO::PLAYER_UPDATED_TOURNAMENT});
    auto t = std::make_shared<TournamentVO>();
    p->current_tournament(t);
    // Writing the tournament already held is announced too, as is null, so three writes give three
    // events.
    p->current_tournament(t);
    EXPECT_TRUE(t->connected());
    p->current_tournament(nullptr);
    ASSERT_EQ(events.heard.size(), 3u);
    EXPECT_EQ(events.dataAt<std::shared_ptr<TournamentVO>>(0), t);
    EXPECT_EQ(events.dataAt<std::shared_ptr<TournamentVO>>(2), nullptr);
}

TEST(PlayerVO, RoundTimeDecidesWhetherTheLoginTournamentIsTaken) {
    Runtime rt{ClockKind::Virtual};
    // A round with no time left is not taken, nor is an entry whose tournament is no object.
    auto none = parsed(R"({"current_tournament":{"tournament":{"id":7},"left_time_round":0}})");
    EXPECT_EQ(none->current_tournament(), nullptr);
    auto junk = parsed(R"({"current_tournament":{"tournament":5,"left_time_round":10}})");
    EXPECT_EQ(junk->current_tournament(), nullptr);

    // The values beside the tournament win over those inside it: 120 seconds are left, not 1.
    auto p = parsed(
        R"({"current_tournament":{"tournament":{"id":7,"left_time_round":1},"left_time_round":120,"best_position":4}})");
    ASSERT_TRUE(p->current_tournament());
    const auto& t = *p->current_tournament();
    EXPECT_EQ(t.id(), 7);
    EXPECT_EQ(t.best_position(), 4);
    // A tournament from a login counts down but is not connected; the current_tournament setter is
    // what connects it.
    EXPECT_FALSE(t.connected());
    EXPECT_TRUE(t.countdownRunning());
    rt.advance(3000);
    // Three virtual seconds take three off the 120.
    EXPECT_EQ(t.left_time_round(), 117);
}

TEST(PlayerVO, RepeatedLoginRefreshesTheHeldTournamentSilently) {
    Runtime rt{ClockKind::Virtual};
    auto p = parsed(
        R"({"current_tournament":{"tournament":{"id":7,"silver_jackpot":10},"left_time_round":5,"best_position":9}})");
    auto held = p->current_tournament();
    ASSERT_TRUE(held);
    rt.advance(6000);  // the round ran out
    EXPECT_FALSE(held->countdownRunning());
    EventRecorder events(*p, {PlayerVO::PLAYER_UPDATED_TOURNAMENT, PlayerVO::PLAYER_UPDATE_TOURNAMENT_STATUS});
    // The record names tournament 8, yet the held object stays and keeps id 7, while its times,
    // jackpots, counts and best position are overwritten. No event tells of it, so listeners must
    // read the held tournament again.
    p->updateFromServer(Json::parse(R"({"current_tournament":{"tournament":{"id":8,"silver_jackpot":900,
        "round_time":300,"zelvo_jackpot":50,"count_user":12,"count_round":4},
        "left_time_round":60,"best_position":3,"tournament_zelvo":77}})"));
    EXPECT_EQ(p->current_tournament(), held);
    EXPECT_EQ(held->id(), 7);
    EXPECT_EQ(held->best_position(), 3);
    EXPECT_EQ(held->left_time_round(), 60);
    EXPECT_EQ(held->tournament_zelvo(), 77);
    EXPECT_EQ(held->silver_jackpot(), 900);
    EXPECT_EQ(held->round_time(), 300);
    EXPECT_EQ(held->zelvo_jackpot(), 50);
    EXPECT_EQ(held->count_user(), 12);
    EXPECT_EQ(held->count_round(), 4);
    EXPECT_TRUE(events.heard.empty());

    // Without a held tournament the update takes none.
    auto other = std::make_shared<PlayerVO>();
    // Only a parse takes a tournament from a record; an update merely refreshes one already held.
    other->updateFromServer(Json::parse(R"({"current_tournament":{"tournament":{"id":8},"left_time_round":60}})"));
    EXPECT_EQ(other->current_tournament(), nullptr);
}

TEST(PlayerVO, RepeatedLoginKeepsOneGiftPerTransaction) {
    auto p = parsed(R"({"gifts":[{"transaction_id":1},{"transaction_id":2,"type":"silver"}]})");
    p->updateFromServer(Json::parse(R"({"gifts":[{"transaction_id":1},{"transaction_id":2},{"transaction_id":3}]})"));
    const auto& gifts = p->gifts()->list();
    ASSERT_EQ(gifts.size(), 3u);
    // The second record gives no type for transaction 2, so "silver" shows that the first gift was
    // kept and not rebuilt. Only transaction 3 is appended.
    EXPECT_EQ(gifts[1]->type(), "silver");
    EXPECT_EQ(gifts[2]->transaction_id(), 3);
}

}  // namespace
}  // namespace zelvo
