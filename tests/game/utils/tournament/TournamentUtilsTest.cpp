// The tournament status hub and the round watcher on the virtual clock: the gate of the tournament
// atlases, the status updates, the relays, the manual stop and the singleton rule.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/TournamentController.h"

namespace zelvo::test {
namespace {

using Records = std::vector<std::shared_ptr<TournamentVO>>;

// gtest builds a new fixture for each test, so the flag is set again each time, after the base
// set-up has run.
class TournamentUtilsTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        screen->fakeSkin = true;
    }
};

// The hub knows of the round before it announces it: isStarted() and CurrentTournament() answer
// right after the reset, while TOURNAMENT_STARTED waits for isLoadedResources(true).
TEST_F(TournamentUtilsTest, ARoundFoundAtStartIsAnnouncedOnceTheAtlasesAreIn) {
    auto& started = heard(TournamentUtils::TOURNAMENT_STARTED);
    auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
    auto record = join(100);
    hub().reset();  // the hub starting on a player who holds a running round
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(hub().isStarted());
    EXPECT_EQ(hub().CurrentTournament(), record);
    hub().isLoadedResources(true);
    EXPECT_EQ(started, Records{record});
    // Opening a gate that is already open must not announce the same round a second time.
    hub().isLoadedResources(true);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(ended.empty());
}

// The reverse order of the test above: opening the gate without a round announces nothing, and the
// join then does so within its own call.
TEST_F(TournamentUtilsTest, AJoinAfterTheGateOpenedIsAnnouncedAtOnce) {
    auto& started = heard(TournamentUtils::TOURNAMENT_STARTED);
    hub().isLoadedResources(true);
    EXPECT_TRUE(started.empty());
    auto record = join(100);
    EXPECT_EQ(started, Records{record});
}

// A round ends in two steps. The countdown reaching zero gives TOURNAMENT_ROUND_ENDED and hands
// the record over; TOURNAMENT_ENDED follows when the watcher is disposed with true.
TEST_F(TournamentUtilsTest, TheCountdownsEndIsRelayedAndTheRestoreEndsTheTournament) {
    auto& roundEnded = heard(TournamentUtils::TOURNAMENT_ROUND_ENDED);
    auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
    hub().isLoadedResources(true);
    auto record = join(2);
    // The watcher is made after the join, as init() has to find a current record to watch.
    auto watcher = std::make_shared<TournamentController>();
    watcher->init();
    EXPECT_EQ(watcher->tournament(), record);
    // join(2) gives a round of two seconds, so 2000 ms on the virtual clock is the moment it runs
    // out.
    ms(2000);
    EXPECT_EQ(roundEnded, Records{record});
    EXPECT_EQ(screen->skinCalls, std::vector<std::string>{"DisableTournamentSkin(true)"});
    EXPECT_TRUE(record->roundHandedOver());
    EXPECT_TRUE(ended.empty());
    watcher->dispose(true);  // the round-ended window closed: the normal screen is back
    // The event carries null here, and the player's current_tournament() is null as well. In the
    // closed gate test below the same event carries the record.
    EXPECT_EQ(ended, Records{nullptr});
    EXPECT_FALSE(record->connected());
    EXPECT_EQ(current()->current_tournament(), nullptr);
    // Disposing the watcher must not relay the round's end again.
    EXPECT_EQ(roundEnded.size(), 1u);
}

// The round lasts two seconds and the clock moves three, so it is over before the gate opens.
// Opening the gate then skips the start, which would announce a dead round, and reports the end
// with the record itself.
TEST_F(TournamentUtilsTest, ARecordThatRanOutBehindTheClosedGateIsAnnouncedAsEnded) {
    auto& started = heard(TournamentUtils::TOURNAMENT_STARTED);
    auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
    auto record = join(2);
    ms(3000);
    EXPECT_FALSE(hub().isStarted());
    hub().isLoadedResources(true);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ended, Records{record});
}

// The manual stop speaks up just for a record whose time has run out. Without a record, or with a
// round still running, it stays silent.
TEST_F(TournamentUtilsTest, TheManualStopAnnouncesARunOutRecordWhateverTheGate) {
    auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
    hub().manualStopTournamentAfterRestore();
    EXPECT_TRUE(ended.empty()) << "no record";
    auto running = join(100);
    hub().manualStopTournamentAfterRestore();
    EXPECT_TRUE(ended.empty()) << "a running round";
    for (const bool gate : {false, true}) {
        SCOPED_TRACE(gate ? "gate open" : "gate closed");
        hub().reset();
        ended.clear();
        auto record = join(1);
        ms(1000);
        ended.clear();
        hub().isLoadedResources(gate);
        // Opening the gate on a record that has run out announces the end by itself, as the test
        // above shows. The list is emptied here so that what is compared below comes from the
        // manual stop alone.
        ended.clear();
        hub().manualStopTournamentAfterRestore();
        EXPECT_EQ(ended, Records{record});
        // Unlike the watcher's dispose(true), the manual stop leaves the record with the player.
        EXPECT_EQ(current()->current_tournament(), record) << "the record stays";
    }
}

TEST_F(TournamentUtilsTest, JackpotsAreRelayedOnceHoweverOftenTheRoundIsAnnounced) {
    std::vector<std::pair<std::string, int>> relayed;
    // The type is captured by value because the loop variable changes, and the list by reference
    // because both listeners fill the same one.
    for (const char* type : {TournamentVO::CHANGE_SILVER_JACKPOT, TournamentVO::CHANGE_ZELVO_JACKPOT})
        hub().addEventListener(type, [&relayed, type](platform::core::Event& e) {
            relayed.emplace_back(type, *e.dataAs<std::int32_t>());
        });
    auto& started = heard(TournamentUtils::TOURNAMENT_STARTED);
    hub().isLoadedResources(true);
    auto record = join(100);
    // The repeated update announces the start again, hence two entries, but must not attach the
    // jackpot relay again. With a second relay, 777 would arrive twice in the list below.
    current()->current_tournament(record);  // a second update of the same round
    EXPECT_EQ(started.size(), 2u);
    liveServer.emit("change_silver_jackpot", Json::array({Json{{"tournament_id", 41}, {"silver_jackpot", 777}}}));
    liveServer.emit("change_zelvo_jackpot", Json::array({Json{{"tournament_id", 41}, {"zelvo_jackpot", 88}}}));
    EXPECT_EQ(relayed, (std::vector<std::pair<std::string, int>>{{"change_silver_jackpot", 777}, {"change_zelvo_jackpot", 88}}));
    // The listeners hold a reference to the local list, so they come off before it goes out of
    // scope.
    hub().removeEventListeners(TournamentVO::CHANGE_SILVER_JACKPOT);
    hub().removeEventListeners(TournamentVO::CHANGE_ZELVO_JACKPOT);
}

TEST_F(TournamentUtilsTest, OnlyGetInstanceMakesTheHub) {
    try {
        TournamentUtils stray(nullptr);
        // Reached just when the constructor does not throw. An exception of another type passes
        // the handler below and fails the test too.
        FAIL() << "made without getInstance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TournamentUtils is a singleton class, use getInstance() instead");
    }
    EXPECT_EQ(&TournamentUtils::getInstance(), &TournamentUtils::getInstance());
}

}  // namespace
}  // namespace zelvo::test
