// How rounds and tournaments end, on the virtual clock with the live server played by the test:
// the live "round_end" and the record's own countdown in every order against a spin, the live
// "tournament_end" with its result windows, and the welcome step "tournament".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/welcome/commands/Tournament.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/tournament/windows/CEndedTournament.h"
#include "gameViews/tournament/windows/CRoundCongratulations.h"
#include "storage/player/IPlayerResources.h"

namespace zelvo::test {
namespace {

using Records = std::vector<std::shared_ptr<TournamentVO>>;

class RoundEndTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        build();
        // The overlay sets this flag once its atlases have loaded. No overlay runs in these tests,
        // so it is set by hand.
        hub().isLoadedResources(true);
    }

    // A running round with the tournament skin on, as the overlay leaves it.
    std::shared_ptr<TournamentVO> playing(double left) {
        auto record = join(left);
        screen->SetTournamentSkin();
        // Forgets the call that put the skin on, so that the list holds only what the end of the
        // round does to it.
        screen->skinCalls.clear();
        return record;
    }
    // Counts over the whole list since it was last cleared. The tests expect the call with true
    // for the end of a round and the one with false for the end of the tournament.
    int disables(bool isRound) const {
        const std::string call = isRound ? "DisableTournamentSkin(true)" : "DisableTournamentSkin(false)";
        return static_cast<int>(std::count(screen->skinCalls.begin(), screen->skinCalls.end(), call));
    }
    void roundEnd(int best, int currentPlace) {
        liveServer.emit("round_end", Json::array({Json{{"best_position", best}, {"current_position", currentPlace}}}));
    }
    void tournamentEnd(Json payload) { liveServer.emit("tournament_end", Json::array({std::move(payload)})); }
    // The current player's row, known by user_id 7. The sums won are parameters because the
    // congratulations take their numbers from this row.
    static Json ownRow(int zelvoWin, int silverWin) {
        return {{"user", {{"user_id", 7}, {"username", "Rob"}}}, {"zelvo_win", zelvoWin}, {"silver_win", silverWin}};
    }
    static Json otherRow(int id) { return {{"user", {{"user_id", id}}}, {"zelvo_win", 1}, {"silver_win", 1}}; }
    // Closes only the window opened last, and does nothing when no window is open.
    void closeTop() {
        const auto popups = screen->popupWindows();
        if (popups && popups->popupOpen()) popups->windows().back()->close();
    }
};

// Each case ends the round in its own way within `play`; the loop then demands the same result of
// all: one skin call, one window and one relayed event.
TEST_F(RoundEndTest, ARoundEndsOnceWhateverComesFirst) {
    struct Case {
        const char* what;
        double left;
        std::function<void()> play;
        int best;
        int current;
        int shown;  // the place the window was opened with
    };
    const std::vector<Case> cases = {
        {"live end, no spin: the window at once, the relay a second later", 30,
         [this] {
             // Best and current place differ here, so the expected 3 shows that the window is
             // opened with the current place.
             roundEnd(2, 3);
             EXPECT_TRUE(popup<CEndedRound>());
             EXPECT_TRUE(heard(TournamentUtils::TOURNAMENT_ROUND_ENDED).empty());
             ms(1000);
             EXPECT_EQ(heard(TournamentUtils::TOURNAMENT_ROUND_ENDED).size(), 1u);
         },
         2, 3, 3},
        {"live end during a spin: the window when the drums stand", 30,
         [this] {
             screen->startRotation(1);
             EXPECT_EQ(queryValue(fake->request(lastSpin()), "tournament_id"), "41");
             roundEnd(5, 5);
             EXPECT_FALSE(popup<CEndedRound>());
             // Longer than the second the relay takes, so time alone does not open the window
             // while the spin is unanswered.
             ms(2500);
             EXPECT_FALSE(popup<CEndedRound>());
             answerSpin(lastSpin(), Answer{});
             // A failed ASSERT leaves only this lambda; the loop's checks after play() still run.
             ASSERT_TRUE(runUntilStop());
             EXPECT_TRUE(popup<CEndedRound>());
         },
         5, 5, 5},
        {"countdown first: the live end only moves the places", 2,
         [this] {
             ms(2000);
             EXPECT_TRUE(popup<CEndedRound>());
             // The window was opened with place 6 when the countdown ran out. The live end then
             // moves the record to place 4 but leaves the open window as it is, which is why
             // `current` and `shown` differ in this case.
             roundEnd(1, 4);
         },
         1, 4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        // A reference, so what is heard during play appears in it without asking again; it is
        // cleared because the earlier cases have left their events there.
        auto& roundEnded = heard(TournamentUtils::TOURNAMENT_ROUND_ENDED);
        roundEnded.clear();
        // The count of opened windows runs on over the cases, so only the difference belongs to
        // this one.
        const int openedBefore = popupsOpened("CEndedRound");
        auto record = playing(c.left);
        c.play();
        // Gives a late relay or a second window the time to turn up before things are counted.
        ms(3000);
        EXPECT_EQ(disables(true), 1);
        EXPECT_EQ(popupsOpened("CEndedRound") - openedBefore, 1) << "one window";
        EXPECT_EQ(roundEnded, Records{record});
        EXPECT_EQ(record->best_position(), c.best);
        EXPECT_EQ(record->current_position(), c.current);
        EXPECT_EQ(popupData<CEndedRound>()["position"], c.shown);
        EXPECT_TRUE(screen->tournamentSkinOn()) << "until the window closes";
        // Emptied just before the window is closed, so that whatever it holds afterwards was
        // caused by the close.
        auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
        ended.clear();
        popup<CEndedRound>()->close();
        EXPECT_FALSE(screen->tournamentSkinOn());
        // A list with one null record, not an empty list: closing the window sends exactly one
        // event, and it carries no tournament.
        EXPECT_EQ(ended, Records{nullptr});
        EXPECT_EQ(current()->current_tournament(), nullptr);
        screen->startRotation(1);
        EXPECT_EQ(queryValue(fake->request(lastSpin()), "tournament_id"), "<absent>") << "later spins are plain";
        // The spin is played to its end, since drums still turning would hold back the window of
        // the next case.
        answerSpin(lastSpin(), Answer{});
        ASSERT_TRUE(runUntilStop());
        screen->skinCalls.clear();
    }
}

TEST_F(RoundEndTest, ALiveRoundEndWithoutARecordDoesNothingButTheLog) {
    roundEnd(1, 1);
    // Longer than the second after which a round's end is relayed, so a delayed reaction would
    // show as well.
    ms(2000);
    EXPECT_TRUE(screen->skinCalls.empty());
    EXPECT_FALSE(popup<CEndedRound>());
    EXPECT_TRUE(logged("SOCKET", "round_end"));
}

TEST_F(RoundEndTest, ATournamentEndDuringTheRoundTakesTheSkinAndOpensTheResult) {
    auto record = playing(100);
    tournamentEnd({{"place", 7},
                   {"zelvo", 120},
                   {"silver_win", 30},
                   {"tournament", {{"tournament_id", 41}, {"end_at", 1900000000}, {"top_3", {otherRow(1)}}}}});
    // The call with false is the tournament's way of taking the skin off; the round's own call,
    // with true, must not follow it later.
    EXPECT_EQ(disables(false), 1);
    EXPECT_FALSE(screen->tournamentSkinOn()) << "at once";
    // The whole data is compared, so an additional key would fail too. For a place below the third
    // the sums come from the payload itself: "zelvo" stays 120 and "silver_win" becomes "silver".
    EXPECT_EQ(popupData<CEndedTournament>(),
              (Json{{"position", 7}, {"end_at", 1900000000}, {"zelvo", 120}, {"silver", 30}}));
    // Time for the round's own end, whose window and relayed event must not come after the
    // tournament's.
    ms(3000);
    EXPECT_FALSE(popup<CEndedRound>());
    EXPECT_EQ(disables(true), 0);
    EXPECT_TRUE(heard(TournamentUtils::TOURNAMENT_ROUND_ENDED).empty());
}

TEST_F(RoundEndTest, ATopPlaceOpensTheCongratulationsWithItsOwnSharePost) {
    const auto share = [](const char* title) {
        return Json{{"title", title}, {"description", "I took {place} place"}, {"url", "http://127.0.0.1/s"}, {"image", ""}};
    };
    struct Case {
        int place;
        const char* title;
        const char* description;
    };
    // The title changes with the place, so a share post left over from the first pass would be
    // noticed in the second.
    for (const auto& c : std::vector<Case>{{2, "Cup two", "I took second place"}, {1, "Cup one", "I took first place"}}) {
        SCOPED_TRACE(c.place);
        tournamentEnd({{"place", c.place},
                       {"zelvo", 900},
                       {"silver_win", 0},
                       {"tournament",
                        {{"tournament_id", 41}, {"top_3", {otherRow(3), ownRow(300, 40)}}, {"share_object", share(c.title)}}}});
        const Json data = popupData<CRoundCongratulations>();
        EXPECT_EQ(data["position"], c.place);
        EXPECT_EQ(data["tournament_id"], 41);
        // Taken from the player's own row (300 and 40) and not from the payload, whose 900 and 0
        // are there to tell the two apart.
        EXPECT_EQ(data["zelvo"], 300);
        EXPECT_EQ(data["silver"], 40);
        EXPECT_EQ(data["top_3"].size(), 2u);
        EXPECT_EQ(data["sharing_data"]["title"], c.title);
        EXPECT_EQ(data["sharing_data"]["description"], c.description);
        EXPECT_EQ(SharingObjectManager::getInstance().getSharingObject("tournament")->description(), c.description);
        // Closed so that the next pass reads the data of its own window.
        closeTop();
    }
}

TEST_F(RoundEndTest, AnotherTournamentsEndLeavesTheRunningRound) {
    auto record = playing(100);
    // The round belongs to tournament 41. The end of 42 still opens its result window, but must
    // touch neither the skin nor the time left nor the current record.
    tournamentEnd({{"place", 5}, {"zelvo", 10}, {"silver_win", 0}, {"tournament", {{"tournament_id", 42}}}});
    EXPECT_EQ(disables(false), 0);
    EXPECT_TRUE(screen->tournamentSkinOn());
    EXPECT_GT(record->left_time_round(), 0);
    EXPECT_EQ(hub().CurrentTournament(), record) << "its spins still count";
    EXPECT_TRUE(popup<CEndedTournament>());
}

TEST_F(RoundEndTest, EveryStoredPlayerLosesHisPlace) {
    const auto& storage = GameStorage::getInstance().playerStorage();
    auto friendOne = storage->add(Json{{"id", 301}, {"user_id", 301}, {"is_friend", true}, {"in_game", true}, {"tournament_place", 3}});
    auto stranger = storage->add(Json{{"id", 302}, {"user_id", 302}, {"is_friend", false}, {"in_game", true}, {"tournament_place", 9}});
    // A place other than 0, so that it can be seen to survive while the stored players lose
    // theirs.
    current()->tournamentPlace(2);
    tournamentEnd({{"place", 8}, {"tournament", {{"tournament_id", 41}}}});
    // This list cannot hold the current player, whose place is still 2 after the loop.
    for (const auto& player : storage->getList()) EXPECT_EQ(player->tournamentPlace(), 0) << player->id();
    EXPECT_EQ(current()->tournamentPlace(), 2) << "not the current player";
    // The storage belongs to the GameStorage singleton, so players added here are taken out again.
    storage->remove(friendOne);
    storage->remove(stranger);
}

// Rows are counted from 1: with another player's row first and his own second, a missing or zero
// place becomes 2. A place above zero is used as it is, even without a top three.
TEST_F(RoundEndTest, APlaceThatIsMissingOrZeroIsTheOwnRowsNumber) {
    struct Case {
        const char* what;
        Json payload;
        int position;  // 0: no result window
    };
    const std::vector<Case> cases = {
        {"place 0 with an own row", {{"place", 0}, {"tournament", {{"top_3", {otherRow(3), ownRow(50, 5)}}}}}, 2},
        {"no place with an own row", {{"tournament", {{"top_3", {ownRow(50, 5)}}}}}, 1},
        {"place 0 without an own row", {{"place", 0}, {"tournament", {{"top_3", {otherRow(3)}}}}}, 0},
        {"a null tournament", {{"place", 0}, {"tournament", nullptr}}, 0},
        {"a null top three, place 3", {{"place", 3}, {"tournament", {{"top_3", nullptr}}}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        tournamentEnd(c.payload);
        EXPECT_FALSE(popup<CEndedTournament>());
        const auto congratulations = popup<CRoundCongratulations>();
        // An ASSERT, because the lines below read the window's data. Position 0 means that neither
        // kind of window may open.
        ASSERT_EQ(static_cast<bool>(congratulations), c.position > 0);
        if (!congratulations) continue;
        const Json data = popupData<CRoundCongratulations>();
        EXPECT_EQ(data["position"], c.position);
        EXPECT_TRUE(data["sharing_data"].is_null()) << "no share post without a share object";
        // Holds for the null top three too: the window gets an array in any case.
        EXPECT_TRUE(data["top_3"].is_array());
    }
}

// The welcome step "tournament" on the game screen.
class TournamentStepTest : public RoundEndTest {
protected:
    void SetUp() override {
        RoundEndTest::SetUp();
        hub().reset();
        screen->fakeSkin = true;
    }
    // Runs the step as the chain does; whether it has completed.
    std::shared_ptr<Command> run() {
        // Made as the chain's definition makes it (other tests of the program redefine the steps).
        std::shared_ptr<Command> step = std::make_shared<Tournament>();
        completed = false;
        // Both the reset of the flag and the listener come before start, since the step may
        // complete while it is being started.
        step->addEventListener(Command::COMPLETE, [this] { completed = true; });
        step->start();
        ms(1);
        return step;
    }
    bool completed = false;
    int zelvo() { return current()->resources()->zelvo(); }
    int silver() { return current()->resources()->silver(); }
};

TEST_F(TournamentStepTest, TheStepAtStart) {
    const Json congratsShare = {{"title", "Won"}, {"description", "I am {place}"}, {"url", "u"}, {"image", ""}};
    struct Case {
        const char* what;
        double left;          // the record's round time left; -1: no record
        Json deferred;        // the missed results, or null
        const char* kind;     // the results window asked for, or none
        Json expected;        // keys of its data that must be so
        int zelvoBack;        // given back (or credited by the congratulations) on its close
        int silverBack;
        bool overlay;         // the overlay counts the round in
    };
    // The sum shown and the sum credited are separate. Missed place 5 shows its tournament_zelvo,
    // 340, but closing the window gives back 60 and 25; missed place 1 shows the 500 that it also
    // credits, and not its 900.
    const std::vector<Case> cases = {
        {"a running round", 100, nullptr, nullptr, nullptr, 0, 0, true},
        {"a record that ran out", 0, nullptr, nullptr, nullptr, 0, 0, false},
        {"missed place 1",
         -1,
         {{"best_position", 1}, {"tournament_zelvo", 900}, {"end_at", 1800000000}, {"tournament_id", 41}, {"zelvo_win", 500},
          {"silver_win", 0}, {"top_3", {ownRow(500, 0)}}, {"share_object", congratsShare}},
         "CRoundCongratulations",
         {{"position", 1}, {"zelvo", 500}, {"silver", 0}, {"tournament_id", 41}, {"end_at", 1800000000}},
         500, 0, false},
        {"missed place 5",
         -1,
         {{"best_position", 5}, {"tournament_zelvo", 340}, {"end_at", 1800000000}, {"zelvo_win", 60}, {"silver_win", 25}},
         "CEndedTournament",
         {{"position", 5}, {"zelvo", 340}, {"end_at", 1800000000}},
         60, 25, false},
        {"a running round and missed results",
         100,
         {{"best_position", 2}, {"tournament_zelvo", 10}, {"zelvo_win", 0}, {"silver_win", 0}, {"top_3", nullptr}},
         "CRoundCongratulations",
         {{"position", 2}},
         0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        current()->current_tournament(nullptr);
        // A case with a running round leaves the overlay visible, so it is hidden by hand before
        // the next one.
        screen->tournamentRoundLoader()->view()->visible(false);
        std::shared_ptr<TournamentVO> record;
        if (c.left > 0) record = join(c.left);
        // A record that has run out is made by joining with one second left and letting that
        // second pass.
        if (c.left == 0) {
            record = join(1);
            ms(1000);
        }
        current()->deferred_tournament_popup(c.deferred);
        auto& ended = heard(TournamentUtils::TOURNAMENT_ENDED);
        // Cleared after the countdown above, so that only an event sent by the step itself is
        // counted.
        ended.clear();
        const int zelvoBefore = zelvo();
        const int silverBefore = silver();

        auto step = run();
        EXPECT_EQ(screen->tournamentRoundLoader()->view()->visible(), c.overlay);
        if (c.overlay) {
            EXPECT_EQ(screen->tournamentRoundLoader()->tournament(), record);
        }
        if (c.left == 0) {
            // Here the event carries the record that ran out, unlike the null sent when the window
            // of an ended round closes.
            EXPECT_EQ(ended, Records{record});
            EXPECT_EQ(current()->current_tournament(), record) << "the record stays";
        }
        if (!c.kind) {
            EXPECT_TRUE(completed);
            continue;
        }
        EXPECT_FALSE(completed) << "the chain waits for the window";
        const bool congratulations = std::string(c.kind) == "CRoundCongratulations";
        const Json data = congratulations ? popupData<CRoundCongratulations>() : popupData<CEndedTournament>();
        // Only the keys the case names are compared; the data may hold others.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(data[key], value) << key;
        if (congratulations && c.deferred.contains("share_object")) {
            EXPECT_EQ(data["sharing_data"]["description"], "I am first") << "filled as the live path fills it";
        }
        // Nothing is credited while the window is open; the sums arrive with its close, as checked
        // below.
        EXPECT_EQ(zelvo(), zelvoBefore);
        closeTop();
        EXPECT_TRUE(completed);
        // Emptied on the close, so the same results are not there to be shown and credited a
        // second time.
        EXPECT_TRUE(current()->deferred_tournament_popup().is_null());
        EXPECT_EQ(zelvo(), zelvoBefore + c.zelvoBack);
        EXPECT_EQ(silver(), silverBefore + c.silverBack);
    }
}

}  // namespace
}  // namespace zelvo::test
