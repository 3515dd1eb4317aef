// The co-play chain: the chain's own announcements, and the store's states with the live messages
// it sends, its two 60-second timers on the virtual clock and the points it carries over.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/Vo.h"

namespace zelvo {
namespace {

using test::Json;
using Strings = std::vector<std::string>;

// Makes a partner from a record, as the server would describe one. The id given here is the one
// expected later in the messages sent.
std::shared_ptr<IPlayer> person(int id) {
    return makeParsed<PlayerVO>(Json{{"id", id}, {"username", "Player " + std::to_string(id)}, {"in_game", true},
                                     {"is_friend", true}});
}

// ---------------------------------------------------------------- the chain

struct ChainHeard {
    // Both lists grow together, so data[i] belongs to types[i].
    Strings types;
    std::vector<std::any> data;
    // The listeners keep a pointer to this object, so it must stay where it is for as long as the
    // chain can still send events.
    explicit ChainHeard(ChainVO& chain) {
        for (const char* type : {ChainVO::PLAY_CHAIN, ChainVO::FREEZE_CHAIN, ChainVO::UPDATE_SPIN_ZELVO,
                                 ChainVO::UPDATE_GIFT_ZELVO, ChainVO::UPDATE_OPPONENT_INFO})
            chain.addEventListener(type, [this](platform::core::Event& e) {
                types.push_back(e.type());
                data.push_back(e.data());
            });
    }
};

// Runs the same steps for the points earned and the points received, which must follow the same
// rules without sharing a total.
TEST(ChainVOTest, PointWritesAddUpAndAnnounceTheTotalTheAddedAndTheLastWrite) {
    struct Case {
        const char* what;
        bool gift;
    } cases[] = {{"earned for the partner", false}, {"received from the partner", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto chain = std::make_shared<ChainVO>();
        ChainHeard heard(*chain);
        // The accessors are overloaded: with an argument they add to the total, without one they
        // read it.
        auto write = [&](int v) { c.gift ? chain->giftZelvo(v) : chain->spinZelvo(v); };
        auto total = [&] { return c.gift ? chain->giftZelvo() : chain->spinZelvo(); };
        auto last = [&] { return c.gift ? chain->lastGiftZelvo() : chain->lastSpinZelvo(); };
        const char* type = c.gift ? ChainVO::UPDATE_GIFT_ZELVO : ChainVO::UPDATE_SPIN_ZELVO;

        write(5);
        write(3);
        EXPECT_EQ(total(), 8);
        ASSERT_EQ(heard.types, (Strings{type, type}));
        // "last" is the write before this one, not the current one: 0 at the first write, and 5
        // when 3 is added to make 8.
        EXPECT_EQ(std::any_cast<Json>(heard.data[0]), (Json{{"total", 5}, {"added", 5}, {"last", 0}}));
        EXPECT_EQ(std::any_cast<Json>(heard.data[1]), (Json{{"total", 8}, {"added", 3}, {"last", 5}}));
        write(0);
        EXPECT_EQ(heard.types.size(), 2u) << "0 announces nothing";
        // A write of 0 is silent but still counts as the last write, so it replaces the 3.
        EXPECT_EQ(last(), 0);
        EXPECT_EQ(total(), 8);
        // The restores set the total and announce nothing; the last write stays.
        write(4);
        c.gift ? chain->restoreGiftZelvo(40) : chain->restoreSpinZelvo(40);
        EXPECT_EQ(total(), 40);
        EXPECT_EQ(last(), 4);
        // Two writes before and the 4 just now make three events; the restore to 40 added none.
        EXPECT_EQ(heard.types.size(), 3u);
        // The total stops at the 32-bit limit instead of wrapping round.
        write(2147483647);
        // 40 is already there, so adding the largest 32-bit value would overflow. The write still
        // has to be made through the normal path, with the sum capped.
        EXPECT_EQ(total(), 2147483647);
    }
}

TEST(ChainVOTest, StatusAnnouncesOnlyAChangeToPlayingOrFrozenAndThePartnerEveryWrite) {
    auto chain = std::make_shared<ChainVO>();
    EXPECT_EQ(chain->status(), ChainVO::STATUS_CLOSED);
    ChainHeard heard(*chain);
    // A new chain starts closed, at -1. Only the steps 0 to 1, 1 to 2 and -1 to 1 are announced;
    // the repeated values and the moves to 0 and -1 are silent.
    for (int s : {0, 1, 1, 2, 2, -1, 1}) chain->status(s);
    EXPECT_EQ(heard.types, (Strings{ChainVO::PLAY_CHAIN, ChainVO::FREEZE_CHAIN, ChainVO::PLAY_CHAIN}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<IChain>>(heard.data[0]).get(), chain.get());
    // Only the types are cleared. The data list keeps growing, which is why the last partner is
    // read from its end.
    heard.types.clear();
    const auto partner = person(9);
    chain->opponent(partner);
    // Unlike a status, the same partner written again is announced again.
    chain->opponent(partner);
    EXPECT_EQ(heard.types, (Strings{ChainVO::UPDATE_OPPONENT_INFO, ChainVO::UPDATE_OPPONENT_INFO}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<IPlayer>>(heard.data.back()), partner);
}

// ---------------------------------------------------------------- the store

class ChainStorageTest : public test::AnswerFixture {
protected:
    // The base set-up runs first, as the player storage and the connection it prepares are used
    // here.
    void SetUp() override {
        AnswerFixture::SetUp();
        auto& players = *GameStorage::getInstance().playerStorage();
        // The player storage is reached through a singleton, so a current player may be left from
        // an earlier test and is created only when there is none.
        if (!players.current()) players.createCurrentPlayer(Json{{"user_id", 7001}, {"username", "Me"}});
        // For the same reason the flag is cleared here and in TearDown; a leftover true would
        // carry one test's chain into the next.
        current()->inChain(false);
        for (const char* type : {ChainStorage::CHAIN_CREATE, ChainStorage::CHAIN_RESUME, ChainStorage::CHAIN_FREEZE,
                                 ChainStorage::CHAIN_CLOSE, ChainStorage::CHAIN_REJECT,
                                 ChainStorage::CHAIN_REQUEST_WAIT_FAIL})
            store->addEventListener(type, [this](platform::core::Event& e) {
                heard.push_back(e.type());
                // The cast needs exactly this pointer type in the event and throws otherwise, so
                // each handled event also checks what the store sends. Holding the pointer keeps a
                // dropped chain alive for later checks.
                lastData = std::any_cast<std::shared_ptr<IChain>>(e.data());
                // Watching begins at creation, before the status can move on, so the chain's
                // "play_chain" is caught ahead of the store's "chain_resume".
                if (e.type() == ChainStorage::CHAIN_CREATE) watch(lastData);
            });
    }
    void TearDown() override {
        current()->inChain(false);
        AnswerFixture::TearDown();
    }

    // The chain's own status announcements join the store's, in the order they come.
    void watch(const std::shared_ptr<IChain>& chain) {
        for (const char* type : {ChainVO::PLAY_CHAIN, ChainVO::FREEZE_CHAIN})
            chain->addEventListener(type, [this](platform::core::Event& e) { heard.push_back(e.type()); });
    }
    // The two halves of an invitation: the first call sends the request and starts the 60 second
    // wait, the second creates the chain. Someone accepting an invitation makes the second call
    // alone, and then nothing is sent.
    void invite(const std::shared_ptr<IPlayer>& who) {
        store->startWaitRequest(who);
        store->startChain(who);
    }
    int sentCount(const std::string& name) const {
        int n = 0;
        for (const auto& [type, payload] : live->sent) n += type == name;
        return n;
    }
    // Drops what the preparation of a test has recorded, but leaves the store, its chain and its
    // timers as they are.
    void forget() {
        heard.clear();
        live->sent.clear();
        appEvents.clear();
    }

    // The store is made anew with each test's fixture, so its timers and remembered points do not
    // pass from one test to another.
    std::shared_ptr<ChainStorage> store = std::make_shared<ChainStorage>();
    std::shared_ptr<IPlayer> partner = person(501);
    Strings heard;
    std::shared_ptr<IChain> lastData;
};

// Each row names a starting state, one action, and everything that may follow from it: messages to
// the server, events in order, and the status afterwards. Actions that do not fit the state must
// leave no trace.
TEST_F(ChainStorageTest, TheStatesMoveAsTheTableSaysAndOtherwiseNothingChanges) {
    // The order matters: the loop compares with >= PLAYING, so a frozen chain is first brought to
    // playing and then frozen.
    enum From { NONE, WAITING, PLAYING, FROZEN };
    using Sent = std::vector<std::pair<std::string, Json>>;
    const Json request{{"to_user_id", 501}, {"callback", "chan_request_response_test"}};
    const auto other = person(502);
    struct Case {
        const char* what;
        From from;
        // Kept as a function because it has to run after the loop has prepared the starting state,
        // not while the table is built.
        std::function<void()> trigger;
        Sent sent;
        Strings heard;
        int after;  // the chain's status after, -2 for no chain
    } cases[] = {
        {"inviting", NONE, [&] { invite(partner); }, {{"chain_request", request}}, {"chain_create"}, 0},
        {"accepting an invitation", NONE, [&] { store->startChain(partner); store->resumeChain(); }, {},
         {"chain_create", "play_chain", "chain_resume"}, 1},
        {"startChain without a partner", NONE, [&] { EXPECT_FALSE(store->startChain()); }, {}, {}, -2},
        {"resume without a chain", NONE, [&] { store->resumeChain(); }, {}, {}, -2},
        {"freeze without a chain", NONE, [&] { store->freezeChain(); }, {}, {}, -2},
        {"close without a chain", NONE, [&] { store->closeChain(); }, {}, {}, -2},
        {"reject without a chain", NONE, [&] { store->rejectChain(); }, {}, {}, -2},
        {"withdrawing without a chain", NONE, [&] { store->cancelChainRequest(); }, {}, {"chain_request_wait_fail"}, -2},
        {"the partner accepts", WAITING, [&] { store->resumeChain(); }, {}, {"play_chain", "chain_resume"}, 1},
        {"the partner refuses", WAITING, [&] { store->rejectChain(); }, {}, {"chain_reject"}, -2},
        {"the player withdraws", WAITING, [&] { store->cancelChainRequest(); },
         {{"close_chain_request", {{"user_id", 501}}}}, {"chain_request_wait_fail"}, -2},
        {"the partner withdraws", WAITING, [&] { store->closeChain(partner, true); }, {}, {"chain_close"}, -2},
        {"freeze while waiting", WAITING, [&] { store->freezeChain(); }, {}, {}, 0},
        {"a second chain", WAITING, [&] { EXPECT_FALSE(store->startChain(other)); }, {}, {}, 0},
        {"the partner goes away", PLAYING, [&] { store->freezeChain(); }, {}, {"freeze_chain", "chain_freeze"}, 2},
        {"the player ends it", PLAYING, [&] { store->closeChain(); }, {{"close_chain", Json::object()}},
         {"chain_close"}, -2},
        {"the partner ends it", PLAYING, [&] { store->closeChain(nullptr, true); }, {}, {"chain_close"}, -2},
        {"resume while playing", PLAYING, [&] { store->resumeChain(); }, {}, {}, 1},
        {"the partner is back", FROZEN, [&] { store->resumeChain(); }, {}, {"play_chain", "chain_resume"}, 1},
        {"the player ends a frozen one", FROZEN, [&] { store->closeChain(); }, {{"close_chain", Json::object()}},
         {"chain_close"}, -2},
        {"the partner leaves a frozen one", FROZEN, [&] { store->closeChain(partner, true); }, {}, {"chain_close"}, -2},
        {"freeze while frozen", FROZEN, [&] { store->freezeChain(); }, {}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the chain left by the row before. With true the end counts as coming from the
        // partner, so the server is told nothing.
        store->closeChain(nullptr, true);
        if (c.from != NONE) invite(partner);
        if (c.from >= PLAYING) store->resumeChain();
        if (c.from == FROZEN) store->freezeChain();
        // Holds on to the chain from before the action, so that it can be compared after the store
        // has let it go.
        const auto before = store->getChainWithOpponent();
        // From here on the lists contain only what the action itself causes.
        forget();
        c.trigger();
        EXPECT_EQ(live->sent, c.sent);
        EXPECT_EQ(heard, c.heard);
        const auto chain = store->getChainWithOpponent();
        // -2 is no status of a chain. It keeps "no chain" apart from -1, the status of a closed
        // one.
        EXPECT_EQ(chain ? chain->status() : -2, c.after);
        EXPECT_EQ(store->chainCreated(), chain != nullptr);
        EXPECT_EQ(store->isExistsChainWithOpponent(), chain != nullptr);
        // Both players are in a chain exactly while one exists.
        EXPECT_EQ(partner->inChain(), chain != nullptr);
        EXPECT_EQ(current()->inChain(), chain != nullptr);
        if (chain) {
            // In the row with a second chain this shows that the refused player did not replace
            // the first partner.
            EXPECT_EQ(chain->opponent(), partner);
        }
        // A dropped chain reaches its listeners closed, with its points.
        if (before && !chain && !heard.empty()) {
            // The event must carry the very chain that was dropped, already closed, and not an
            // empty pointer.
            EXPECT_EQ(lastData, before);
            EXPECT_EQ(lastData->status(), -1);
        }
    }
    store->closeChain(nullptr, true);
}

// The end of an unanswered request is checked on all sides: the server message, the application
// event, the store's event, the chain's status, the partner's flag and the remaining time.
TEST_F(ChainStorageTest, AnUnansweredRequestEndsOnceAfterSixtySeconds) {
    invite(partner);
    const auto chain = store->getChainWithOpponent();
    EXPECT_EQ(store->waitTime(), 60);
    EXPECT_EQ(store->freezeTime(), 0);
    forget();
    // One millisecond before the limit the chain must still stand, which fixes the wait at exactly
    // 60 seconds.
    rt.advance(59999);
    EXPECT_EQ(sentCount("chain_fail_waiting"), 0);
    EXPECT_TRUE(store->getChainWithOpponent());
    rt.advance(1);
    EXPECT_EQ(live->sent, (std::vector<std::pair<std::string, Json>>{{"chain_fail_waiting", Json::object()}}));
    EXPECT_EQ(appEvents, (Strings{R"(chain timeout_request {})"}));
    EXPECT_EQ(heard, (Strings{"chain_request_wait_fail"}));
    EXPECT_EQ(lastData, chain);
    EXPECT_EQ(chain->status(), -1);
    EXPECT_FALSE(store->getChainWithOpponent());
    EXPECT_FALSE(partner->inChain());
    EXPECT_EQ(store->waitTime(), 0);
    // Two more full waits go by without a second message, so the timer does not repeat.
    rt.advance(120000);
    EXPECT_EQ(sentCount("chain_fail_waiting"), 1);
}

TEST_F(ChainStorageTest, OneAnswerTimerRunsAndARequestWithoutAPartnerSendsNothing) {
    // Without a partner there is nobody to ask: no message goes out and no wait begins.
    store->startWaitRequest(nullptr);
    EXPECT_TRUE(live->sent.empty());
    EXPECT_EQ(store->waitTime(), 0);

    // A request that went out without its chain, then a new one 30 s later: the first one's
    // timer is gone and never ends the second chain early.
    store->startWaitRequest(person(503));
    // The first request would end at 60 seconds. The new one starts at 30 and so ends at 90.
    rt.advance(30000);
    invite(partner);
    forget();
    // The clock now stands at 60 seconds, the end of the first wait, and the second chain must
    // still be there.
    rt.advance(30000);
    EXPECT_TRUE(store->getChainWithOpponent());
    EXPECT_EQ(sentCount("chain_fail_waiting"), 0);
    // At 90 seconds the second wait runs out, once and for its own chain.
    rt.advance(30000);
    EXPECT_EQ(sentCount("chain_fail_waiting"), 1);
    EXPECT_EQ(heard, (Strings{"chain_request_wait_fail"}));
}

TEST_F(ChainStorageTest, TheFreezeTimerEndsTheChainAndNeverALaterOne) {
    // A freeze that runs out closes the chain and says so.
    invite(partner);
    store->resumeChain();
    // Once the partner has accepted, the answer timer is off; otherwise it could end a chain that
    // is being played.
    EXPECT_EQ(store->waitTime(), 0);
    store->freezeChain();
    EXPECT_EQ(store->freezeTime(), 60);
    forget();
    rt.advance(60000);
    // A freeze that runs out tells the server the same as a player who ends the chain, with the
    // same empty message.
    EXPECT_EQ(live->sent, (std::vector<std::pair<std::string, Json>>{{"close_chain", Json::object()}}));
    EXPECT_EQ(heard, (Strings{"chain_close"}));
    EXPECT_FALSE(store->getChainWithOpponent());
    EXPECT_EQ(store->freezeTime(), 0);

    // A frozen chain the player ends 20 s into the freeze, then a new chain: 40 s later it is
    // still there, and no second "close_chain" went out.
    invite(partner);
    store->resumeChain();
    store->freezeChain();
    rt.advance(20000);
    store->closeChain();
    invite(person(504));
    forget();
    // 20 and 40 seconds bring the clock to the moment the old freeze would have ended. The new
    // chain has used only 40 of its own 60 seconds, so its answer timer cannot disturb the check.
    rt.advance(40000);
    EXPECT_TRUE(store->getChainWithOpponent());
    EXPECT_EQ(sentCount("close_chain"), 0);
    EXPECT_TRUE(heard.empty());
    store->closeChain(nullptr, true);
}

TEST_F(ChainStorageTest, RememberedPointsGoIntoTheNextChainOnly) {
    store->restoreChain(501, 1, 1);
    // Remembering again overwrites: the next chain gets 7 and 3, not the sums 8 and 4.
    store->restoreChain(501, 7, 3);  // replaces the points remembered before
    store->startChain(partner);
    auto chain = store->getChainWithOpponent();
    Strings points;
    for (const char* type : {ChainVO::UPDATE_SPIN_ZELVO, ChainVO::UPDATE_GIFT_ZELVO})
        chain->addEventListener(type, [&](platform::core::Event& e) { points.push_back(e.type()); });
    EXPECT_EQ(chain->spinZelvo(), 7);
    EXPECT_EQ(chain->giftZelvo(), 3);
    EXPECT_TRUE(points.empty());
    store->closeChain(nullptr, true);
    // The same partner again, but the points were used up by the first chain, so this one starts
    // from 0.
    store->startChain(partner);
    chain = store->getChainWithOpponent();
    EXPECT_EQ(chain->spinZelvo(), 0);
    EXPECT_EQ(chain->giftZelvo(), 0);
    store->closeChain(nullptr, true);
}

}  // namespace
}  // namespace zelvo
