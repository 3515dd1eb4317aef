// The player row on the virtual clock: its name and badge texts, what a tap opens, the points
// count-up, the notices' gate and sounds, the round look, the live tournament end, the chakra
// line and what `dispose` leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gameViews/StageFriendList/PlayerRowFixture.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/StageFriendList/components/Notification/ChakraNotification.h"
#include "gameViews/StageFriendList/components/Notification/SilverNotification.h"
#include "gameViews/StageFriendList/components/Notification/ZelvoReelNotification.h"
#include "gameViews/StageFriendList/components/player/FreandUserChackras.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/components/player/SeeThroughSpriteForPlayer.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/GameViews.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayerResources.h"
#include "ui/components/buttons/SmallTournamentButton.h"

namespace zelvo::test {
namespace {

// Changes a player's storage object, the round or the live channel and reads back what the
// player's row shows, or taps the row and reads back which popup opened. Most tests make a player
// with `person`, build its row with `row`, and then touch the player alone, so the change has to
// reach the row through the player's events. `frames` and `ms` move the clock, which makes the
// exact counts and their order part of the expectations. The chain, the round and the channel's
// switch are shared objects, so the tests that use them put them back before they end.
class PlayerRowTest : public PlayerRowFixture {
protected:
    std::string points(const PlayerController& r) const { return r.pointsField() ? r.pointsField()->text() : "<none>"; }
    // `value` is the new total, not an amount to add: 13 for a player who has 10 makes the row
    // climb three steps.
    static void zelvo(const std::shared_ptr<IPlayer>& p, int value) { p->resources()->zelvo(value); }
};

TEST_F(PlayerRowTest, TheNameIsCutToTheRowsLength) {
    // The lengths stand on both sides of the two limits, 22 characters for a touchable row and 17
    // for an inert one. The dots come on top of the limit: a touchable name of 23 characters
    // becomes 22 plus "...", which is 25 and longer than the name itself.
    struct Case {
        std::size_t length;
        bool touchable;
        std::size_t shown;  // characters of the name before any "..."
        bool cut;
    } cases[] = {{22, true, 22, false}, {23, true, 22, true}, {17, false, 17, false}, {18, false, 17, true}};
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.touchable ? " touchable" : " inert"));
        const std::string name(c.length, 'n');
        // The second argument stays true and the third one varies, so the two limits are compared
        // between rows that differ in touchability alone.
        const auto r = row(person(++id, name), true, c.touchable);
        EXPECT_EQ(r->nameField()->text(), std::string(c.shown, 'n') + (c.cut ? "..." : ""));
    }
}

TEST_F(PlayerRowTest, TheBadgeReadsThePlaceAndHidesAtZero) {
    // The label is "#" and the place up to 99, and "#99+" from 100 on. Zero still writes its "#0",
    // so the hiding is a matter of `visible` and not of an empty label.
    struct Case {
        double place;
        const char* label;
        bool shown;
    } cases[] = {{7, "#7", true}, {99, "#99", true}, {100, "#99+", true}, {0, "#0", false}};
    int id = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const auto p = person(++id, "Ann");
        const auto r = row(p);
        EXPECT_FALSE(r->tournamentBadge());  // no place at creation: no badge yet
        // Setting the place on the player is enough to create the badge; nothing is called on the
        // row. This holds for 0 too, where the badge is made and hidden, so the pointer check
        // below passes in every case.
        p->tournamentPlace(c.place);
        ASSERT_TRUE(r->tournamentBadge());
        EXPECT_EQ(r->tournamentBadge()->label(), c.label);
        EXPECT_EQ(r->tournamentBadge()->visible(), c.shown);
    }
    // A place at creation makes the badge at once; an inert row never shows it.
    const auto placed = person(++id, "Bob", {{"tournament_place", 3}});
    EXPECT_TRUE(row(placed)->tournamentBadge()->visible());
    // The inert row does own a badge object, which is why its visibility can be asked for; it just
    // stays hidden.
    EXPECT_FALSE(row(person(++id, "Cid", {{"tournament_place", 3}}), false, false)->tournamentBadge()->visible());
}

TEST_F(PlayerRowTest, ATapOpensThePopupThatFitsThePlayer) {
    // The tutorial's chain hint shows: any row's tap ends it.
    current()->resources()->zelvo(30);
    current()->tutorialStep(1);
    // If the hint were not up, the check for step 2 at the end would say nothing about the taps,
    // so the test stops here.
    ASSERT_TRUE(screen->tutorialController()->showTutorial());

    const auto inGame = person(301, "Ann", {{"is_online", true}});
    const auto partner = person(302, "Bob", {{"is_online", true}});
    const auto invitable = person(-3, "Cid", {{"in_game", false}});
    const auto placed = person(304, "Dan", {{"tournament_place", 5}});
    // The last argument is the row's y. With 52 px between the rows, a tap at 40 in a row's own
    // coordinates cannot fall on the next one.
    const auto rowInGame = row(inGame, true, true, 0);
    const auto rowPartner = row(partner, true, true, 52);
    const auto rowInvitable = row(invitable, true, true, 104);
    const auto rowPlaced = row(placed, true, true, 156);
    // The chain starts after the rows are built, so Bob's row has to go by his state at the time
    // of the tap. Ann is online and in the game but in no chain, which is what sets the two popups
    // apart.
    GameStorage::getInstance().chainStorage()->startChain(partner);
    ASSERT_TRUE(partner->inChain());

    // `silent` means that the popup is opened with the sound-disabling setting, and `withPlayer`
    // that it carries the row's player as its `userInfo`.
    struct Case {
        const char* what;
        std::shared_ptr<PlayerController> target;
        double x, y;
        const char* popup;  // none: the tournaments window
        bool silent, withPlayer;
    };
    // `tap` takes the row's own coordinates, so the points are the position of the button or the
    // badge plus 10 or 12 px to land inside it. Both must exist before the table below reads their
    // positions.
    const auto invite = rowInvitable->inviteButton();
    const auto badge = rowPlaced->tournamentBadge();
    ASSERT_TRUE(invite && badge);
    const Case cases[] = {
        {"the INVITE button", rowInvitable, invite->x() + 10, invite->y() + 10, PlayerController::INVITE_POPUP, true, true},
        {"the badge", rowPlaced, badge->x() + 12, badge->y() + 12, nullptr, false, false},
        {"the chain partner", rowPartner, 150, 40, PlayerController::IN_CHAIN_POPUP, false, false},
        {"a player in the game", rowInGame, 150, 40, PlayerController::PLAY_CHAIN_POPUP, true, true},
        {"an invitable friend off the button", rowInvitable, 150, 40, PlayerController::INVITE_POPUP, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the record and closing what the previous tap opened makes the single entry, or
        // the tournaments window, belong to this tap.
        popups->opened.clear();
        closePopups();
        // The count of presses runs on from case to case, so it is the difference over the tap
        // that matters.
        const int presses = plays(EmbdedSounds::GENERIC_BTN_PRESS);
        tap(*c.target, c.x, c.y);
        // The badge opens a window instead of a row popup. There is then no record to read, and
        // `front()` on the empty list would be undefined, hence the `continue`.
        if (!c.popup) {
            EXPECT_TRUE(popups->opened.empty());
            EXPECT_EQ(popupData<CTournamentWindow>(), (Json{{"selected", 0}}));
            continue;
        }
        ASSERT_EQ(popups->opened.size(), 1u);
        const auto& opened = popups->opened.front();
        EXPECT_EQ(opened.id, c.popup);
        const auto anchor = c.target->calculatePopupPoint();
        // The popup stands 5 px left of and above the anchor: an anchor of (300, 152) gives (295,
        // 147).
        EXPECT_DOUBLE_EQ(opened.x, anchor.x - 5);
        EXPECT_DOUBLE_EQ(opened.y, anchor.y - 5);
        // A popup with sound gets a default-made Json, not the setting with the value false.
        EXPECT_EQ(opened.values, c.silent ? (Json{{"SETTINGS_DISABLE_SOUND", true}}) : Json());
        EXPECT_EQ(opened.popup->userInfo(), c.withPlayer ? c.target->friend_() : nullptr);
        EXPECT_FALSE(popup<CTournamentWindow>());
        // The press sounds for silent popups as well, since their setting travels with the popup
        // and not with the tap.
        EXPECT_GE(plays(EmbdedSounds::GENERIC_BTN_PRESS), presses + 1);
    }
    // The first tap ended the chain hint.
    EXPECT_EQ(current()->tutorialStep(), 2);
    // The chain storage is a singleton; without this Bob would stay its partner when the next test
    // begins.
    GameStorage::getInstance().chainStorage()->closeChain();
}

TEST_F(PlayerRowTest, ThePopupAnchorIsTheRowInTheGameViewsCoordinates) {
    // The row stands at 52 and not at 0, so an anchor that left out the row's own place would be
    // 52 px off.
    const auto r = row(person(310, "Ann"), true, true, 52);
    const auto& gameView = screen->view();
    const auto global = r->view()->localToGlobal({0, 0});
    const auto anchor = r->calculatePopupPoint();
    // The anchor is the row's global corner less the game view's position. With the view at (20,
    // 30), a row at global (320, 182) has its anchor at (300, 152).
    EXPECT_DOUBLE_EQ(anchor.x, global.x - gameView->x());
    EXPECT_DOUBLE_EQ(anchor.y, global.y - gameView->y());
    // Hidden, it still answers with its own place.
    r->view()->visible(false);
    EXPECT_DOUBLE_EQ(r->calculatePopupPoint().y, anchor.y);
}

TEST_F(PlayerRowTest, PointsCountUpOneEveryTwentyFramesAndAFallShowsAtOnce) {
    const auto p = person(320, "Ann");
    const auto r = row(p);
    // A player made without a points value starts at 10 here, and the counts below are reckoned
    // from that.
    ASSERT_EQ(points(*r), "10");
    zelvo(p, 13);
    // A new number appears halfway through its twenty frames: 11 at about frame 10, 12 at 30 and
    // 13 at 50. The checks stand a frame or two to either side, at 9 and 11, then 28 and 32, then
    // 52, so the rounding of a frame's time does not decide them.
    frames(9);
    EXPECT_EQ(points(*r), "10");
    frames(2);  // 11
    EXPECT_EQ(points(*r), "11");
    frames(17);  // 28
    EXPECT_EQ(points(*r), "11");
    frames(4);  // 32
    EXPECT_EQ(points(*r), "12");
    frames(20);  // 52
    EXPECT_EQ(points(*r), "13");
    // Two more steps' worth of frames show that the count stops at the total.
    frames(40);
    EXPECT_EQ(points(*r), "13");
    EXPECT_DOUBLE_EQ(r->pointsField()->alpha(), 1);

    // A change in mid-count replaces the running one: it climbs from the total before it plus one.
    zelvo(p, 16);
    frames(11);
    EXPECT_EQ(points(*r), "14");
    // The total before this change is 16 although the field reads 14, so the new count starts at
    // 17. The field keeps 14 for the first half step, then shows 17 and 18; 15 and 16 do not
    // appear.
    zelvo(p, 18);
    frames(9);
    EXPECT_EQ(points(*r), "14");
    frames(2);
    EXPECT_EQ(points(*r), "17");
    frames(20);
    EXPECT_EQ(points(*r), "18");

    // A fall is shown at once, ending a count-up that runs; it stays.
    zelvo(p, 25);
    frames(11);
    // The 11 frames before this leave the climb from 18 to 25 under way. No frame passes between
    // the fall and its check, and a step left running would write over the 12 within the 100
    // frames that follow.
    zelvo(p, 12);
    EXPECT_EQ(points(*r), "12");
    EXPECT_DOUBLE_EQ(r->pointsField()->alpha(), 1);
    frames(100);
    EXPECT_EQ(points(*r), "12");
    EXPECT_FALSE(platform::display::Director::current()->juggler().containsTweens(r->pointsField()));
}

TEST_F(PlayerRowTest, NoticesShowAndSoundOnlyForTheShownTabAndInsideTheWindow) {
    // A notice passes when the tab shown matches the kind of player and the row stands inside the
    // window. The bubble and its sound share this gate, so `sounds` answers for both.
    struct Case {
        const char* what;
        bool isFriend;
        const char* tab;
        bool inWindow;
        bool sounds;
    } cases[] = {
        {"a friend on the friends tab", true, SwitchFSTabCommand::FREAND, true, true},
        {"a friend while the strangers show", true, SwitchFSTabCommand::STRANGER, true, false},
        {"a stranger on the strangers tab", false, SwitchFSTabCommand::STRANGER, true, true},
        {"a stranger while the friends show", false, SwitchFSTabCommand::FREAND, true, false},
        {"a friend scrolled out of the window", true, SwitchFSTabCommand::FREAND, false, false},
    };
    int id = 330;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = person(++id, "Ann", {{"is_friend", c.isFriend}});
        const auto r = row(p);
        // This flag tells the row whether it stands inside the list's window; it is not the
        // `visible` of its view. It and the tab are set before the notices arrive.
        r->isVisible(c.inWindow);
        tab(c.tab);
        // Cleared after the tab switch and just before the notices, so each count below is exactly
        // 0 or 1.
        audio.clearRecords();
        p->game()->bigWin(500);
        p->game()->ZelvoReel(40);
        p->resources()->chakras()->add(Json{{"id", 900 + id}, {"name", "Root"}});
        const int n = c.sounds ? 1 : 0;
        EXPECT_EQ(bool(r->silverBubble()), c.sounds);
        EXPECT_EQ(bool(r->reelBubble()), c.sounds);
        EXPECT_EQ(bool(r->chakraBubble()), c.sounds);
        EXPECT_EQ(plays(EmbdedSounds::WIN_BIG_CHAIN), n);
        EXPECT_EQ(plays(EmbdedSounds::ZELVO_REEL_CHAIN), n);
        EXPECT_EQ(plays(EmbdedSounds::NEW_CHAKRA), n);
        if (c.sounds) {
            // The two win sounds play at 25 and the chakra sound at a lower 10.
            EXPECT_DOUBLE_EQ(sounds().sounds().at(EmbdedSounds::WIN_BIG_CHAIN)->controlledVolume(), 25);
            EXPECT_DOUBLE_EQ(sounds().sounds().at(EmbdedSounds::ZELVO_REEL_CHAIN)->controlledVolume(), 25);
            EXPECT_DOUBLE_EQ(sounds().sounds().at(EmbdedSounds::NEW_CHAKRA)->controlledVolume(), 10);
        }
    }
}

TEST_F(PlayerRowTest, ListRowsTakeTheRoundLookWhenARoundStartsAndEnds) {
    const auto inGame = row(person(340, "Ann"));
    const auto invitable = row(person(-41, "Bob", {{"in_game", false}}));
    const auto hidden = row(person(-42, "Cid", {{"in_game", false}}));
    // The round puts another button object in place of this one, so the hiding must be carried
    // over to the new button, and back again when the round ends. For the same reason the checks
    // ask for `inviteButton()` afresh instead of keeping a pointer.
    hidden->hideInvite();
    const auto popupBlock = row(person(343, "Dan"), false);
    EXPECT_EQ(inGame->nameField()->color(), PlayerController::NAME_COLOR);
    EXPECT_EQ(inGame->pointsField()->color(), PlayerController::POINTS_COLOR);
    EXPECT_FALSE(std::dynamic_pointer_cast<SmallTournamentButton>(invitable->inviteButton()));

    const auto record = join(300);
    // No frame is run after `join`: the rows have already changed when it returns.
    ASSERT_TRUE(hub().isStarted());
    EXPECT_EQ(inGame->nameField()->color(), PlayerController::NAME_ROUND_COLOR);
    EXPECT_EQ(inGame->pointsField()->color(), PlayerController::POINTS_ROUND_COLOR);
    EXPECT_TRUE(std::dynamic_pointer_cast<SmallTournamentButton>(invitable->inviteButton()));
    EXPECT_TRUE(invitable->inviteButton()->visible());
    EXPECT_TRUE(std::dynamic_pointer_cast<SmallTournamentButton>(hidden->inviteButton()));
    EXPECT_FALSE(hidden->inviteButton()->visible());
    EXPECT_EQ(popupBlock->nameField()->color(), PlayerController::NAME_COLOR);  // follows no round

    // Made during a round: the round look at once; an inert row keeps the normal one.
    const auto late = row(person(344, "Eve"));
    EXPECT_EQ(late->nameField()->color(), PlayerController::NAME_ROUND_COLOR);
    EXPECT_EQ(late->pointsField()->color(), PlayerController::POINTS_ROUND_COLOR);
    EXPECT_EQ(row(person(345, "Fay"), true, false)->nameField()->color(), PlayerController::NAME_COLOR);

    // Taking the tournament from the current player ends the round. The row made during the round
    // must follow this as well as the older ones.
    current()->current_tournament(nullptr);
    ASSERT_FALSE(hub().isStarted());
    EXPECT_EQ(inGame->nameField()->color(), PlayerController::NAME_COLOR);
    EXPECT_EQ(late->pointsField()->color(), PlayerController::POINTS_COLOR);
    EXPECT_FALSE(std::dynamic_pointer_cast<SmallTournamentButton>(invitable->inviteButton()));
    EXPECT_FALSE(hidden->inviteButton()->visible());
    // The normal button that comes back must be a child of the row's view again, or it would exist
    // without being drawn.
    EXPECT_EQ(invitable->inviteButton()->parent(), invitable->view().get());
}

TEST_F(PlayerRowTest, TheLiveTournamentEndHidesTheBadgeUnlessTheChannelIsDisabled) {
    const auto p = person(350, "Ann", {{"tournament_place", 4}});
    const auto r = row(p);
    ASSERT_TRUE(r->tournamentBadge()->visible());
    // The switch is static and outlives the row, so the second half of the test turns it on again.
    SoketIoClient::isEnable(false);
    liveServer.emit("tournament_end", Json::array({Json::object()}));
    // The event arrives through posted work, so the queue and a little time must run first;
    // otherwise a badge that is still visible would prove nothing.
    rt.runPosted();
    ms(10);
    EXPECT_TRUE(r->tournamentBadge()->visible());
    // The state event still counts.
    p->tournamentPlace(0);
    EXPECT_FALSE(r->tournamentBadge()->visible());
    // Brings the badge back so that the enabled channel has something to hide.
    p->tournamentPlace(2);
    ASSERT_TRUE(r->tournamentBadge()->visible());
    SoketIoClient::isEnable(true);
    liveServer.emit("tournament_end", Json::array({Json::object()}));
    rt.runPosted();
    ms(10);
    EXPECT_FALSE(r->tournamentBadge()->visible());
}

TEST_F(PlayerRowTest, TheChakraLineGrowsByOneIconAndTheDotAndChainIconFollowThePlayer) {
    const auto p = person(360, "Ann", {{"chakras", Json::array({Json{{"id", 1}}, Json{{"id", 2}}})},
                                        {"current_chakra", Json{{"id", 3}}}});
    const auto r = row(p);
    // Three icons: the two chakras of the list and the current one.
    ASSERT_EQ(r->chakraLine()->icons().size(), 3u);
    const auto first = r->chakraLine()->icons().front();
    p->resources()->chakras()->add(Json{{"id", 4}});
    ASSERT_EQ(r->chakraLine()->icons().size(), 4u);
    // The same first icon object shows that the line was extended and not rebuilt. The fourth icon
    // has index 3 and so stands at 3 * 13 = 39 px.
    EXPECT_EQ(r->chakraLine()->icons().front(), first);
    EXPECT_DOUBLE_EQ(r->chakraLine()->icons().back()->x(), 3 * FreandUserChackras::step());
    EXPECT_EQ(FreandUserChackras::step(), 13);

    // The dot and the chain icon exist from the start and are switched by visibility, so the
    // pointers are checked once and stay usable.
    ASSERT_TRUE(r->onlineDot() && r->chainIcon());
    EXPECT_FALSE(r->onlineDot()->visible());
    p->isOnline(true);
    EXPECT_TRUE(r->onlineDot()->visible());
    EXPECT_FALSE(r->chainIcon()->visible());
    p->inChain(true);
    EXPECT_TRUE(r->chainIcon()->visible());
    p->inChain(false);
    EXPECT_FALSE(r->chainIcon()->visible());

    // An invitable friend has neither points nor chakras; a popup block shows no chain icon.
    const auto invitable = row(person(-61, "Bob", {{"in_game", false}}));
    EXPECT_FALSE(invitable->pointsField());
    EXPECT_FALSE(invitable->chakraLine());
    // Made without the fixture's `row`, so the test disposes of it itself. Its player is in a
    // chain, which shows that the kind of row hides the icon and not the player's state.
    auto block = std::make_shared<PlayerController>();
    block->initClass(person(362, "Cid", {{"in_chain", true}}));
    EXPECT_FALSE(block->chainIcon()->visible());
    block->dispose();
}

TEST_F(PlayerRowTest, DisposeLeavesNoListenerTweenOrView) {
    const auto p = person(370, "Ann", {{"tournament_place", 2}});
    auto r = row(p);
    zelvo(p, 15);  // a count-up runs
    // Three frames are short of the first step at about frame 10, so the count is still running
    // when the row is disposed.
    frames(3);
    // Taken before `dispose`, because the row gives up its view and the checks below still need
    // both objects.
    const auto points = r->pointsField();
    const auto view = r->view();
    r->dispose();
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_FALSE(r->view());
    EXPECT_FALSE(r->friend_());
    // `hasEventListener` answers for any listener of the type, so these checks rely on nothing but
    // the row listening to this player.
    for (const char* type : {PlayerVO::PLAYER_ONLINE_STATUS, PlayerVO::PLAYER_CHAIN_STATUS,
                             PlayerVO::PLAYER_UPDATE_TOURNAMENT_STATUS})
        EXPECT_FALSE(p->hasEventListener(type)) << type;
    EXPECT_FALSE(p->resources()->hasEventListener(ResourcesVO::RESOURCE_UPDATE_ZELVO));
    EXPECT_FALSE(p->resources()->hasEventListener(ResourcesVO::RESOURCE_CHANGE_AMULET));
    EXPECT_FALSE(p->resources()->chakras()->hasEventListener("chakra_opened"));
    EXPECT_FALSE(p->game()->hasEventListener("big_win"));
    EXPECT_FALSE(p->game()->hasEventListener("zelvo_reel"));
    EXPECT_FALSE(platform::display::Director::current()->juggler().containsTweens(points));
    // Events after the end reach nothing.
    p->isOnline(true);
    zelvo(p, 30);
    join(300);
    current()->current_tournament(nullptr);
    liveServer.emit("tournament_end", Json::array({Json::object()}));
    rt.runPosted();
    frames(60);
}

TEST_F(PlayerRowTest, TheHitAreaReportsEachPressAndTheViewIsTheRowsTapTarget) {
    SeeThroughSpriteForPlayer area(250, 50);
    EXPECT_DOUBLE_EQ(area.width(), 250);
    EXPECT_DOUBLE_EQ(area.height(), 50);
    const auto r = row(person(380, "Ann"));
    int presses = 0, triggered = 0;
    // The area's own callback and the view's event are counted separately; a tap must raise each
    // of them once and open one popup.
    r->hitArea()->buttonClick([&] { ++presses; });
    r->view()->addEventListener(SeeThroughSpriteForPlayer::TRIGGERED, [&] { ++triggered; });
    tap(*r, 200, 30);
    tap(*r, 200, 30);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(popups->opened.size(), 2u);
    // A touch held past 500 ms is no tap of the row.
    const auto at = r->view()->localToGlobal({200, 30});
    director.stage().pointerDown(at.x, at.y, 0, false);
    ms(600);
    director.stage().pointerUp(at.x, at.y, 0, false);
    EXPECT_EQ(popups->opened.size(), 2u);
    // An inert row takes no taps.
    const auto inert = row(person(381, "Bob"), true, false, 60);
    tap(*inert, 200, 30);
    EXPECT_EQ(popups->opened.size(), 2u);
}

}  // namespace
}  // namespace zelvo::test
