// The tournament result windows on the virtual clock, with the generated art, the real popup
// manager and a scripted request layer: the round-ended window with its variants, date line,
// countdown and re-join; the locked window; the tournament-ended window; the congratulations with
// its table, credit and share. Set ZELVO_SCREEN_SHOTS to a folder to keep pictures of every window
// (tournament_round_ended.png, tournament_round_ended_best.png, tournament_locked.png,
// tournament_ended.png, tournament_congratulations.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TableDrawn.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/tournament/TournamentDateText.h"
#include "gameViews/tournament/TournamentJoin.h"
#include "gameViews/tournament/head/TournamentHeadComponent.h"
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/tournament/windows/CEndedTournament.h"
#include "gameViews/tournament/windows/CRoundCongratulations.h"
#include "gameViews/tournament/windows/CTournamentLocked.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tournament/windows/LeaderItem.h"
#include "gameViews/tournament/windows/LeaderList.h"
#include "gameViews/tournament/windows/VEndedRound.h"
#include "gameViews/tournament/windows/VEndedTournament.h"
#include "gameViews/tournament/windows/VRoundCongratulations.h"
#include "gameViews/tournament/windows/VTournamentLocked.h"
#include "platform/media/RecordingAudio.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/GameEnums.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo::test {
namespace {

// 2015-03-03 00:00 UTC.
constexpr double MARCH_3_2015 = 1425340800;

// Sets the process's time zone (a POSIX TZ string) for one case and puts the old one back.
class Zone {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer hold once the environment changes.
    explicit Zone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        // The last argument makes setenv overwrite a zone that is already set; with 0 the
        // machine's own TZ would win and the expected dates would depend on where the tests run.
        setenv("TZ", tz, 1);
        // The C library keeps its own idea of the zone, so it is told to read TZ again after each
        // change, here and in the destructor.
        tzset();
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so the next
    // case or test starts in the zone the process had before.
    ~Zone() {
        // A variable that was not set is removed again and not left behind as an empty string.
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which is kept apart from a TZ set to an empty string.
    std::optional<std::string> old_;
};

// Sends the trigger event straight to the button, with no touch or mouse position. It does not
// look at isEnabled, so pressing a disabled button tests what the window does with the event. A
// missing button fails the test, but the ASSERT returns from this helper alone and the caller goes
// on.
void press(const std::shared_ptr<BaseButton>& button) {
    ASSERT_TRUE(button);
    button->dispatchEventWith(platform::controls::Button::TRIGGERED);
}

// Google Test builds a new fixture for each test, so the recorded sounds and posts start empty
// every time. Within one test they add up over its cases, which is why the sound checks expect the
// number of cases and not 1.
class TournamentPopupsTest : public TournamentSkinFixture {
protected:
    // The base set-up comes first because the lines after it use the app and the current player.
    // Sound is switched on both in the app and in the player's settings, since the tests count the
    // plays.
    void SetUp() override {
        TournamentSkinFixture::SetUp();
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        app.embdedSound()->registerSounds();
        app.embdedSound()->canPlaySounds(true);
        current()->settings()->is_sound(true);
        recordGraphPosts(posts);
    }

    std::shared_ptr<PopupWindowsController> popups() { return screen->popupWindows(); }

    // Opening data for the round-ended window. The defaults describe a plain first round: position
    // and best position are both 5, and 5000 seconds left is far more than the 300 of a round. A
    // case passes just the keys it changes.
    static Json roundData(Json extra = Json::object()) {
        Json data = {{"position", 5},         {"best_position", 5}, {"isSecondRound", false},
                     {"start_round_best_position", 0}, {"participation_fee", 250}, {"round_time", 300},
                     {"time_left", 5000},     {"end_at", MARCH_3_2015 + 43500}, {"zelvo", 260}};
        // Replaces whole top-level values and adds keys the defaults lack; nested objects are not
        // merged.
        for (const auto& [key, value] : extra.items()) data[key] = value;
        return data;
    }
    // Returns null both when no window of controller C is open and when its view is not a V, so a
    // single check on the result covers both.
    template <class V, class C>
    std::shared_ptr<V> viewOf() {
        const auto open = popup<C>();
        return open ? std::dynamic_pointer_cast<V>(open->view()) : nullptr;
    }
    std::shared_ptr<VEndedRound> roundView() { return viewOf<VEndedRound, CEndedRound>(); }
    std::shared_ptr<VRoundCongratulations> congratulationsView() {
        return viewOf<VRoundCongratulations, CRoundCongratulations>();
    }

    // A running round with the skin on, its end handed to the screen: the round-ended window is open.
    std::shared_ptr<TournamentVO> roundEnded(Json extra = Json::object()) {
        auto record = join(100, std::move(extra));
        // The skin has to be on before it is taken off: the next call is what hands the round's
        // end to the screen.
        screen->SetTournamentSkin();
        screen->DisableTournamentSkin(true);
        // The caller gets the record of the round that ended, so it can still be compared with the
        // current tournament after a re-join has replaced it.
        return record;
    }
    // The join requests sent so far.
    std::vector<std::size_t> joins() const {
        // Holds indices into the request layer's list in the order of sending, so the last one is
        // the newest join. Joins of earlier cases in the same test stay in the list.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("tournaments/to-participate") != std::string::npos) found.push_back(i);
        return found;
    }
    // Builds a successful join answer. The argument changes fields of the tournament record alone;
    // the points, the round's time left and the best position sit beside the record and stay
    // fixed.
    static Json joinAnswer(Json tournament = Json::object()) {
        Json record = {{"id", 41},        {"title", "Spring cup"}, {"round_time", 300}, {"end_at", 1900000000},
                       {"time_left", 4000}, {"current_round_count", 2}, {"package", {{"price", 250}}},
                       {"top_3", Json::array()}};
        for (const auto& [key, value] : tournament.items()) record[key] = value;
        // Passing null for the package is how a case asks for an answer without that key. The
        // defaults set the key, so this lookup finds it unless a case has nulled it.
        if (record["package"].is_null()) record.erase("package");
        return {{"data",
                 {{"tournament", record},
                  {"tournament_zelvo", 400},
                  {"second_count_zelvo", 0},
                  {"left_time_round", 300},
                  {"best_position", 5}}}};
    }
    // Answers the newest join and then runs the posted work, so the effects of the answer can be
    // checked as soon as this returns. Without a join sent it fails here and does not index an
    // empty list.
    void answerJoin(const Json& body, int status = 200) {
        ASSERT_FALSE(joins().empty());
        fake->answer(joins().back(), status, body.dump());
        rt.runPosted();
    }
    // 27 is the key code of Escape. The key goes in at the stage, so it takes the route a real key
    // press takes and does not call a window directly.
    void escape() { director.stage().keyUp(27); }

    // Built from the runtime of the base fixture, which exists by then because base classes are
    // constructed before the members of a derived class.
    platform::media::RecordingAudio audio{rt};
    // The Graph requests of the social-network facade (the analytics events left out).
    GraphPosts posts;
};

TEST_F(TournamentPopupsTest, TheRoundEndedVariants) {
    struct Case {
        const char* what;
        Json data;
        const char* title;
        const char* place;
        const char* description;
        bool bestBlock;
    };
    // The title depends on the round and on how the position compares with the earlier best.
    // Moving from 9 to 4 is a gain and shows 9 - 4 = +5; staying at 2 shows no gain; 12 against a
    // best of 3 names this round alone and adds the block with the best ranking. Positions 1 to 3
    // and the rest have different descriptions, seen here with 2 against 4, 5 and 12.
    const std::vector<Case> cases = {
        {"first round", roundData({{"position", 5}, {"zelvo", 260}}), "YOUR CURRENT RANKING IS", "#5",
         VEndedRound::NOT_TOP3_DESCRIPTION, false},
        {"second round, gained five",
         roundData({{"isSecondRound", true}, {"position", 4}, {"best_position", 4}, {"start_round_best_position", 9}}),
         "YOUR NEW RANKING IS", "#4 (+5)", VEndedRound::NOT_TOP3_DESCRIPTION, false},
        {"second round, no gain",
         roundData({{"isSecondRound", true}, {"position", 2}, {"best_position", 2}, {"start_round_best_position", 2}}),
         "YOUR CURRENT RANKING IS", "#2", VEndedRound::IN_TOP3_DESCRIPTION, false},
        {"second round below the best",
         roundData({{"isSecondRound", true}, {"position", 12}, {"best_position", 3}, {"start_round_best_position", 3}}),
         "IN THIS ROUND YOUR RANKING IS", "#12", VEndedRound::NOT_TOP3_DESCRIPTION, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the window of the previous case away first, so that the lookup by controller type
        // below finds the one opened for this case.
        closePopups();
        popups()->createPopub(PopupKind::of<CEndedRound>(), c.data);
        const auto view = roundView();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->titleField()->text(), "ROUND ENDED");
        EXPECT_EQ(view->playerTitleField()->text(), c.title);
        EXPECT_EQ(view->placeField()->text(), c.place);
        // The const lookup needs the key to exist; roundData supplies it for every case, with 260
        // unless a case says otherwise.
        EXPECT_EQ(view->pointsField()->text(), "With " + std::to_string(c.data["zelvo"].get<int>()) + " zelvo points scored");
        EXPECT_EQ(view->generalDescriptionField()->text(), c.description);
        EXPECT_EQ(view->participationField()->text(),
                  "<p><font color=\"#999999\">Participation fee:</font> 250 silver coins</p>");
        // The best-ranking field is not created when the block is absent, so a null pointer is the
        // expected state for three of the four cases.
        EXPECT_EQ(static_cast<bool>(view->bestField()), c.bestBlock);
        if (c.bestBlock) {
            EXPECT_EQ(view->bestField()->text(), "Your best ranking is #3");
        }
        // The extra block pushes the description down by 29 pixels, from 243 to 272.
        EXPECT_EQ(view->generalDescriptionField()->y(), c.bestBlock ? 272 : 243);
    }
    // Centred as a window of 526 by 432.
    EXPECT_EQ(popup<CEndedRound>()->view()->x(), (InterfaceVars::progectWidth() - 526) / 2 + 8);
    // The window of the last case is still open here. Half the space left over by the window's
    // size, plus 8, gives its position on both axes.
    EXPECT_EQ(popup<CEndedRound>()->view()->y(), (InterfaceVars::progectHeight() - 432) / 2 + 8);
    // Each opening plays the sound once, so four cases give four plays.
    EXPECT_EQ(soundPlays(audio, "tournament_round_end_01"), static_cast<int>(cases.size()));
}

TEST_F(TournamentPopupsTest, TheDateLineInEachZoneWithItsTimeLeftCounting) {
    struct Case {
        const char* tz;
        double endAt;
        const char* line;
    };
    // POSIX zone strings count westward, so EST5 is GMT-5 and MSK-3 is GMT+3. 5:10 UTC is 0:10 in
    // EST5 and is written 12:10 AM, while 12:05 in UTC0 stays 12:05 PM. In IST-5:30, 3:40 UTC
    // becomes 9:10 with the half hour counted, but the label shows whole hours only, GMT+5.
    const std::vector<Case> cases = {
        {"UTC0", MARCH_3_2015 + 12 * 3600 + 5 * 60, "12:05 PM,\nMarch 3, 2015 (GMT+0)"},
        {"EST5", MARCH_3_2015 + 5 * 3600 + 10 * 60, "12:10 AM,\nMarch 3, 2015 (GMT-5)"},
        {"IST-5:30", MARCH_3_2015 + 3 * 3600 + 40 * 60, "9:10 AM,\nMarch 3, 2015 (GMT+5)"},
        {"MSK-3", MARCH_3_2015 + 14 * 3600 + 7 * 60, "5:07 PM,\nMarch 3, 2015 (GMT+3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        // Must stand before the window is opened, as the date line is written in the local zone.
        // It ends with each pass of the loop, so the zones do not pile up.
        Zone zone(c.tz);
        closePopups();
        // 61 seconds is chosen to cross the change of unit: it reads 1min. with the odd second
        // dropped, and two ticks later the 59 left are written in seconds.
        popups()->createPopub(PopupKind::of<CEndedRound>(), roundData({{"end_at", c.endAt}, {"time_left", 61}}));
        const auto view = roundView();
        ASSERT_TRUE(view);
        const std::string dated = std::string(VEndedRound::DATE_PREFIX) + c.line;
        EXPECT_EQ(view->descriptionField()->text(), dated + " <font color=\"#eb0008\"><b>1min. left</b></font>");
        ms(2000);
        EXPECT_EQ(view->timeLeft(), 59);
        EXPECT_EQ(view->descriptionField()->text(), dated + " <font color=\"#eb0008\"><b>59sec. left</b></font>");
    }
    // Below 0 the count stops and the text stays.
    closePopups();
    // Starting from 1, the first second brings the count to 0 and writes it. The next brings it to
    // -1, which stops the counting and leaves the text written for 0.
    popups()->createPopub(PopupKind::of<CEndedRound>(), roundData({{"time_left", 1}}));
    const auto view = roundView();
    ms(1000);
    const std::string atZero = view->descriptionField()->text();
    ms(1000);
    EXPECT_FALSE(view->counting());
    EXPECT_EQ(view->descriptionField()->text(), atZero);
    // More time after the stop must not take the count below -1.
    ms(3000);
    EXPECT_EQ(view->timeLeft(), -1);
}

TEST_F(TournamentPopupsTest, PlayANewRoundNeedsTheRoundAndTwoMinutes) {
    struct Case {
        double left;
        bool atStart;
        bool afterTick;
    };
    // The button needs more time left than one round plus 120 seconds. With a round of 600 the
    // limit is 720: 721 is enough at the start but not after one tick, 720 itself is already too
    // little, and 2000 stays well above.
    for (const auto& c : std::vector<Case>{{721, true, false}, {720, false, false}, {2000, true, true}}) {
        SCOPED_TRACE(c.left);
        closePopups();
        popups()->createPopub(PopupKind::of<CEndedRound>(), roundData({{"time_left", c.left}, {"round_time", 600}}));
        const auto view = roundView();
        EXPECT_EQ(view->playNewRoundButton()->isEnabled(), c.atStart);
        // Without a current tournament an enabled button sends nothing.
        press(view->playNewRoundButton());
        EXPECT_TRUE(joins().empty());
        EXPECT_TRUE(popup<CEndedRound>());
        // One tick of the window's count; the button's state is worked out again with it and not
        // just when the window opens.
        ms(1000);
        EXPECT_EQ(view->playNewRoundButton()->isEnabled(), c.afterTick);
    }
    // A disabled button sends nothing.
    const std::size_t before = fake->count();
    press(roundView()->playNewRoundButton());
    EXPECT_EQ(fake->count(), before);
}

// Follows a paid re-join from the tap to the end of the next round: the request, the wait in which
// input is ignored, the answer that swaps the record, the delayed removal of the window, and a
// spin in the new round.
TEST_F(TournamentPopupsTest, ARejoinStartsTheNextRoundUnderTheSameSkin) {
    auto old = roundEnded();
    ASSERT_TRUE(popup<CEndedRound>());
    ASSERT_TRUE(old->connected());
    // Read before the tap, so the later difference is exactly the price of the re-join.
    const int silverBefore = silver();
    const auto& loader = screen->tournamentRoundLoader();

    press(roundView()->playNewRoundButton());
    ASSERT_EQ(joins().size(), 1u);
    // The form is a list of key and value pairs, searched for the pair so that the order of the
    // fields does not matter.
    const auto& form = fake->request(joins()[0]).form;
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"tournament_id", "41"}), form.end());
    EXPECT_TRUE(loader->view()->visible()) << "the overlay's waiting form";
    EXPECT_FALSE(roundView()->playNewRoundButton()->isEnabled()) << "off at the tap";

    // A second tap, OK, the corner button and Escape change nothing while the join is awaited.
    press(roundView()->playNewRoundButton());
    press(roundView()->okButton());
    // Sends the view's own close event, which is how these tests stand in for the corner button.
    roundView()->dispatchEventWith(VEndedRound::CLOSE);
    escape();
    EXPECT_EQ(joins().size(), 1u) << "paid once";
    ASSERT_TRUE(popup<CEndedRound>());
    EXPECT_TRUE(screen->tournamentSkinOn());

    answerJoin(joinAnswer());
    const auto record = current()->current_tournament();
    ASSERT_TRUE(record);
    // The answer makes a new record and does not refill the old one, so everything that held the
    // old one has to be moved over. The checks below go through those holders one by one.
    EXPECT_NE(record, old);
    // The 250 is the package price in the answer. It is taken when the answer arrives, before the
    // window has gone.
    EXPECT_EQ(silver(), silverBefore - 250) << "at once";
    EXPECT_FALSE(old->connected()) << "the replaced record hears the live channel no more";
    EXPECT_TRUE(record->connected());
    // This value and the next come from beside the tournament record in the answer and are stored
    // on the record.
    EXPECT_EQ(record->tournament_zelvo(), 400);
    EXPECT_EQ(record->left_time_round(), 300);
    EXPECT_EQ(loader->tournament(), record) << "the overlay counts the new round in";
    EXPECT_EQ(screen->tournamentHead()->tournament, record);
    EXPECT_EQ(screen->leaderBoard()->record(), record);
    if (screen->chakraPanel()) {
        EXPECT_FALSE(screen->chakraPanel()->view()->visible());
    }
    // During the delay after a successful join Escape must not close the window early.
    escape();
    // 999 ms and then 1 more pin the delay to exactly one second after the answer.
    ms(999);
    EXPECT_TRUE(popup<CEndedRound>());
    ms(1);
    EXPECT_FALSE(popup<CEndedRound>()) << "gone after a second";
    // A normal close would switch the skin off, as the failed re-joins show. Here the window is
    // removed without it, because the new round goes on under the same skin.
    EXPECT_TRUE(screen->tournamentSkinOn()) << "without close";
    EXPECT_EQ(hub().CurrentTournament(), record);

    // Its spins carry the tournament; its end is handed to the screen like the first.
    screen->startRotation(1);
    EXPECT_EQ(queryValue(fake->request(lastSpin()), "tournament_id"), "41");
    answerSpin(lastSpin(), Answer{});
    ASSERT_TRUE(runUntilStop());
    // The new round has 300 seconds from the answer, so this span is sure to pass its end, and the
    // window opens again by itself.
    ms(300 * 1000);
    EXPECT_TRUE(popup<CEndedRound>());
}

TEST_F(TournamentPopupsTest, AFailedRejoinEndsTheTournamentPlay) {
    struct Case {
        const char* what;
        std::function<void()> answer;
        bool locked;
    };
    // The answers are kept as functions because they can run only after the tap has sent a join to
    // answer. Error 402 in the body opens the locked window even though the HTTP status is 200;
    // the other failures end the tournament play without it.
    const std::vector<Case> cases = {
        {"locked", [this] { answerJoin({{"error", 402}}); }, true},
        {"an answer without data", [this] { answerJoin({{"error", 403}, {"message", "not enough silver"}}); }, false},
        {"a server error", [this] { answerJoin({{"error", 500}}, 500); }, false},
        {"a transport failure",
         [this] {
             fake->fail(joins().back());
             rt.runPosted();
         },
         false},
        {"data without a tournament", [this] { answerJoin({{"data", {{"best_position", 1}}}}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        auto old = roundEnded({{"time_left", 4000}, {"end_at", 1900000000}});
        const int silverBefore = silver();
        // Moves the countdown from 4000 to 3998 before the tap, so the locked case can tell the
        // current value from the one the window was opened with.
        ms(2000);  // the window's own count
        press(roundView()->playNewRoundButton());
        c.answer();
        EXPECT_FALSE(screen->tournamentRoundLoader()->view()->visible()) << "the overlay down";
        EXPECT_FALSE(popup<CEndedRound>());
        EXPECT_FALSE(screen->tournamentSkinOn()) << "closed with close";
        // The old record is dropped too, so no later spin can belong to a round that was not
        // joined.
        EXPECT_EQ(current()->current_tournament(), nullptr);
        EXPECT_EQ(silver(), silverBefore);
        EXPECT_EQ(static_cast<bool>(popup<CTournamentLocked>()), c.locked);
        if (c.locked) {
            // The locked window takes over the end date unchanged and the time left as the
            // round-ended window counts it at that moment, 3998.
            EXPECT_EQ(popupData<CTournamentLocked>(), (Json{{"end_at", 1900000000}, {"time_left", 3998}}));
            popup<CTournamentLocked>()->close();
        }
    }
}

TEST_F(TournamentPopupsTest, AJoinWithoutAPackageCostsNothing) {
    roundEnded();
    const int silverBefore = silver();
    press(roundView()->playNewRoundButton());
    // Null removes the package from the answer. The join still succeeds and sets a current
    // tournament, but no silver is taken.
    answerJoin(joinAnswer({{"package", nullptr}}));
    EXPECT_EQ(silver(), silverBefore);
    EXPECT_TRUE(current()->current_tournament());
    // Opening data without a fee reads 0.
    closePopups();
    Json data = roundData();
    // Takes out the default fee of 250, so the 0 below can only come from the missing key.
    data.erase("participation_fee");
    popups()->createPopub(PopupKind::of<CEndedRound>(), data);
    EXPECT_EQ(roundView()->participationField()->text(),
              "<p><font color=\"#999999\">Participation fee:</font> 0 silver coins</p>");
}

TEST_F(TournamentPopupsTest, AJoinAnswerAfterTheWindowWentChangesNothing) {
    // Stands in for the window that started the join; the callbacks may run only while it is
    // alive.
    auto owner = std::make_shared<int>(0);
    bool heard = false;
    // Both callbacks set the same flag, so it shows a call to either of them, whether success or
    // failure.
    TournamentJoin::start(41, 300, owner, [&](const auto&) { heard = true; }, [&](const auto&) { heard = true; });
    EXPECT_TRUE(screen->tournamentRoundLoader()->view()->visible());
    // Drops the test's reference while the join is still unanswered. The join must not keep the
    // owner alive itself, or a callback would be heard.
    owner.reset();
    const int silverBefore = silver();
    answerJoin(joinAnswer());
    EXPECT_FALSE(heard);
    // The answer is a complete and successful one, yet it neither takes the price nor sets a
    // tournament, because nobody is left to receive it.
    EXPECT_EQ(silver(), silverBefore);
    EXPECT_EQ(current()->current_tournament(), nullptr);
    EXPECT_FALSE(screen->tournamentRoundLoader()->view()->visible()) << "the overlay does not stay up";
}

TEST_F(TournamentPopupsTest, TheLockedWindowWritesTheOpenersValues) {
    Zone zone("MSK-3");
    // Fixes the wall clock at midnight UTC, which the case with only the time left needs to work
    // out its end date.
    rt.setWallSeconds(MARCH_3_2015);
    const std::string at = VTournamentLocked::ANNOUNCED;
    struct Case {
        const char* what;
        Json data;
        std::string text;
    };
    // With both values each is written as given: the date from end_at and 2hr. from 7200, although
    // the two do not agree with the clock. With the time left alone, midnight plus 50820 seconds
    // is 14:07 UTC, or 5:07 PM in GMT+3, and 50820 / 3600 is cut to 14hr. Without values, or with
    // null data, just the opening words remain.
    const std::vector<Case> cases = {
        {"both", {{"end_at", MARCH_3_2015 + 50820}, {"time_left", 7200}},
         at + "5:07 PM\nMarch 3, 2015 (GMT+3)\n<font color=\"#eb0008\"><b>2hr. left</b></font>"},
        {"the time left alone", {{"time_left", 50820}},
         at + "5:07 PM\nMarch 3, 2015 (GMT+3)\n<font color=\"#eb0008\"><b>14hr. left</b></font>"},
        {"neither", Json::object(), at},
        {"no record", nullptr, at},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        popups()->createPopub(PopupKind::of<CTournamentLocked>(), c.data);
        const auto view = viewOf<VTournamentLocked, CTournamentLocked>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->titleField()->text(), "TOURNAMENT LOCKED");
        EXPECT_EQ(view->descriptionField()->text(), c.text);
    }
    bool closed = false;
    // Checks that OK goes through the closing event and does not merely remove the window, since
    // openers learn of the closing from it.
    popup<CTournamentLocked>()->addEventListener(ProtoPopupController::CLOSE, [&] { closed = true; });
    press(viewOf<VTournamentLocked, CTournamentLocked>()->okButton());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup<CTournamentLocked>());
}

TEST_F(TournamentPopupsTest, TheTournamentEndedWindow) {
    Zone zone("MSK-3");
    const int silverBefore = silver();
    const int zelvoBefore = current()->resources()->zelvo();
    // The amounts are there to be shown. The balances read above must be the same at the end,
    // unlike with the congratulations window, which credits its amounts.
    popups()->createPopub(PopupKind::of<CEndedTournament>(),
                          Json{{"position", 7}, {"end_at", MARCH_3_2015 + 50820}, {"zelvo", 120}, {"silver", 30}});
    const auto view = viewOf<VEndedTournament, CEndedTournament>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleField()->text(), "TOURNAMENT\nENDED");
    EXPECT_EQ(view->descriptionField()->text(), "at 5:07 PM, March 3, 2015 (GMT+3)");
    EXPECT_EQ(view->playerTitleField()->text(), "YOUR  RANKING IS");
    EXPECT_EQ(view->placeField()->text(), "#7");
    EXPECT_EQ(view->pointsField()->text(), "With 120 zelvo points scored");
    EXPECT_EQ(view->generalDescriptionField()->text(), VEndedTournament::FOOTER);
    EXPECT_FALSE(view->participationField());
    EXPECT_FALSE(view->counting()) << "no countdown";
    EXPECT_EQ(soundPlays(audio, "tournament_lost_01"), 1);
    // Three seconds would have changed the text if a count were running.
    ms(3000);
    EXPECT_EQ(view->descriptionField()->text(), "at 5:07 PM, March 3, 2015 (GMT+3)");
    // No time left is given here, so the limit that the round-ended window puts on this button
    // does not apply.
    EXPECT_TRUE(view->playNewRoundButton()->isEnabled());

    press(view->playNewRoundButton());
    EXPECT_EQ(popupData<CTournamentWindow>(), (Json{{"selected", 0}}));
    // The tournament window is still open from the press before. This press would ask for
    // selection 1, so data that still says 0 shows the open window was not replaced.
    press(view->okButton());
    EXPECT_EQ(popupData<CTournamentWindow>(), (Json{{"selected", 0}})) << "the open window is left as it is";
    EXPECT_EQ(popupsOpened("CTournamentWindow"), 1);
    EXPECT_TRUE(popup<CEndedTournament>()) << "neither button closes it";
    // Once the tournament window is closed, the same OK button can open it again, now with its own
    // selection 1.
    popup<CTournamentWindow>()->close();
    press(view->okButton());
    EXPECT_EQ(popupData<CTournamentWindow>(), (Json{{"selected", 1}}));
    popup<CTournamentWindow>()->close();
    view->dispatchEventWith(VEndedRound::CLOSE);
    EXPECT_FALSE(popup<CEndedTournament>());
    EXPECT_EQ(silver(), silverBefore) << "nothing credited";
    EXPECT_EQ(current()->resources()->zelvo(), zelvoBefore);
}

// Builds one entry of the top list. Every row has best_position 1 on purpose or not, it makes no
// difference: the places 1 to 4 expected below follow the order of the list.
Json topRow(int id, const char* name, int points, int silverWin, int zelvoWin) {
    return {{"user", {{"user_id", id}, {"username", name}, {"avatar", ""}, {"facebook_id", ""}}},
            {"tournament_zelvo", points},
            {"best_position", 1},
            {"silver_win", silverWin},
            {"zelvo_win", zelvoWin}};
}

TEST_F(TournamentPopupsTest, TheCongratulationsPlaceAndTable) {
    // Position 0 has no ordinal, so the line is put together around an empty word.
    for (const auto& [position, ordinal] : std::vector<std::pair<int, std::string>>{{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {0, ""}})
        EXPECT_EQ(VRoundCongratulations::placeLine(position), "YOU WON " + ordinal + " PLACE IN THE TOURNAMENT");

    struct Case {
        const char* what;
        Json top3;
        std::vector<int> places;
        int selected;  // the highlighted row's index, -1 none
    };
    // The zeros in the last two rows are there for the amounts that must not be drawn. The row
    // expected to be highlighted is the second, with user id 7; in the list without that id no row
    // is highlighted, though the position is still 2.
    const Json four = {topRow(1, "Ann", 900, 500, 50), topRow(7, "Rob", 800, 300, 30), topRow(3, "Cid", 700, 200, 0),
                       topRow(4, "Dee", 600, 0, 0)};
    const std::vector<Case> cases = {
        {"four rows, the own second", four, {1, 2, 3, 4}, 1},
        {"not listed", Json{topRow(1, "Ann", 900, 500, 50)}, {1}, -1},
        {"no list", nullptr, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        popups()->createPopub(PopupKind::of<CRoundCongratulations>(), Json{{"top_3", c.top3}, {"position", 2}});
        const auto view = congratulationsView();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->titleField()->text(), "CONGRATULATIONS!");
        EXPECT_EQ(view->placeField()->text(), "YOU WON 2nd PLACE IN THE TOURNAMENT");
        const auto& rows = view->leaderList()->rows();
        // Has to stop the test on a mismatch, because the loop below indexes the expected places
        // by row.
        ASSERT_EQ(rows.size(), c.places.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->place(), c.places[i]);
            EXPECT_EQ(rows[i]->isSelected(), static_cast<int>(i) == c.selected) << i;
            // Measured from the first row, so the test does not depend on where the list starts:
            // the fourth row stands 3 * 59 = 177 pixels lower.
            EXPECT_EQ(rows[i]->y() - rows[0]->y(), 59.0 * i);
        }
        if (c.places.size() == 4) {
            EXPECT_TRUE(rows[0]->medal());
            EXPECT_FALSE(rows[3]->medal()) << "the fourth gets its number";
            EXPECT_EQ(rows[3]->placeText()->text(), "4");
            EXPECT_EQ(rows[1]->nameText()->text(), "Rob");
            EXPECT_EQ(rows[1]->pointsText()->text(), "800");
            EXPECT_EQ(rows[1]->silverText()->text(), "300");
            EXPECT_EQ(rows[1]->zelvoText()->text(), "30");
            // An amount of 0 leaves the field uncreated, so null is expected here and not an empty
            // text.
            EXPECT_FALSE(rows[2]->zelvoText()) << "0 is not shown";
            EXPECT_FALSE(rows[3]->silverText());
            EXPECT_FALSE(rows[1]->row()->allowUpdateZelvo());
        }
    }
    EXPECT_EQ(soundPlays(audio, "tournament_win_01"), static_cast<int>(cases.size()));
}

TEST_F(TournamentPopupsTest, TheCongratulationsCreditOnEveryWayOfClosingOnce) {
    struct Case {
        const char* what;
        std::function<void(VRoundCongratulations&)> closeIt;
    };
    // The first three ways act on the view itself; Escape ignores the view it is given and goes in
    // at the stage. SHARE has no post to share in this test and must still close and credit.
    const std::vector<Case> cases = {
        {"the corner button", [](VRoundCongratulations& v) { v.dispatchEventWith(VRoundCongratulations::CLOSE); }},
        {"OK", [](VRoundCongratulations& v) { press(v.okButton()); }},
        {"SHARE", [](VRoundCongratulations& v) { press(v.shareButton()); }},
        {"Escape", [this](VRoundCongratulations&) { escape(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for every case, since each one adds its 300 silver and 30 points to the same
        // player.
        const int silverBefore = silver();
        const int zelvoBefore = current()->resources()->zelvo();
        // The returned pointer keeps the controller alive after the window has gone, which the
        // second close below needs.
        auto open = popups()->createPopub(PopupKind::of<CRoundCongratulations>(),
                                          Json{{"position", 2}, {"tournament_id", 41}, {"zelvo", 30}, {"silver", 300}});
        int closes = 0;
        open->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
        c.closeIt(*congratulationsView());
        EXPECT_FALSE(popup<CRoundCongratulations>());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(silver(), silverBefore + 300);
        EXPECT_EQ(current()->resources()->zelvo(), zelvoBefore + 30);
        // Closing a window that is already closed must not pay out a second time.
        open->close();
        EXPECT_EQ(silver(), silverBefore + 300) << "once";
    }
    // Absent amounts credit nothing.
    const int silverBefore = silver();
    popups()->createPopub(PopupKind::of<CRoundCongratulations>(), Json{{"position", 1}});
    escape();
    EXPECT_EQ(silver(), silverBefore);
}

TEST_F(TournamentPopupsTest, TheShareOfAWin) {
    auto& sheet = app.shareSheet();
    sheet.clear();
    // The namespace is a static value that outlasts this test, so it is kept here and put back at
    // the end.
    const std::string appNamespace = MainServerVars::APP_NAMESPACE();
    MainServerVars::APP_NAMESPACE("zelvo-test");
    const Json post = {{"title", "I won!"}, {"description", "I took second place"}, {"url", "http://127.0.0.1/s"}, {"image", ""}};
    struct Case {
        const char* what;
        const char* facebookId;  // none: no current player
        bool offered;
        Json sharing;
        int graphPosts;
        int sheetShares;
    };
    // The route depends on the player and the device. A social-network id leads to a Graph post, a
    // guest with a post gets the system share sheet, a guest without one shares nothing, and when
    // sharing is not offered even a player with an id sends nothing.
    const std::vector<Case> cases = {
        {"a social-network player", "fb-7", true, post, 1, 0},
        {"a guest with a post", "", true, post, 0, 1},
        {"a guest without a post", "", true, nullptr, 0, 0},
        {"no share facility", "fb-7", false, post, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        sheet.clear();
        sheet.offered(c.offered);
        // The sharing manager is a single shared object, so what an earlier case left in it has to
        // be cleared along with the two recorders.
        SharingObjectManager::getInstance().clear();
        current()->facebook_id(c.facebookId);
        const int silverBefore = silver();
        popups()->createPopub(PopupKind::of<CRoundCongratulations>(),
                              Json{{"position", 2}, {"tournament_id", 41}, {"silver", 10}, {"sharing_data", c.sharing}});
        press(congratulationsView()->shareButton());
        // Lets the share run to its end before anything is counted; otherwise a count of 0 could
        // just mean too early.
        settleShare();
        EXPECT_FALSE(popup<CRoundCongratulations>());
        // Holds for all four cases: the win is paid whether or not anything was shared.
        EXPECT_EQ(silver(), silverBefore + 10) << "closed with the credit";
        // Stops the test on a wrong count, so that posts[0] below exists whenever it is read.
        ASSERT_EQ(static_cast<int>(posts.size()), c.graphPosts);
        ASSERT_EQ(static_cast<int>(sheet.shares().size()), c.sheetShares);
        if (c.graphPosts) {
            EXPECT_NE(posts[0].first.find("me/zelvo-test:win"), std::string::npos) << posts[0].first;
            const auto& params = posts[0].second;
            const auto jackpot = std::find_if(params.begin(), params.end(), [](const auto& p) { return p.first == "jackpot"; });
            ASSERT_NE(jackpot, params.end());
            // 41 is the tournament id and 2 the position from the opening data. Just the start of
            // the address is compared, so what follows cc= is left open.
            const std::string prefix = GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/tournament-win/41/2?cc=";
            EXPECT_EQ(jackpot->second.rfind(prefix, 0), 0u) << jackpot->second;
        }
        if (c.sheetShares) {
            EXPECT_EQ(sheet.shares()[0].subject, "I won!");
            // The sheet gets one text, with the description and the address joined by a space; the
            // title goes separately as the subject.
            EXPECT_EQ(sheet.shares()[0].text, "I took second place http://127.0.0.1/s");
        }
    }
    sheet.offered(true);
    current()->facebook_id("");
    MainServerVars::APP_NAMESPACE(appNamespace);
}

// Pictures of every window over the game screen.
TEST_F(TournamentPopupsTest, PicturesOfTheWindows) {
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    Zone zone("MSK-3");
    const auto shoot = [&](const std::string& name) {
        // Runs some frames before the capture, so the picture shows the window after the stage has
        // had time to update.
        frames(24);
        auto shot = painter.captureStage(director.stage());
        // Without the variable no file is written, but the picture is still returned, so the pixel
        // checks below run either way.
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
        return shot;
    };
    // Taken before any window is opened; every later picture is compared with this one.
    const auto plain = shoot("tournament_plain.png");
    struct Shot {
        // Held by reference, so the kind object has to outlive the list.
        const PopupKind& kind;
        Json data;
        const char* file;
    };
    // The third name is longer than its column on purpose of the cut that is checked at the end of
    // this test.
    const Json top3 = {topRow(1, "Ann", 900, 500, 50), topRow(7, "Rob", 800, 300, 30),
                       topRow(3, "Cidalia Montgomery-Ross", 700, 200, 20)};
    const std::vector<Shot> shots = {
        {PopupKind::of<CEndedRound>(), roundData({{"time_left", 4000}}), "tournament_round_ended.png"},
        {PopupKind::of<CEndedRound>(),
         roundData({{"isSecondRound", true}, {"position", 12}, {"best_position", 3}, {"start_round_best_position", 3}}),
         "tournament_round_ended_best.png"},
        {PopupKind::of<CTournamentLocked>(), Json{{"end_at", MARCH_3_2015 + 50820}, {"time_left", 7200}},
         "tournament_locked.png"},
        {PopupKind::of<CEndedTournament>(), Json{{"position", 7}, {"end_at", MARCH_3_2015 + 50820}, {"zelvo", 120}},
         "tournament_ended.png"},
        {PopupKind::of<CRoundCongratulations>(), Json{{"top_3", top3}, {"position", 2}}, "tournament_congratulations.png"},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        closePopups();
        popups()->createPopub(s.kind, s.data);
        const auto shot = shoot(s.file);
        // The window's own picture stands where the screen was.
        int changed = 0;
        // Samples every tenth pixel: 30 rows by 50 columns give 1500 points. The mask compares the
        // low 24 bits and leaves the top byte out.
        for (int y = 200; y < 500; y += 10)
            for (int x = 300; x < 800; x += 10) changed += (shot.at(x, y) & 0xFFFFFF) != (plain.at(x, y) & 0xFFFFFF);
        // Two thirds of the points must differ, which leaves room for places where the window and
        // the screen happen to have the same colour.
        EXPECT_GT(changed, 1000) << "of 1500";
    }

    // The congratulations table as drawn: the won silver under "Silver Jackpot" (x 233) and the
    // won points under "Zelvo Jackpot" (x 335), rows 59 px apart, and the cut name between the
    // player block's start (x 75) and the silver column.
    const auto& rows = congratulationsView()->leaderList()->rows();
    // The congratulations are the last entry of the list above and are still open after the loop.
    // Another entry added behind them would leave no table to read here.
    ASSERT_EQ(rows.size(), 3u);
    expectJackpotColumnsDrawn(painter, director.stage(), rows, 233, 335, 59);
    for (const auto& row : rows) {
        ASSERT_TRUE(row->nameText() && row->silverText());
        const auto name = drawnBox(painter, director.stage(), *row->nameText());
        // Makes sure something was drawn at all, because the edges of an empty box would say
        // nothing about the name's place.
        ASSERT_GT(name.width(), 0);
        // The 75 is measured inside the row, so it is turned into stage coordinates before it is
        // compared with the drawn box.
        EXPECT_GT(name.left, row->localToGlobal({75, 0}).x);
        EXPECT_LT(name.right, drawnBox(painter, director.stage(), *row->silverText()).left)
            << "the name stops before the silver column";
    }
    // The cut is made in the text itself, which ends in three dots; the field does not just hide
    // the rest of the name.
    EXPECT_EQ(rows[2]->nameText()->text(), "Cidalia Montgo...");
    closePopups();
}

}  // namespace
}  // namespace zelvo::test
