// The top button panel: the medals of the score-board button, the tournament look with its
// collapse and expand slides, what each button opens, and the store button's talisman carousel on
// the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/ScoreController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "gameViews/TopButtonPanel/HideButton.h"
#include "gameViews/TopButtonPanel/ShowButtons.h"
#include "gameViews/TopButtonPanel/StoreButton.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "gameViews/TopButtonPanel/TopButtonPanelView.h"
#include "gameViews/TopButtonPanel/ZelvoBoardButton.h"
#include "gameViews/TopButtonPanel/ZelvoSlotButton.h"
#include "gameViews/TopButtonPanel/TournamentButtons.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "platform/display/Image.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/tournament/TournamentVO.h"
#include "ui/components/images/ExternalImage.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"
#include "utils/DebugTrace.h"
#include "utils/connections/SocketBriges/ScoreBoardPosition.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {
namespace {

using platform::display::DisplayObject;

// Builds the whole screen around a player and works the top panel through taps, toggle callbacks,
// tournament events, place events and talisman updates. Slides are followed by frames and the
// carousel by milliseconds, both on the virtual clock. Player, places, tournament events, trace
// sink and picture cache outlive a single test, so SetUp and TearDown put them back. Whatever the
// panel should start from, such as a round or a list of talismans, has to be in place before
// build().
class TopButtonPanelTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override {
        // The empty list keeps the carousel still; a test that needs pictures calls player() again
        // with its own list before build().
        player(100, 0, 25, {{"available_talismans", Json::array()}});
        MainServerVars::scores().places(std::make_shared<Places>());
        TournamentUtils::getInstance().reset();
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken off before the trace vector is
        // destroyed; a later line would otherwise be written into a dead object.
        DebugTrace::sink({});
        current()->current_tournament(nullptr);
        TournamentUtils::getInstance().reset();
        MainServerVars::scores().places(std::make_shared<Places>());
        // The pictures asked for here never load: no later test finds them waiting in the cache.
        if (screen) screen->dispose();
        screen.reset();
        // Comes last, once the screen that asked for the pictures has been disposed and released.
        DynamicAssets::dropInstance();
    }
    static const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }
    // List order is kept, and the id becomes part of the picture address, so a test can tell from
    // externalUrl() which entry a picture was made for.
    static Json talismans(const std::vector<int>& ids) {
        Json list = Json::array();
        for (int id : ids)
            list.push_back({{"id", id}, {"small_image", "http://127.0.0.1:9/unit/talisman_" + std::to_string(id) + ".png"}});
        return list;
    }
    TopButtonPanelView& panel() { return *screen->topButtonPanel()->panelView(); }
    // A running round: the player's tournament with round time left.
    static void round() {
        auto record = std::make_shared<TournamentVO>();
        record->left_time_round(100);
        current()->current_tournament(record);
    }
    // Separate from round(): that sets the record which says a round is running, this tells the
    // listeners. A test that changes the state after build() needs both, the record first.
    static void hub(const char* type) { TournamentUtils::getInstance().dispatchEventWith(type); }
    void tap(DisplayObject& target) { test::tapOn(director.stage(), target); }
    std::shared_ptr<ProtoPopupController> open(const PopupKind& kind) { return screen->popupWindows()->checkExist(kind); }
    int traced(const std::string& prefix) const {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test. The trace holds everything since SetUp, so a caller either expects a total or
        // compares two counts. A trailing space in the prefix keeps longer event names out.
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    bool shownOnTop(const std::shared_ptr<DisplayObject>& child) {
        // Later children are drawn over earlier ones, so the top one has the last index. The null
        // and parent checks come first, because an index in this panel means something only for
        // its own child.
        return child && child->parent() == &panel() && panel().getChildIndex(child.get()) == panel().numChildren() - 1;
    }

    static void ScoreBoardPositionLive(int daily) { ScoreBoardPosition().parseResponse(Json{{"positionByDay", daily}}); }

    std::vector<std::string> trace;
};

TEST_F(TopButtonPanelTest, TheButtonsStandInTheirPlacesAndOrder) {
    build();
    auto& p = panel();
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(p.y(), 0);
    EXPECT_EQ(p.logo()->x(), 0);
    EXPECT_EQ(p.storeButton()->x(), 109);
    EXPECT_EQ(p.scoresButton()->x(), 201);
    EXPECT_EQ(p.tournamentButton()->x(), 304);
    // Without a round the toggles are not merely hidden, they do not exist.
    EXPECT_FALSE(p.showButton());
    EXPECT_FALSE(p.hideButton());
    // Stacked as made: tournament, score board, store, logo, badge.
    EXPECT_LT(p.getChildIndex(p.tournamentButton().get()), p.getChildIndex(p.scoresButton().get()));
    EXPECT_LT(p.getChildIndex(p.scoresButton().get()), p.getChildIndex(p.storeButton().get()));
    EXPECT_LT(p.getChildIndex(p.storeButton().get()), p.getChildIndex(p.logo().get()));
    // The other pairs only need the right order; the badge has to be the direct neighbour above
    // the logo.
    EXPECT_EQ(p.getChildIndex(p.logo().get()) + 1,
              p.getChildIndex(screen->topButtonPanel()->changeNotification()->view().get()));
    ASSERT_TRUE(p.logo()->logo());
    EXPECT_EQ(p.storeButton()->carousel()->x(), 40);
    EXPECT_EQ(p.storeButton()->carousel()->y(), 30);
    EXPECT_FALSE(p.storeButton()->carousel()->touchable());
    EXPECT_FALSE(p.storeButton()->tournamentSkin());
    EXPECT_FALSE(p.scoresButton()->tournamentSkin());
}

// Medals stand in the order day, week, all time, friends, and a place outside 1 to 3 adds none and
// leaves no gap. They are 12 apart and the row starts at 55 - 6 * count: four start at 31, three
// at 37, one at 49, so the middle stays at 55.
TEST_F(TopButtonPanelTest, MedalsFollowTheTopThreePlacesCentredOnOnePoint) {
    struct Case {
        int day, week, all, friends;
        std::vector<const TextureEntry*> medals;
        double rowX;
    };
    const auto* first = &MainTextureUI::SCORE_1_LABEL;
    const auto* second = &MainTextureUI::SCORE_2_LABEL;
    const auto* third = &MainTextureUI::SCORE_3_LABEL;
    const std::vector<Case> cases = {
        {0, 0, 0, 0, {}, 55},
        {4, 0, 17, 0, {}, 55},
        {1, 1, 1, 1, {first, first, first, first}, 31},
        {3, 0, 2, 1, {third, second, first}, 37},
        {0, 2, 0, 0, {second}, 49},
    };
    build();
    auto& button = *panel().scoresButton();
    // The cases share one button, so an update also has to remove the medals of the case before:
    // the fourth goes from four medals to three.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.week) + " " + std::to_string(c.all) + " " +
                     std::to_string(c.friends));
        auto& places = *MainServerVars::scores().places();
        places.byDay(c.day);
        places.byWeekLy(c.week);
        places.byAllTime(c.all);
        places.byFriendsList(c.friends);
        // The places were written straight into the record with no event, so the panel is told to
        // read them again.
        screen->topButtonPanel()->updatePlaces();
        EXPECT_EQ(button.count(), static_cast<int>(c.medals.size()));
        ASSERT_EQ(button.medals()->numChildren(), static_cast<int>(c.medals.size()));
        EXPECT_EQ(button.medals()->x(), c.rowX);
        for (std::size_t i = 0; i < c.medals.size(); ++i) {
            const auto* medal = dynamic_cast<const platform::display::Image*>(button.medals()->getChildAt(static_cast<int>(i)).get());
            ASSERT_TRUE(medal);
            EXPECT_EQ(medal->texture(), MainTextureUI::textureByName(*c.medals[i]));
            EXPECT_EQ(medal->x(), 12.0 * static_cast<double>(i));
            EXPECT_EQ(medal->y(), 30);
        }
    }
}

// The round is set before build(), so the panel takes the tournament look without a start event.
// Both toggles are made at once, but only the show toggle has a parent; the hide toggle waits
// outside the panel until the first expand.
TEST_F(TopButtonPanelTest, ARoundAtBuildTimeStartsCollapsedAndTheTogglesSlideBothWays) {
    round();
    ASSERT_TRUE(TournamentUtils::getInstance().isStarted());
    MainServerVars::scores().places()->byDay(1);
    build();
    auto& p = panel();
    EXPECT_TRUE(p.collapsed());
    EXPECT_TRUE(p.storeButton()->tournamentSkin());
    EXPECT_TRUE(p.scoresButton()->tournamentSkin());
    EXPECT_FALSE(p.tournamentButton()->isShowLabel());
    ASSERT_TRUE(p.showButton());
    ASSERT_TRUE(p.hideButton());
    EXPECT_EQ(p.showButton()->parent(), &p);
    EXPECT_EQ(p.hideButton()->parent(), nullptr);
    EXPECT_EQ(p.showButton()->x(), 206);
    // Ten frames are the full length of a slide; the loop below looks at five to catch it half
    // way.
    frames(10);
    EXPECT_EQ(p.showButton()->x(), 203);
    // Collapsed, both buttons lie at the same x and are disabled.
    EXPECT_EQ(p.scoresButton()->x(), 100);
    EXPECT_EQ(p.tournamentButton()->x(), 100);
    EXPECT_FALSE(p.scoresButton()->isEnabled());
    EXPECT_FALSE(p.scoresButton()->medals()->visible());
    EXPECT_FALSE(p.tournamentButton()->isEnable());

    struct Step {
        bool collapsed;
        double scoresX, tournamentX;
        bool hideShown;
        double toggleFrom, toggleTo;
    };
    // The panel is collapsed when the loop begins, so the first step has to expand. The steps
    // alternate, and the third repeats the first with the same numbers to show that a full round
    // trip leaves the toggles usable.
    for (const Step& s : {Step{false, 201, 304, true, 211, 406}, Step{true, 100, 100, false, 206, 203},
                          Step{false, 201, 304, true, 211, 406}}) {
        SCOPED_TRACE(s.collapsed ? "collapse" : "expand");
        // The toggle pressed is the one that goes away: the show toggle expands the panel and
        // brings in the hide toggle. Both branches are cast to one base because a conditional
        // needs a common type.
        const auto toggle = s.hideShown ? std::static_pointer_cast<cButton>(p.showButton())
                                        : std::static_pointer_cast<cButton>(p.hideButton());
        // The first pair of brackets fetches the stored callback, the second calls it.
        toggle->buttonClick()();
        EXPECT_EQ(p.collapsed(), s.collapsed);
        const auto shown = s.hideShown ? std::static_pointer_cast<DisplayObject>(p.hideButton())
                                       : std::static_pointer_cast<DisplayObject>(p.showButton());
        const auto gone = s.hideShown ? std::static_pointer_cast<DisplayObject>(p.showButton())
                                      : std::static_pointer_cast<DisplayObject>(p.hideButton());
        // No frame has passed yet: the click itself swaps the toggles and sets the new one to its
        // starting x, and only the movement is left to the frames.
        EXPECT_TRUE(shownOnTop(shown));
        EXPECT_EQ(gone->parent(), nullptr);
        EXPECT_EQ(shown->x(), s.toggleFrom);
        frames(5);
        EXPECT_GT(std::abs(shown->x() - s.toggleFrom), 0) << "under way";
        frames(5);
        EXPECT_EQ(shown->x(), s.toggleTo);
        EXPECT_EQ(p.scoresButton()->x(), s.scoresX);
        EXPECT_EQ(p.tournamentButton()->x(), s.tournamentX);
        EXPECT_EQ(p.scoresButton()->isEnabled(), !s.collapsed);
        EXPECT_EQ(p.scoresButton()->medals()->visible(), !s.collapsed);
        EXPECT_EQ(p.tournamentButton()->isEnable(), !s.collapsed);
    }
}

TEST_F(TopButtonPanelTest, TheRoundsEndRestoresTheNormalLookAndASecondStartRebuildsTheToggles) {
    build();
    auto& p = panel();
    round();
    hub(TournamentUtils::TOURNAMENT_STARTED);
    frames(10);
    // Kept here so that the replaced toggles can still be examined after the panel has let go of
    // them.
    const auto firstShow = p.showButton();
    const auto firstHide = p.hideButton();
    ASSERT_TRUE(firstShow && firstHide);
    EXPECT_TRUE(p.collapsed());

    // A second start while the look is on: both toggles anew, collapsed again.
    firstShow->buttonClick()();
    frames(10);
    hub(TournamentUtils::TOURNAMENT_STARTED);
    EXPECT_NE(p.showButton(), firstShow);
    EXPECT_NE(p.hideButton(), firstHide);
    EXPECT_TRUE(firstShow->disposed());
    EXPECT_TRUE(firstHide->disposed());
    EXPECT_TRUE(p.collapsed());
    frames(10);
    EXPECT_EQ(p.scoresButton()->x(), 100);
    EXPECT_EQ(p.showButton()->x(), 203);

    // The end while collapsed.
    const auto lastShow = p.showButton();
    // The record is cleared before the event goes out, so a listener that looks at the player's
    // tournament finds none.
    current()->current_tournament(nullptr);
    hub(TournamentUtils::TOURNAMENT_ENDED);
    // The state flips within the event, while the buttons still need ten frames to slide back to
    // 201 and 304.
    EXPECT_FALSE(p.collapsed());
    EXPECT_FALSE(p.showButton());
    EXPECT_FALSE(p.hideButton());
    EXPECT_TRUE(lastShow->disposed());
    EXPECT_FALSE(lastShow->buttonClick()) << "its callback is taken away";
    EXPECT_FALSE(p.storeButton()->tournamentSkin());
    EXPECT_FALSE(p.scoresButton()->tournamentSkin());
    EXPECT_TRUE(p.tournamentButton()->isShowLabel());
    EXPECT_TRUE(p.scoresButton()->isEnabled());
    EXPECT_TRUE(p.tournamentButton()->isEnable());
    frames(10);
    EXPECT_EQ(p.scoresButton()->x(), 201);
    EXPECT_EQ(p.tournamentButton()->x(), 304);
}

// Each window is closed before the next button is tapped, so the lookup by kind finds the window
// of that tap and no earlier one lies open over the panel.
TEST_F(TopButtonPanelTest, EachButtonOpensItsWindowAndTheLogoNothing) {
    build();
    auto& p = panel();
    tap(*p.storeButton());
    EXPECT_TRUE(open(PopupWindowsController::STORES));
    EXPECT_EQ(traced("app event main_store "), 1);
    open(PopupWindowsController::STORES)->close();

    tap(*p.scoresButton());
    const auto scores = open(PopupWindowsController::SCORES);
    ASSERT_TRUE(scores);
    ASSERT_TRUE(std::dynamic_pointer_cast<ScoreController>(scores));
    // From this button the leaderboard opens without data, unlike from the badge, which passes
    // "Daily".
    EXPECT_FALSE(std::dynamic_pointer_cast<ScoreController>(scores)->openingData().has_value());
    EXPECT_EQ(traced("app event main_scores "), 1);
    scores->close();

    // The short prefix takes in the store and the scores event, so an unchanged count means the
    // tournament button adds none under it.
    const int events = traced("app event main");
    tap(*p.tournamentButton());
    const auto tournaments = open(PopupKind::of<CTournamentWindow>());
    ASSERT_TRUE(tournaments);
    const auto data = std::dynamic_pointer_cast<BaseWindowModel>(tournaments->model())->getViewDataObject();
    ASSERT_TRUE(std::any_cast<Json>(&data));
    EXPECT_EQ(std::any_cast<Json>(data), (Json{{"selected", 0}}));
    EXPECT_EQ(traced("app event main"), events) << "no analytics event";
    tournaments->close();

    // Lets anything still pending from the closed windows happen before the baseline is taken, so
    // that it is not blamed on the logo.
    rt.advance(2000);
    const int opened = traced("popup opened: ");
    tap(*p.logo());
    rt.advance(100);
    EXPECT_EQ(traced("popup opened: "), opened) << "a released touch on the logo opens nothing";
}

// The picture starts 20 above its place and transparent, is still on its way at 250 ms and rests
// by 530 ms. With a single entry there is no next one to wait for, so it has to stay through 20
// seconds, the length of four turns.
TEST_F(TopButtonPanelTest, OneTalismanComesInFromAboveAndRests) {
    player(100, 0, 25, {{"available_talismans", talismans({51})}});
    build();
    const auto& store = *panel().storeButton();
    ASSERT_EQ(store.pictures().size(), 1u);
    const auto picture = store.pictures()[0];
    EXPECT_EQ(picture->externalUrl(), "http://127.0.0.1:9/unit/talisman_51.png");
    EXPECT_FALSE(picture->autoDispose());
    EXPECT_FALSE(picture->optimized());
    EXPECT_EQ(picture->parent(), store.carousel().get());
    EXPECT_EQ(picture->y(), -20);
    EXPECT_EQ(picture->alpha(), 0);
    rt.advance(250);
    EXPECT_GT(picture->y(), -20);
    EXPECT_LT(picture->y(), 0);
    rt.advance(280);
    EXPECT_EQ(picture->y(), 0);
    EXPECT_EQ(picture->alpha(), 1);
    rt.advance(20000);
    EXPECT_FALSE(store.waiting());
    EXPECT_EQ(picture->y(), 0);
    EXPECT_EQ(picture->parent(), store.carousel().get());
}

TEST_F(TopButtonPanelTest, SeveralTalismansTakeTurnsOfFiveSecondsInListOrder) {
    player(100, 0, 25, {{"available_talismans", talismans({51, 52, 53})}});
    build();
    const auto& store = *panel().storeButton();
    ASSERT_EQ(store.pictures().size(), 3u);
    std::vector<int> order, starts;
    // The clock moves in the loop's increment, so the state at 0 is checked before any time
    // passes. 15600 ms take in three whole turns and the beginning of a fourth, which shows the
    // list wrapping to its first entry.
    for (int ms = 0; ms <= 15600; ms += 10, rt.advance(10)) {
        // Two pictures never overlap: the next joins only when the last has left.
        ASSERT_EQ(store.carousel()->numChildren(), 1) << ms;
        const auto& shown = store.carousel()->getChildAt(0);
        // Found by identity, not by address text. A child that is not in the list would give 3,
        // one past the last index, and spoil the order compared at the end.
        const int index = static_cast<int>(std::find(store.pictures().begin(), store.pictures().end(), shown) - store.pictures().begin());
        if (order.empty() || order.back() != index) {
            order.push_back(index);
            starts.push_back(ms);
            EXPECT_LE(shown->y(), -19) << "comes in from above, at " << ms;
        }
        // Time since this picture was first seen. The spans around 500 and 4500 ms are left
        // unchecked, because the moves in and out end and begin there.
        const int into = ms - starts.back();
        if (into >= 600 && into <= 4400) {
            EXPECT_EQ(shown->y(), 0) << ms;
            EXPECT_EQ(shown->alpha(), 1) << ms;
        } else if (into >= 4650 && into <= 4900) {
            EXPECT_GT(shown->y(), 0) << "leaves downwards, at " << ms;
            EXPECT_LT(shown->alpha(), 1) << ms;
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The starts are known only to the 10 ms of the sampling, so a turn of five seconds is
        // given some room on both sides.
        EXPECT_GE(starts[i] - starts[i - 1], 4960);
        EXPECT_LE(starts[i] - starts[i - 1], 5070);
    }
}

TEST_F(TopButtonPanelTest, AnUpdateDuringTheWaitStartsAgainFromTheNewListsFirst) {
    player(100, 0, 25, {{"available_talismans", talismans({51, 52})}});
    build();
    const auto& store = *panel().storeButton();
    // A copy of the list, not a reference: the store replaces its own list at the update, and the
    // old pictures are examined after that.
    const auto old = store.pictures();
    rt.advance(6000);  // the second one rests
    ASSERT_EQ(store.index(), 1);
    ASSERT_TRUE(store.waiting());
    const double oldY = old[1]->y();

    // The new entry is added behind the two already there, so 53 becomes the third picture, and
    // the cycle restarts at 51 instead of going on from 52.
    current()->resources()->UpdateAvailableTalismans(AvailableTalisman{53, "http://127.0.0.1:9/unit/talisman_53.png"});
    EXPECT_FALSE(store.waiting());
    EXPECT_EQ(store.index(), 0);
    ASSERT_EQ(store.pictures().size(), 3u);
    EXPECT_EQ(store.pictures()[2]->externalUrl(), "http://127.0.0.1:9/unit/talisman_53.png");
    EXPECT_TRUE(old[0]->disposed());
    EXPECT_TRUE(old[1]->disposed());
    ASSERT_EQ(store.carousel()->numChildren(), 1);
    EXPECT_EQ(store.carousel()->getChildAt(0), store.pictures()[0]);
    EXPECT_EQ(store.pictures()[0]->y(), -20);
    // The old wait would have ended 3.5 s later: the new first picture still rests then.
    rt.advance(3600);
    EXPECT_EQ(old[1]->y(), oldY) << "nothing of the old cycle moves";
    EXPECT_EQ(store.index(), 0);
    EXPECT_EQ(store.pictures()[0]->y(), 0);
    EXPECT_TRUE(store.waiting());
    // 3600 and 1500 make 5100 ms since the update, just past one turn of the new cycle.
    rt.advance(1500);
    EXPECT_EQ(store.index(), 1);

    // A popup's removal announces an update too: the carousel starts again.
    screen->popupWindows()->createPopub(PopupWindowsController::STORES);
    screen->popupWindows()->checkExist(PopupWindowsController::STORES)->close();
    // The index was 1 a moment ago and two seconds are shorter than a turn, so only a restart can
    // bring it back to 0.
    rt.advance(2000);
    EXPECT_EQ(store.index(), 0);
}

TEST_F(TopButtonPanelTest, NoTalismansShowNothingAndStillListen) {
    build();
    const auto& store = *panel().storeButton();
    EXPECT_TRUE(store.pictures().empty());
    EXPECT_EQ(store.carousel()->numChildren(), 0);
    // Longer than a whole turn, so a cycle running on the empty list would show itself before the
    // first entry comes.
    rt.advance(6000);
    current()->resources()->UpdateAvailableTalismans(AvailableTalisman{51, "http://127.0.0.1:9/a.png"});
    ASSERT_EQ(store.pictures().size(), 1u);
    EXPECT_EQ(store.carousel()->numChildren(), 1);
    // An entry without a picture address is left out.
    current()->resources()->UpdateAvailableTalismans(AvailableTalisman{52, ""});
    EXPECT_EQ(store.pictures().size(), 1u);
}

TEST_F(TopButtonPanelTest, TheRebuildDisposesThePanelAndNothingReachesItAfterwards) {
    round();
    player(100, 0, 25, {{"available_talismans", talismans({51, 52})}});
    build();
    // Taken before reinit(), since afterwards the screen hands out the new panel and its parts.
    const auto oldPanel = screen->topButtonPanel()->panelView();
    const auto oldStore = oldPanel->storeButton();
    const auto badge = screen->topButtonPanel()->changeNotification();
    ScoreBoardPositionLive(3);
    // By now the first picture is at rest and its wait is pending, so the rebuild happens in the
    // middle of a cycle.
    rt.advance(1000);
    screen->reinit();
    EXPECT_TRUE(oldPanel->disposed());
    EXPECT_TRUE(oldStore->disposed());
    EXPECT_FALSE(badge->view());
    // The rebuilt screen has a badge of its own, so this only asks that the old one is no longer
    // the registered one.
    EXPECT_NE(ChangeNotificationController::notification(), badge);
    // The old carousel, slides, wait and badge timer hear nothing more.
    current()->resources()->UpdateAvailableTalismans();
    hub(TournamentUtils::TOURNAMENT_ENDED);
    // Outlasts two carousel turns and the badge's five seconds, so a callback left behind would
    // have fired.
    rt.advance(12000);
    // Disposal empties the list, and an update that still reached the old store would have filled
    // it again.
    EXPECT_TRUE(oldStore->pictures().empty());
}

}  // namespace
}  // namespace zelvo
