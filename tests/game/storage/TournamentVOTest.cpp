// The tournament record on the virtual clock: its parse, its round countdown and forced stop, and
// the six live events it follows once connected (through a live server played by the test).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo::test {
namespace {

// What a record announced: the type and its data.
struct Heard {
    std::string type;
    // Its type depends on the event: a round's end carries the record's shared pointer, a
    // partner's gain the JSON payload. std::any_cast needs exactly that type and throws on
    // another.
    std::any data;
};

// Adds to the tournament fixture a log of what one record announces. heardOn starts a new log and
// types reads it, so a test that watches a second record no longer sees the events of the first.
class TournamentVOTest : public TournamentFixture {
protected:
    // Subscribes to the six announcements of a record and makes a new, empty log the current one.
    // The former log was owned by heard_ alone, so replacing it ends it, and listeners left on an
    // earlier record find nothing to write to.
    std::vector<Heard> heardOn(const std::shared_ptr<TournamentVO>& record) {
        auto heard = std::make_shared<std::vector<Heard>>();
        for (const char* type : {TournamentVO::ROUND_ENDED, TournamentVO::CHANGE_SILVER_JACKPOT,
                                 TournamentVO::CHANGE_ZELVO_JACKPOT, TournamentVO::CHANGE_RANKING, TournamentVO::CHANGE_TOP_3,
                                 TournamentVO::CHANGE_ZELVO})
            // Held weakly: what is heard holds the record (a round's end carries it), and the record
            // holds its listeners.
            record->addEventListener(type, [weak = std::weak_ptr(heard), type](platform::core::Event& e) {
                // The lock fails once a later heardOn has replaced the log; the event is then
                // dropped rather than written to freed memory.
                if (auto heard = weak.lock()) heard->push_back({type, e.data()});
            });
        // Hands ownership to the fixture. Without this the log would die with the local pointer on
        // return and the listeners would record nothing.
        heard_ = heard;
        return *heard;
    }
    // Returns the types in the order heard, so comparing the whole list also catches a repeated or
    // unexpected announcement.
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& h : *heard_) out.push_back(h.type);
        return out;
    }
    // Starts as an empty log rather than null, so it can be read or cleared before the first
    // heardOn.
    std::shared_ptr<std::vector<Heard>> heard_ = std::make_shared<std::vector<Heard>>();
};

// Feeds two records in turn to one object per case. The second shows what survives a later parse:
// an empty object or a null value must not undo what the first one set.
TEST_F(TournamentVOTest, ParseTakesWhatIsSetAndKeepsTheRest) {
    struct Case {
        const char* what;
        Json first;
        Json second;
        // A plain function pointer, so the checks must be lambdas without captures.
        void (*check)(const TournamentVO&);
    };
    const std::vector<Case> cases = {
        {"null and missing keys keep their values", Json{{"title", "Cup"}, {"round_time", 60}, {"best_position", 3}},
         Json{{"title", nullptr}, {"best_position", nullptr}},
         [](const TournamentVO& t) {
             EXPECT_EQ(t.title(), "Cup");
             EXPECT_EQ(t.round_time(), 60);
             EXPECT_EQ(t.best_position(), 3);
         }},
        {"int fields drop fractions, number fields keep them",
         Json{{"round_time", 90.7}, {"count_user", 3.9}, {"silver_jackpot", 1500.5}, {"best_position", 2.5},
              {"tournament_zelvo", 10.25}},
         Json::object(),
         [](const TournamentVO& t) {
             // Conversion to an integer field cuts off instead of rounding: 90.7 becomes 90 and
             // 3.9 becomes 3, while best_position keeps its 2.5.
             EXPECT_EQ(t.round_time(), 90);
             EXPECT_EQ(t.count_user(), 3);
             EXPECT_EQ(t.silver_jackpot(), 1500);
             EXPECT_EQ(t.best_position(), 2.5);
             EXPECT_EQ(t.tournament_zelvo(), 10.25);
         }},
        {"top three and package are taken",
         Json{{"top_3", Json::array({Json{{"best_position", 1}}, Json{{"best_position", 2}}})}, {"package", {{"price", 250}}}},
         Json::object(),
         [](const TournamentVO& t) {
             // Guards the index below. In a lambda a failed ASSERT leaves just this check, and the
             // loop goes on to the next case.
             ASSERT_EQ(t.top_3().size(), 2u);
             EXPECT_EQ(t.top_3()[1]["best_position"], 2);
             EXPECT_EQ(t.store_package()["price"], 250);
         }},
        {"the first round keeps no starting best place", Json{{"current_round_count", 1}, {"best_position", 7}},
         Json::object(), [](const TournamentVO& t) { EXPECT_EQ(t.start_round_best_position(), 0); }},
        {"from the second round the best place is the starting one", Json{{"current_round_count", 2}, {"best_position", 7}},
         Json::object(), [](const TournamentVO& t) { EXPECT_EQ(t.start_round_best_position(), 7); }},
        {"id and name come from the base", Json{{"id", 41}, {"name", "spring"}}, Json{{"title", "later"}},
         [](const TournamentVO& t) {
             EXPECT_EQ(t.id(), 41);
             EXPECT_EQ(t.name(), "spring");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<TournamentVO>();
        record->parseServerResponse(c.first);
        record->parseServerResponse(c.second);
        c.check(*record);
    }
}

// Follows a two-second round: one second leaves 1 and no event, the next leaves 0 and announces
// the end. Five more seconds add nothing, so the countdown has stopped itself.
TEST_F(TournamentVOTest, TheCountdownEndsTheRoundOnce) {
    auto record = makeParsed<TournamentVO>(tournamentRecord(2));
    heardOn(record);
    ms(1000);
    EXPECT_EQ(record->left_time_round(), 1);
    EXPECT_TRUE(types().empty());
    ms(1000);
    ASSERT_EQ(types(), std::vector<std::string>{"round_ended"});
    // The event carries the very record that ended, not a copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<TournamentVO>>((*heard_)[0].data), record);
    EXPECT_EQ(record->left_time_round(), 0);
    ms(5000);
    EXPECT_EQ(types().size(), 1u);
    // A round that has already ended can't be stopped again, and the result says so.
    EXPECT_FALSE(record->forceStop());
}

// With 0 seconds no countdown is started. Otherwise the first tick would announce the end of a
// round that never ran.
TEST_F(TournamentVOTest, ARecordWithoutTimeNeverCountsAndCannotBeStopped) {
    auto record = makeParsed<TournamentVO>(tournamentRecord(0));
    heardOn(record);
    EXPECT_FALSE(record->countdownRunning());
    EXPECT_FALSE(record->forceStop());
    ms(5000);
    EXPECT_TRUE(types().empty());
}

TEST_F(TournamentVOTest, AForcedStopEndsAtOnceAndAnnouncesAtTheNextTickUnlessSilenced) {
    auto record = makeParsed<TournamentVO>(tournamentRecord(10));
    heardOn(record);
    ms(300);
    // Stopping sets the time to 0 at once but leaves the announcement to the running countdown, so
    // nothing is heard yet.
    EXPECT_TRUE(record->forceStop());
    EXPECT_EQ(record->left_time_round(), 0);
    EXPECT_TRUE(types().empty());
    // 300 + 700 ms reach the first one-second tick, where the end is announced. That tick still
    // takes one second off, so the 0 becomes -1, and readers of the remaining time must cope with
    // a negative value.
    ms(700);
    EXPECT_EQ(types(), std::vector<std::string>{"round_ended"});
    EXPECT_EQ(record->left_time_round(), -1);

    auto silenced = makeParsed<TournamentVO>(tournamentRecord(10));
    // Starts an empty log, so the round_ended of the first record can't be mistaken for one of
    // this record.
    heardOn(silenced);
    EXPECT_TRUE(silenced->forceStop(true));
    EXPECT_EQ(silenced->left_time_round(), 0);
    // Runs well past the ten seconds the round had, to show that a silenced stop drops the
    // announcement for good and doesn't merely delay it.
    ms(20000);
    EXPECT_TRUE(types().empty());
}

// Sends each live event to a newly joined record, which stands for tournament 41 and player 7.
// Events that name another tournament or player, no tournament, or a gain of 0 must change nothing
// and announce nothing.
TEST_F(TournamentVOTest, TheLiveEventsOfThisTournamentAndPlayerAreTaken) {
    struct Case {
        const char* what;
        const char* event;
        Json payload;
        // What the record itself announces, which can differ from the event received:
        // chain_zelvo_point is passed on as zelvo_balance_change. Empty means silence.
        std::vector<std::string> announced;
        void (*check)(const TournamentVO&);
    };
    // The state of a record right after joining. The jackpots of 1000 and 50 and the single top
    // row are set in the join call below and must be changed together with it; the positions 6 and
    // 4 come with the joined record.
    const auto unchanged = [](const TournamentVO& t) {
        EXPECT_EQ(t.silver_jackpot(), 1000);
        EXPECT_EQ(t.zelvo_jackpot(), 50);
        EXPECT_EQ(t.current_position(), 6);
        EXPECT_EQ(t.best_position(), 4);
        EXPECT_EQ(t.second_count_zelvo(), 0);
        EXPECT_EQ(t.top_3().size(), 1u);
    };
    const Json row = {{"user", {{"user_id", 9}}}, {"best_position", 1}};
    const std::vector<Case> cases = {
        {"silver jackpot", "change_silver_jackpot", {{"tournament_id", 41}, {"silver_jackpot", 777}}, {"change_silver_jackpot"},
         [](const TournamentVO& t) { EXPECT_EQ(t.silver_jackpot(), 777); }},
        {"silver jackpot of another tournament", "change_silver_jackpot", {{"tournament_id", 42}, {"silver_jackpot", 777}}, {}, unchanged},
        {"silver jackpot naming no tournament", "change_silver_jackpot", {{"silver_jackpot", 777}}, {}, unchanged},
        {"points jackpot", "change_zelvo_jackpot", {{"tournament_id", 41}, {"zelvo_jackpot", 90}}, {"change_zelvo_jackpot"},
         [](const TournamentVO& t) { EXPECT_EQ(t.zelvo_jackpot(), 90); }},
        {"top three", "change_top_3_tournament", {{"tournament_id", 41}, {"top3", {row, row, row}}}, {"change_top_3_tournament"},
         [](const TournamentVO& t) { EXPECT_EQ(t.top_3().size(), 3u); }},
        {"top three without rows", "change_top_3_tournament", {{"tournament_id", 41}}, {"change_top_3_tournament"},
         [](const TournamentVO& t) { EXPECT_TRUE(t.top_3().empty()); }},
        {"top three of another tournament", "change_top_3_tournament", {{"tournament_id", 42}, {"top3", Json::array()}}, {}, unchanged},
        {"ranking", "change_ranking",
         {{"tournament_id", 41}, {"user_id", 7}, {"rank", {{"current_position", 2}, {"best_position", 1}}}}, {"change_ranking"},
         [](const TournamentVO& t) {
             // The new positions are taken from the nested rank object, and only when both the
             // tournament and the user match, as the two cases after this one show.
             EXPECT_EQ(t.current_position(), 2);
             EXPECT_EQ(t.best_position(), 1);
         }},
        {"ranking of another player", "change_ranking",
         {{"tournament_id", 41}, {"user_id", 8}, {"rank", {{"current_position", 2}, {"best_position", 1}}}}, {}, unchanged},
        {"ranking in another tournament", "change_ranking",
         {{"tournament_id", 42}, {"user_id", 7}, {"rank", {{"current_position", 2}, {"best_position", 1}}}}, {}, unchanged},
        {"own points", "zelvo_balance_change", {{"user_id", 7}, {"add_zelvo", 20}, {"zelvo", 500}}, {"zelvo_balance_change"},
         [](const TournamentVO& t) { EXPECT_EQ(t.second_count_zelvo(), 20); }},
        {"own gain of 0", "zelvo_balance_change", {{"user_id", 7}, {"add_zelvo", 0}}, {}, unchanged},
        {"another player's points", "zelvo_balance_change", {{"user_id", 8}, {"add_zelvo", 20}}, {}, unchanged},
        {"partner's points", "chain_zelvo_point", {{"zelvo", 15}}, {"zelvo_balance_change"},
         [](const TournamentVO& t) { EXPECT_EQ(t.second_count_zelvo(), 15); }},
        {"partner's 0 points", "chain_zelvo_point", {{"zelvo", 0}}, {}, unchanged},
        {"a null payload", "change_silver_jackpot", nullptr, {}, unchanged},
    };
    // The second pass repeats every case with the channel switched off, where even an event meant
    // for this record must have no effect.
    for (const bool enabled : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (enabled ? "" : ", channel disabled"));
            // A new record for each case keeps one case's jackpot or points from leaking into the
            // next.
            auto record = join(100, {{"silver_jackpot", 1000}, {"zelvo_jackpot", 50}, {"top_3", {row}}});
            // Without a connection the cases that expect no change would pass for the wrong
            // reason.
            ASSERT_TRUE(record->connected());
            heard_->clear();
            heardOn(record);
            SoketIoClient::isEnable(enabled);
            // The payload goes out as the single element of an argument list, so the null case
            // sends a list holding null, not an empty one.
            liveServer.emit(c.event, Json::array({c.payload}));
            // The switch is static and shared with other tests, so it goes back on before any
            // check is made.
            SoketIoClient::isEnable(true);
            if (enabled) {
                EXPECT_EQ(types(), c.announced);
                c.check(*record);
            } else {
                EXPECT_TRUE(types().empty());
                unchanged(*record);
            }
        }
    }
    // The partner's gain is announced with his payload.
    auto record = join(100);
    heardOn(record);
    liveServer.emit("chain_zelvo_point", Json::array({Json{{"zelvo", 15}, {"user_id", 9}}}));
    ASSERT_EQ(heard_->size(), 1u);
    EXPECT_EQ(std::any_cast<Json>((*heard_)[0].data)["user_id"], 9);
}

// Counts announcements to detect doubled listeners: if the repeated connect subscribed again, one
// jackpot event would be heard twice.
TEST_F(TournamentVOTest, ConnectingFollowsOnceAndADroppedRecordLeavesNoListener) {
    auto& live = *SoketConnect::socket()->socket();
    auto record = join(100);
    record->connect();  // the setter connected it already
    heardOn(record);
    liveServer.emit("change_zelvo_jackpot", Json::array({Json{{"tournament_id", 41}, {"zelvo_jackpot", 5}}}));
    EXPECT_EQ(types().size(), 1u) << "one set of listeners";

    record->disconnect();
    EXPECT_FALSE(record->connected());
    // After disconnecting, the value 6 is neither announced nor taken. The next connect brings
    // back one set of listeners, so 7 adds exactly one more event.
    liveServer.emit("change_zelvo_jackpot", Json::array({Json{{"tournament_id", 41}, {"zelvo_jackpot", 6}}}));
    EXPECT_EQ(types().size(), 1u);
    record->connect();
    liveServer.emit("change_zelvo_jackpot", Json::array({Json{{"tournament_id", 41}, {"zelvo_jackpot", 7}}}));
    EXPECT_EQ(types().size(), 2u);
    EXPECT_EQ(record->zelvo_jackpot(), 7);

    // Shows that the listener is there while the record lives, which gives the two negative checks
    // at the end their meaning.
    EXPECT_TRUE(live.hasEventListener("change_top_3_tournament"));
    // The current player holds the joined tournament too. Both that reference and the local one
    // must go before the record is destroyed and its listeners leave the socket, which itself
    // lives on.
    current()->current_tournament(nullptr);
    record.reset();
    EXPECT_FALSE(live.hasEventListener("change_top_3_tournament"));
    EXPECT_FALSE(live.hasEventListener("change_silver_jackpot"));
}

}  // namespace
}  // namespace zelvo::test
