// The profile and funds panel: the balance lines shown at once and counted, the amulet line and its
// countdown, the name and the chakra strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "gameViews/userProfileAndFunds/amulet/AmuletTimerInfo.h"
#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoView.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackras.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "platform/display/Stage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/ResourcesVO.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/buttons/SmallButton.h"
#include "utils/DebugTrace.h"

namespace zelvo {
namespace {

class ProfilePanelTest : public test::ScreenFixture {
protected:
    std::shared_ptr<UserProfileController> panel() {
        auto profile = std::make_shared<UserProfileController>();
        profile->initClass(1);
        director.stage().addChild(profile->view());
        return profile;
    }
    // Looks up the current player at each call, so after a second player() it returns the new
    // player's resources. A player must have been created first.
    static std::shared_ptr<IPlayerResources> resources() {
        return GameStorage::getInstance().playerStorage()->current()->resources();
    }
    // Reads the label and not the controller's value, so the tests see the number as it is drawn.
    static std::string shownZelvo(UserProfileController& p) { return p.zelvo()->view()->valueLabel()->text(); }
    static std::string shownSilver(UserProfileController& p) { return p.silver()->view()->valueLabel()->text(); }
};

TEST_F(ProfilePanelTest, ACountGoesTo160InOneSecondThroughRoundedNumbers) {
    player(100, 100);
    auto profile = panel();
    profile->updateZelvo();
    EXPECT_EQ(shownZelvo(*profile), "100");
    resources()->zelvo(160);
    profile->changeZelvoWithTimer();
    std::vector<int> seen;
    // 48 frames make one second of the virtual clock, the whole length of the count. The label is
    // read after each frame to check the steps as well as the end.
    for (int frame = 0; frame < 48; ++frame) {
        frames(1);
        seen.push_back(std::stoi(shownZelvo(*profile)));
    }
    EXPECT_EQ(seen.back(), 160);
    // Eleven frames in, about 0.23 s, the number must be strictly between start and target:
    // neither still waiting nor already there.
    EXPECT_GT(seen[10], 100);
    EXPECT_LT(seen[10], 160);
    // Neighbours may be equal, because a frame can move the count by less than one whole number,
    // but it must not step back.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_EQ(profile->zelvo()->zelvoValue(), 160);

    // Down to nothing, for the silver too.
    profile->updateSilver();
    EXPECT_EQ(shownSilver(*profile), "100");
    resources()->silver(0);
    profile->changeSilver();
    frames(49);
    EXPECT_EQ(shownSilver(*profile), "0");
}

TEST_F(ProfilePanelTest, AnAtOnceUpdateOrAWriteDuringACountStopsIt) {
    player(100, 100);
    auto profile = panel();
    profile->updateSilver();
    resources()->silver(200);
    profile->changeSilver();
    frames(10);
    resources()->silver(150);
    profile->updateSilver();
    EXPECT_EQ(shownSilver(*profile), "150");
    // The old count would have reached 200 in this time. A label still at 150 shows that it was
    // stopped and not merely painted over.
    frames(48);
    EXPECT_EQ(shownSilver(*profile), "150");

    profile->updateZelvo();
    resources()->zelvo(300);
    profile->changeZelvoWithTimer();
    frames(10);
    // Writes the shown value directly. 41 differs from both the count's start of 100 and its
    // target of 300, so neither can be mistaken for it.
    profile->zelvo()->zelvoValue(41);
    EXPECT_EQ(shownZelvo(*profile), "41");
    frames(48);
    EXPECT_EQ(shownZelvo(*profile), "41");
}

TEST_F(ProfilePanelTest, ASecondCountStartsFromTheNumberOnShow) {
    player(100, 100);
    auto profile = panel();
    profile->updateZelvo();
    resources()->zelvo(200);
    profile->changeZelvoWithTimer();
    frames(24);
    const int halfWay = profile->zelvo()->zelvoValue();
    EXPECT_GT(halfWay, 100);
    // The target returns to the first value while the label is about midway, so the second count
    // has to run downwards.
    resources()->zelvo(100);
    profile->changeZelvoWithTimer();
    frames(1);
    // A count that began at the old target of 200 would still be above the midway number after one
    // frame. Equality is allowed because one frame may round to the same number.
    EXPECT_LE(profile->zelvo()->zelvoValue(), halfWay);
    frames(48);
    EXPECT_EQ(profile->zelvo()->zelvoValue(), 100);
}

// An amulet name of 10,000 characters: the line's name is cut to its box (its font shrinking no
// further than half), and the countdown still follows it within the strip.
TEST_F(ProfilePanelTest, AnAmuletNameOf10000CharactersIsCutToItsBox) {
    auto amulet = std::make_shared<AmuletVO>();
    amulet->parseServerResponse(Json{{"id", 21}, {"name", test::longText(10000)}, {"type_amulet", 2}, {"timer_seconds", 90}});
    auto line = std::make_shared<AmuletTimerInfo>();
    line->initClass(amulet);
    // The time label stays empty until the first tick, so a second must pass before both texts can
    // be measured together.
    rt.advance(1000);
    test::expectTextsBounded(*line, "amulet line", 1000);
    EXPECT_EQ(line->nameLabel()->text().substr(line->nameLabel()->text().size() - 3), "...");
    EXPECT_LE(line->timeLabel()->x(), 14 + 155 + 30);
    line->dispose();
}

TEST_F(ProfilePanelTest, TheAmuletLineCountsDownAndGoesWhenTimeIsUp) {
    struct Case {
        double seconds;
        std::string firstTick;
    } cases[] = {{59, "58 sec left"}, {3661, "2 hr left"}, {90, "2 min left"}};
    // The first tick takes one second off, and the largest unit is rounded up: 59 gives 58
    // seconds; 3661 gives 3660 seconds, just over one hour, shown as 2 hr; 90 gives 89 seconds,
    // about 1.5 minutes, shown as 2 min.
    for (const auto& c : cases) {
        auto amulet = std::make_shared<AmuletVO>();
        amulet->parseServerResponse(Json{{"id", 21}, {"name", "storm"}, {"type_amulet", 2}, {"timer_seconds", c.seconds}});
        auto line = std::make_shared<AmuletTimerInfo>();
        line->initClass(amulet);
        EXPECT_EQ(line->nameLabel()->text(), "STORM");
        EXPECT_EQ(line->timeLabel()->text(), "");
        rt.advance(1000);
        EXPECT_EQ(line->timeLabel()->text(), c.firstTick) << c.seconds;
        line->dispose();
    }
    // The line expires on the tick that reaches zero, once.
    auto amulet = std::make_shared<AmuletVO>();
    amulet->parseServerResponse(Json{{"id", 22}, {"name", "Wind"}, {"type_amulet", 2}, {"timer_seconds", 3}});
    auto line = std::make_shared<AmuletTimerInfo>();
    line->initClass(amulet);
    int expired = 0;
    line->addEventListener(AmuletTimerInfo::EXPIRED, [&] { ++expired; });
    // Two ticks take the time from 3 to 1, one short of the end.
    rt.advance(2000);
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(line->timeLabel()->text(), "1 sec left");
    rt.advance(1000);
    EXPECT_EQ(expired, 1);
    // The countdown has stopped: no further event, and the label keeps its last text, since the
    // tick that reaches zero does not write a new one.
    rt.advance(5000);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(line->timeLabel()->text(), "1 sec left");
}

TEST_F(ProfilePanelTest, TheFirstSpecialAmuletHasALineThatARebuildReplaces) {
    // The extra fields are written over the default record, so this list replaces the empty one
    // that player() puts in. With two amulets listed, the line must take the first, id 21,
    // although the other runs out sooner.
    player(100, 0, 25, Json{{"specialAmulets", Json::array({Json{{"id", 21}, {"name", "Storm"}, {"type_amulet", 2}, {"timer_seconds", 90}},
                                                            Json{{"id", 22}, {"name", "Wind"}, {"type_amulet", 2}, {"timer_seconds", 2}}})}});
    auto profile = panel();
    ASSERT_TRUE(profile->isAmuletExists());
    EXPECT_EQ(profile->amuletTimer()->amulet()->id(), 21);
    EXPECT_EQ(profile->amuletTimer()->y(), UserProfileView::AMULET_Y);
    std::vector<std::string> events;
    profile->addEventListener(UserProfileController::ADDED_AMULET, [&] { events.push_back("added"); });
    profile->addEventListener(UserProfileController::REMOVED_AMULET, [&] { events.push_back("removed"); });
    // A line exists already, so it is taken away before the new one is added. A listener hears
    // both events, in that order.
    profile->createAmuletTimer();
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "added"}));
    profile->removeAmuletTimerInfo();
    EXPECT_FALSE(profile->isAmuletExists());
    profile->dispose();
}

TEST_F(ProfilePanelTest, ThePanelAttachesToAPlayerThatExistsAlready) {
    player(100, 0, 25, Json{{"name", "Bartholomew Longname"}, {"username", "Bartholomew Longname"}});
    auto profile = panel();
    const auto& info = profile->userInfo();
    ASSERT_TRUE(info->avatar());
    EXPECT_EQ(info->avatar()->currentWidth, UserAvatarView::BIG_AVATAR_SIZE.width);
    EXPECT_TRUE(info->avatar()->clickableAmulet());
    // The name has 20 characters: the first 15 are kept and three dots follow. The second player's
    // name has exactly 15 and is shown whole, which fixes the limit.
    EXPECT_EQ(info->view()->tfName()->text(), "Bartholomew Lon...");
    EXPECT_EQ(info->view()->x(), ProfileUserInfoController::OFFSET);
    player(100, 0, 25, Json{{"name", "Exactly15Letter"}, {"username", "Exactly15Letter"}});
    auto second = panel();
    EXPECT_EQ(second->userInfo()->view()->tfName()->text(), "Exactly15Letter");
    // The avatar's badge follows the worn amulet.
    auto amulet = std::make_shared<AmuletVO>();
    amulet->parseServerResponse(Json{{"id", 5}, {"name", "Lotus"}, {"type_amulet", 1}});
    // Nothing is called on the panel: the avatar has to notice the change of the resources by
    // itself. These are the second player's resources, the ones the second panel was built on.
    resources()->changeAmulet(amulet);
    EXPECT_EQ(second->userInfo()->avatar()->followedAmulet(), amulet);
    ASSERT_TRUE(second->userInfo()->avatar()->amuletComponent());
    EXPECT_EQ(second->userInfo()->avatar()->amuletComponent()->size(), Amulet::SIZE_MIDDLE);
    resources()->clearAmulet();
    EXPECT_EQ(second->userInfo()->avatar()->followedAmulet(), nullptr);
    EXPECT_FALSE(second->userInfo()->avatar()->amuletComponent());
}

TEST_F(ProfilePanelTest, TheChakraStripShowsEachOpenedChakraOnceEightToARow) {
    Json chakras = Json::array();
    // The second chakra has an empty mini icon while the others name a picture, so the strip is
    // also built from a record that lacks one.
    for (int id = 1; id <= 10; ++id) chakras.push_back(Json{{"id", id}, {"name", "C"}, {"mini_icon", id == 2 ? "" : "mini.png"}, {"icon_image", "icon.png"}});
    player(100, 0, 25, Json{{"chakras", chakras}});
    auto profile = panel();
    profile->updateChackras();
    const auto& strip = profile->userInfo()->chackras();
    const auto& icons = strip->icons();
    ASSERT_EQ(icons.size(), resources()->chakras()->list(true).size());
    // Guards the reads below: the ninth icon, index 8, must exist before its place is checked.
    ASSERT_GE(icons.size(), 9u);
    // Index 8 is the first of the second row, so x is back at 0 and y is one step of 16 down.
    // Index 7 ends the first row at 7 * 16 = 112.
    EXPECT_EQ(icons[8]->x(), 0);
    EXPECT_EQ(icons[8]->y(), 16);
    EXPECT_EQ(icons[7]->x(), 112);
    profile->updateChackras();
    EXPECT_EQ(strip->icons().size(), icons.size());
}

TEST_F(ProfilePanelTest, BuyOpensTheSilverShop) {
    std::vector<std::string> events;
    DebugTrace::sink([&](const std::string& line) {
        // The prefix is 10 characters long. Matching it at position 0 drops all other trace lines,
        // and cutting it off leaves the event's name and data.
        if (line.rfind("app event ", 0) == 0) events.push_back(line.substr(10));
    });
    build();
    player(100);
    auto silver = screen->userProfile()->silver();
    silver->view()->buyButton()->dispatchEventWith(BaseButton::TRIGGERED);
    // Takes the sink away before the local vector it writes to goes out of scope.
    DebugTrace::sink({});
    // The event reports whether the percent badge was on show, so the expected text is built from
    // the view's own state and holds in both cases.
    const std::string withPercent = silver->view()->percentShown() ? "true" : "false";
    EXPECT_EQ(events, (std::vector<std::string>{"main_buy_silver  {\"withPercent\":" + withPercent + "}"}));
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::SILVER_STORES));
    EXPECT_EQ(silver->view()->buyButton()->x(), 155);
    EXPECT_EQ(silver->view()->buyButton()->y(), 1);
}

// The panel with its pictures, for the touches on them.
class ProfilePanelArtTest : public ProfilePanelTest {
protected:
    // Runs once before the first test of this class, so the pictures are there when the views are
    // built.
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
};

TEST_F(ProfilePanelArtTest, TheShownPercentBadgeTakesTheHandCursorAndATapOpensTheShop) {
    build();
    player(100);
    // A panel of its own, put on the stage after the screen and so drawn above the screen's panel.
    // The shop it opens is still looked for in the screen's popup manager.
    auto profile = panel();  // the badge shown
    const auto& view = *profile->silver()->view();
    const auto& badge = view.percentBadge();
    ASSERT_TRUE(badge);
    ASSERT_TRUE(badge->visible());
    auto& stage = director.stage();
    // Taken in stage coordinates, because the pointer calls below expect those while the badge's
    // own x and y are relative to its parent.
    const auto b = badge->getBounds(&stage);
    // Over the button's right end: x 155 + 50 - 0.8 of its width, half its height above it.
    EXPECT_DOUBLE_EQ(badge->x(), 155 + 50 - 0.8 * badge->width());
    // Half its height above the button's top at 1, so the badge's centre line runs along that
    // edge.
    EXPECT_DOUBLE_EQ(badge->y(), 1 - 0.5 * badge->height());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // The test stops here if something else covers the badge, since the pointer steps that follow
    // would then act on another object.
    ASSERT_EQ(stage.hitTest({x, y}, true), badge.get()) << "the badge lies above the button and takes touches";

    stage.pointerMove(x, y, 0, true);
    EXPECT_EQ(stage.cursor(), platform::display::Cursor::Hand);
    stage.pointerMove(550, 300, 0, true);  // off the badge, over the drums
    EXPECT_EQ(stage.cursor(), platform::display::Cursor::Auto);

    // The pointer was moved off for the cursor check, so it first returns. Press and release at
    // the same point then make the tap.
    stage.pointerMove(x, y, 0, true);
    stage.pointerDown(x, y, 0, true);
    stage.pointerUp(x, y, 0, true);
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::SILVER_STORES));
}

}  // namespace
}  // namespace zelvo
