// The bubbles over the player rows on the virtual clock: their backgrounds in turn (normal and
// round sets), the show, hold and fade cycle with repeated notices, the layout of the number and
// of the chakra icon, and what a row freed while its bubbles run leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/DrawnBox.h"
#include "game/gameViews/StageFriendList/PlayerRowFixture.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/StageFriendList/components/Notification/ChakraNotification.h"
#include "gameViews/StageFriendList/components/Notification/NotificationBackgroundTexture.h"
#include "gameViews/StageFriendList/components/Notification/SilverNotification.h"
#include "gameViews/StageFriendList/components/Notification/ZelvoReelNotification.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/render/DisplayRenderer.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayerResources.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo::test {
namespace {

using Phase = NotificationProto::Phase;

// Gives players wins, wheel results and chakras and follows the bubbles these raise over their
// rows, from the first frame until they are freed. A bubble opens for a number of frames, holds
// for a time and fades for a number of frames, and the tests step the clock to the edges of these
// phases. Two things are shared beyond a single row: the running count that picks the next
// background and the user's list of chakra definitions. Both are set before a test, and the
// definitions are put back after it.
class RowNoticesTest : public PlayerRowFixture {
protected:
    void SetUp() override {
        PlayerRowFixture::SetUp();
        // A failed ASSERT in the base `SetUp` returns from that function alone. This check leaves
        // here too, before anything that the base should have prepared is used.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // The count of backgrounds is static and would go on from wherever the previous test left
        // it; the expected orders start at its beginning.
        NotificationBackgroundTexture::reset();
        chakras_ = MainServerVars::user().allChackras();
        Player::ChakraList definitions;
        // Id 5 is the one chakra with a definition in these tests, so 77 and 78 serve as unknown
        // ids.
        definitions.push_back(std::make_shared<GlobalChackra>(
            Json{{"id", 5}, {"name", "Heart"}, {"color", "0x1C9732"}, {"icon_image", "res/chakras/chakra_5_icon.png"}}));
        MainServerVars::user().allChackras(definitions);
        // Rows raise bubbles for the shown tab alone, so without this a notice could pass with no
        // bubble to look at.
        tab(SwitchFSTabCommand::FREAND);
    }
    void TearDown() override {
        // The definitions belong to the shared user object and are given back before the fixture
        // is taken down.
        MainServerVars::user().allChackras(chakras_);
        PlayerRowFixture::TearDown();
    }

    // The clips, openings and fades of the bubbles run on this juggler, so asking it what it holds
    // tells whether something is still running.
    platform::display::Juggler& juggler() { return platform::display::Director::current()->juggler(); }
    // The tests compare the result by pointer, so they depend on one entry giving the same texture
    // object at each call.
    static std::shared_ptr<platform::display::Texture> texture(const TextureEntry& entry) {
        return MainTextureUI::textureByName(entry);
    }
    // A bubble of its own on the stage, outside any row.
    template <class T>
    std::shared_ptr<T> bubble() {
        // No row owns this bubble, so a test calls `show` on it directly, with a callback of its
        // own.
        auto made = std::make_shared<T>();
        holder->addChild(made);
        return made;
    }

private:
    // The definitions as they were before the test, kept for `TearDown`.
    std::optional<Player::ChakraList> chakras_;
};

TEST_F(RowNoticesTest, BackgroundsComeInTurnOverEveryRowAndKind) {
    const auto ann = person(401, "Ann");
    const auto bob = person(402, "Bob");
    const auto a = row(ann);
    const auto b = row(bob, true, true, 52);
    // The order of these three notices fixes the colours: the count is shared by rows and kinds of
    // bubble, so Ann's win takes blue, Bob's wheel red and Ann's chakra yellow.
    ann->game()->bigWin(150);
    bob->game()->ZelvoReel(8);
    ann->resources()->chakras()->add(Json{{"id", 5}});
    ASSERT_TRUE(a->silverBubble() && b->reelBubble() && a->chakraBubble());
    EXPECT_EQ(a->silverBubble()->back()->texture(), texture(MainTextureUI::PEOPLE_POP_BLUE));
    EXPECT_EQ(b->reelBubble()->back()->texture(), texture(MainTextureUI::PEOPLE_POP_RED));
    EXPECT_EQ(a->chakraBubble()->back()->texture(), texture(MainTextureUI::PEOPLE_POP_YELL));
    // The fourth bubble is past the end of the three backgrounds and starts again with blue.
    bob->game()->bigWin(300);
    ASSERT_TRUE(b->silverBubble());
    EXPECT_EQ(b->silverBubble()->back()->texture(), texture(MainTextureUI::PEOPLE_POP_BLUE));
    // A bubble shown again keeps its background and takes no turn.
    ann->game()->bigWin(170);
    // Four bubbles over three backgrounds leave the count at 1. The repeated win would have made
    // it 2 had it taken a turn.
    EXPECT_EQ(NotificationBackgroundTexture::turn(), 1);

    // In a round with the tournament pictures in: red and blue, over a bubble of any kind.
    join(300);
    ASSERT_TRUE(hub().isStarted() && hub().isLoadedResources());
    // Without the reset the count would stand at 1, and the round's set of two would begin with
    // blue instead of red.
    NotificationBackgroundTexture::reset();
    const auto cid = person(403, "Cid");
    const auto c = row(cid, true, true, 104);
    cid->game()->ZelvoReel(4);
    cid->game()->bigWin(500);
    ASSERT_TRUE(c->reelBubble() && c->silverBubble());
    // If the atlas were absent, both sides of the comparisons below could be null and equal, so
    // the texture is asked for first.
    ASSERT_TRUE(texture(MainTextureUI::TOURNAMENT_CLOUD_SMALL_RED)) << "the tournament atlas of the generated art";
    EXPECT_EQ(c->reelBubble()->back()->texture(), texture(MainTextureUI::TOURNAMENT_CLOUD_SMALL_RED));
    EXPECT_EQ(c->silverBubble()->back()->texture(), texture(MainTextureUI::TOURNAMENT_CLOUD_SMALL_BLUE));
}

TEST_F(RowNoticesTest, TheTurnFollowsTheSetOfTheMoment) {
    const auto name = [](const TextureEntry& e) { return e.name; };
    const std::string blue = name(MainTextureUI::PEOPLE_POP_BLUE), red = name(MainTextureUI::PEOPLE_POP_RED),
                      yellow = name(MainTextureUI::PEOPLE_POP_YELL);
    const std::string tourRed = name(MainTextureUI::TOURNAMENT_CLOUD_SMALL_RED),
                      tourBlue = name(MainTextureUI::TOURNAMENT_CLOUD_SMALL_BLUE);
    EXPECT_EQ(MainTextureUI::TOURNAMENT_CLOUD_SMALL_RED.atlas, "tournaments_small_v002");
    // `RoundUnloaded` is a round that runs while its pictures are not in yet; the normal set is
    // used until they are.
    enum Moment { Normal, Round, RoundUnloaded };
    struct Case {
        const char* what;
        // One moment for each background asked for. The count is an index into the set in use and
        // returns to 0 when it is past that set's end. For a round after two: index 0 is blue, 1
        // in the round's set is its blue, 2 is yellow, 3 is past the end and gives blue, and 1 is
        // the round's blue again.
        std::vector<Moment> moments;
        std::vector<std::string> backgrounds;
    } cases[] = {
        {"no round", {Normal, Normal, Normal, Normal, Normal}, {blue, red, yellow, blue, red}},
        {"a round with its pictures in", {Round, Round, Round}, {tourRed, tourBlue, tourRed}},
        {"a round whose pictures are not in", {RoundUnloaded, RoundUnloaded, RoundUnloaded, RoundUnloaded},
         {blue, red, yellow, blue}},
        // The count goes on over a change of set, back to the start past its end.
        {"a round starting after two", {Normal, Round, Normal, Normal, Round}, {blue, tourBlue, yellow, blue, tourBlue}},
        {"a round starting after three", {Normal, Normal, Normal, Round}, {blue, red, yellow, tourRed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationBackgroundTexture::reset();
        for (std::size_t i = 0; i < c.moments.size(); ++i) {
            const Moment m = c.moments[i];
            if (m == Normal) {
                // A round is ended or joined just when the moment calls for a change, so
                // neighbouring moments of the same kind share one round.
                if (hub().isStarted()) current()->current_tournament(nullptr);
            } else if (!hub().isStarted()) {
                join(300);
            }
            // Set after `join`, so the value asked for here is the one that counts. It is true for
            // `Normal` as well, which shows that loaded pictures without a round do not bring in
            // the round's set.
            hub().isLoadedResources(m != RoundUnloaded);
            // Asking for a texture takes a turn, so it is asked for once per moment.
            EXPECT_EQ(NotificationBackgroundTexture::getTexture().name, c.backgrounds[i]) << "bubble " << i;
        }
        // The round and the flag live in the shared hub, and the next case expects neither a
        // running round nor missing pictures.
        current()->current_tournament(nullptr);
        hub().isLoadedResources(true);
    }
}

TEST_F(RowNoticesTest, ABubbleShownAgainBeforeItsFadeShowsTheNewAmountAndStillFadesOnTime) {
    const auto ann = person(410, "Ann");
    const auto r = row(ann);
    // Times are kept as absolute values and later waits are worked out from the current time, so
    // what the frames in between have used up does not add to them.
    const std::int64_t start = rt.nowMs();
    ann->game()->bigWin(150);
    const auto silver = r->silverBubble();
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->parent(), r->view().get());
    // The bubble is fully opaque at once; the opening has no fade-in.
    EXPECT_DOUBLE_EQ(silver->alpha(), 1);
    EXPECT_DOUBLE_EQ(silver->y(), PlayerController::BUBBLE_Y);
    EXPECT_EQ(silver->text()->text(), "150");
    EXPECT_EQ(silver->phase(), Phase::Opening);
    frames(NotificationProto::SHOW_FRAMES);
    ASSERT_EQ(silver->phase(), Phase::Holding);
    // The hold starts here, after the opening, and its end is reckoned from this moment.
    const std::int64_t held = rt.nowMs();

    // Waits until 3000 ms after the first notice, which falls in the middle of the hold.
    ms(start + 3000 - rt.nowMs());
    ann->game()->bigWin(2000);
    EXPECT_EQ(r->silverBubble(), silver) << "the bubble that shows is reused";
    EXPECT_EQ(silver->text()->text(), "2000");
    EXPECT_DOUBLE_EQ(silver->alpha(), 1);

    // One millisecond before the end of the first hold. Had the second notice begun a new one, the
    // bubble would still be holding after the next step.
    ms(held + NotificationProto::HOLD_MS - 1 - rt.nowMs());
    EXPECT_EQ(silver->phase(), Phase::Holding);
    EXPECT_DOUBLE_EQ(silver->alpha(), 1);
    ms(1);
    EXPECT_EQ(silver->phase(), Phase::Fading) << "the first hold ends the bubble";
    // The hold ends on a frame's time: that frame is the fade's first.
    int fadeFrames = silver->alpha() < 1 ? 1 : 0;
    // The row empties its slot when the fade is over, so as long as the slot is filled the alpha
    // must be above 0. The limit of 20 ends the loop if the slot is never emptied.
    while (r->silverBubble() && fadeFrames < 20) {
        EXPECT_GT(silver->alpha(), 0);
        frames(1);
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, NotificationProto::FADE_FRAMES);
    EXPECT_FALSE(r->silverBubble()) << "faded out: freed and its slot emptied";
    // `silver` keeps the object alive after the row has let it go, so its state can still be read.
    EXPECT_EQ(silver->parent(), nullptr);
    EXPECT_TRUE(silver->disposed());

    // The next notice makes a new bubble.
    ann->game()->bigWin(120);
    ASSERT_TRUE(r->silverBubble());
    // The old bubble is still held here, so its address cannot have been used again for the new
    // one and the comparison is sound.
    EXPECT_NE(r->silverBubble(), silver);
}

TEST_F(RowNoticesTest, ABubbleShownAgainDuringItsFadeHoldsAgainAndCallsBackOnce) {
    const auto silver = bubble<SilverNotification>();
    EXPECT_DOUBLE_EQ(silver->alpha(), 0) << "transparent until shown";
    // Two counters tell which of the two callbacks runs, and how often.
    int first = 0, second = 0;
    silver->show([&] { ++first; });
    frames(NotificationProto::SHOW_FRAMES);
    ms(NotificationProto::HOLD_MS);
    ASSERT_EQ(silver->phase(), Phase::Fading);
    frames(4);
    ASSERT_LT(silver->alpha(), 1);
    // Taken before the second `show`, since the bubble drops its fade there and the juggler must
    // be asked about the old one.
    const auto fade = silver->fade();
    silver->show([&] { ++second; });
    EXPECT_DOUBLE_EQ(silver->alpha(), 1);
    EXPECT_EQ(silver->phase(), Phase::Opening);
    EXPECT_FALSE(juggler().contains(fade.get())) << "the fade is abandoned";
    // As many frames as a whole fade, so the abandoned one would have reached 0 by now. The
    // opening ends within them as well, and the full hold is counted from here.
    frames(NotificationProto::FADE_FRAMES);
    EXPECT_DOUBLE_EQ(silver->alpha(), 1);
    EXPECT_EQ(first + second, 0);
    ASSERT_EQ(silver->phase(), Phase::Holding);
    ms(NotificationProto::HOLD_MS - 1);
    EXPECT_EQ(silver->phase(), Phase::Holding) << "a full hold again";
    ms(1);
    frames(NotificationProto::FADE_FRAMES);
    EXPECT_DOUBLE_EQ(silver->alpha(), 0);
    EXPECT_EQ(first, 0) << "the callback of the earlier show was replaced";
    EXPECT_EQ(second, 1);
    // Well past the end, nothing of the cycle may run again and raise the counter.
    frames(60);
    ms(6000);
    EXPECT_EQ(second, 1);

    // Through the row: the wheel bubble shown again while it fades stays for another full cycle.
    const auto bob = person(420, "Bob");
    const auto r = row(bob);
    bob->game()->ZelvoReel(8);
    const auto reel = r->reelBubble();
    ASSERT_TRUE(reel);
    frames(NotificationProto::SHOW_FRAMES);
    ms(NotificationProto::HOLD_MS);
    // Two frames into the fade, before it ends and the row empties its slot.
    frames(2);
    ASSERT_EQ(reel->phase(), Phase::Fading);
    bob->game()->ZelvoReel(12);
    EXPECT_EQ(r->reelBubble(), reel);
    EXPECT_EQ(reel->text()->text(), "12");
    // The frames of a fade come on top of the opening, so the old fade would already have freed
    // the bubble. They count towards the new hold, which is why the next check stands 100 ms short
    // of a further `HOLD_MS`.
    frames(NotificationProto::SHOW_FRAMES + NotificationProto::FADE_FRAMES);
    ms(NotificationProto::HOLD_MS - 100);
    EXPECT_EQ(r->reelBubble(), reel);
    ms(100);
    frames(NotificationProto::FADE_FRAMES);
    EXPECT_FALSE(r->reelBubble());
}

TEST_F(RowNoticesTest, TheNumberKeepsTheIconWhereThePlaceholderPutIt) {
    for (const bool isSilver : {true, false}) {
        SCOPED_TRACE(isSilver ? "silver" : "wheel");
        const auto ann = person(isSilver ? 430 : 431, "Ann");
        const auto r = row(ann);
        // A bubble that has not been given an amount still has the layout worked out for the
        // placeholder. The row's bubble is measured against it below.
        std::shared_ptr<NumberNotification> placeholder;
        if (isSilver)
            placeholder = bubble<SilverNotification>();
        else
            placeholder = bubble<ZelvoReelNotification>();
        ASSERT_TRUE(placeholder->icon() && placeholder->back() && placeholder->text());
        const auto& icon = *placeholder->icon();
        const auto& text = *placeholder->text();
        EXPECT_EQ(text.text(), NumberNotification::PLACEHOLDER);
        EXPECT_TRUE(text.bold());
        const TextStyle& style = isSilver ? InterfaceVars::NOTIFICATION1 : InterfaceVars::NOTIFICATION2;
        EXPECT_EQ(text.color(), *style.color);
        EXPECT_DOUBLE_EQ(text.fontSize(), 22);
        // The pair centred on the background, the number 2 px right of the icon and centred on its
        // height; the coins centred on the background's height, the wheel at its top.
        const double backWidth = placeholder->back()->width(), backHeight = placeholder->back()->height();
        EXPECT_NEAR(icon.x(), (backWidth - (icon.width() + 2 + text.width())) / 2, 0.5);
        EXPECT_NEAR(icon.y(), isSilver ? (backHeight - icon.height()) / 2 : 0, 0.5);
        EXPECT_DOUBLE_EQ(text.x(), icon.x() + icon.width() + NumberNotification::TEXT_GAP);
        EXPECT_NEAR(text.y() + text.height() / 2, icon.y() + icon.height() / 2, 0.5);
        EXPECT_TRUE(icon.loop());
        EXPECT_DOUBLE_EQ(icon.fps(), 20);
        EXPECT_GT(icon.numFrames(), 1);

        if (isSilver)
            ann->game()->bigWin(12345);
        else
            ann->game()->ZelvoReel(12345);
        // The two getters return pointers to different classes, so one arm is converted to the
        // common base to give the expression a single type.
        const std::shared_ptr<NumberNotification> shown =
            isSilver ? std::shared_ptr<NumberNotification>(r->silverBubble()) : r->reelBubble();
        ASSERT_TRUE(shown && shown->icon());
        EXPECT_EQ(shown->text()->text(), "12345");
        // The icon and the left edge of the number stay where the placeholder had them. The pair
        // is not centred again for 12345, which keeps the icon from jumping when the amount
        // changes.
        EXPECT_DOUBLE_EQ(shown->icon()->x(), icon.x());
        EXPECT_DOUBLE_EQ(shown->icon()->y(), icon.y());
        EXPECT_DOUBLE_EQ(shown->text()->x(), text.x());
        EXPECT_GT(shown->text()->width(), text.width() * 2) << "the whole amount, growing to the right";
        // The clip plays on the display clock.
        const int frame = shown->icon()->currentFrame();
        frames(5);
        EXPECT_NE(shown->icon()->currentFrame(), frame);
    }
}

TEST_F(RowNoticesTest, TheChakraBubbleShowsTheDefinitionsIconAndNoneForAnUnknownId) {
    const auto ann = person(440, "Ann");
    const auto r = row(ann);
    // The notice still raises the bubble and its sound; it is the icon that is left out, and the
    // text keeps the style's own colour.
    ann->resources()->chakras()->add(Json{{"id", 77}});  // no definition
    const auto chakra = r->chakraBubble();
    ASSERT_TRUE(chakra);
    EXPECT_EQ(chakra->parent(), r->view().get());
    EXPECT_DOUBLE_EQ(chakra->x(), PlayerController::CHAKRA_BUBBLE_X);
    EXPECT_DOUBLE_EQ(chakra->y(), PlayerController::BUBBLE_Y);
    EXPECT_DOUBLE_EQ(chakra->alpha(), 1) << "shown all the same";
    EXPECT_FALSE(chakra->icon());
    EXPECT_EQ(chakra->text()->text(), "NEW\nChakra");
    EXPECT_FALSE(chakra->text()->bold());
    EXPECT_EQ(chakra->text()->color(), *InterfaceVars::NOTIFICATION3.color);
    EXPECT_EQ(plays(EmbdedSounds::NEW_CHAKRA), 1);

    // The bubble is still up from the first chakra, so it is filled anew in place: it gains an
    // icon and takes the definition's colour.
    ann->resources()->chakras()->add(Json{{"id", 5}});
    ASSERT_EQ(r->chakraBubble(), chakra);
    ASSERT_TRUE(chakra->icon());
    const auto& icon = *chakra->icon();
    // Just the file name is looked for, as the address in front of it depends on the settings.
    EXPECT_EQ(icon.externalUrl().find("chakra_5_icon.png") != std::string::npos, true) << icon.externalUrl();
    EXPECT_DOUBLE_EQ(icon.scaledWidth(), 60);
    EXPECT_DOUBLE_EQ(icon.scaledHeight(), 60);
    EXPECT_EQ(chakra->text()->color(), 0x1C9732u);
    const double backHeight = chakra->back()->height();
    EXPECT_NEAR(icon.y(), (backHeight - 60) / 2, 0.5);
    // The text begins `TEXT_OVERLAP` px inside the icon's right edge: with the icon at 10 and an
    // overlap of 5 it would stand at 10 + 60 - 5 = 65.
    EXPECT_DOUBLE_EQ(chakra->text()->x(), icon.x() + 60 - ChakraNotification::TEXT_OVERLAP);
    EXPECT_DOUBLE_EQ(chakra->text()->y(), icon.y() + ChakraNotification::TEXT_DROP);
    // The icon came after the text, since the bubble began without one. It must still lie below
    // the text in the child order, or it would cover the part that overlaps.
    EXPECT_LT(chakra->getChildIndex(chakra->icon().get()), chakra->getChildIndex(chakra->text().get()));

    // Another unknown id takes the icon away; the text keeps its colour.
    const auto before = chakra->icon();
    chakra->chakra(78);
    EXPECT_FALSE(chakra->icon());
    EXPECT_TRUE(before->disposed());
    EXPECT_EQ(chakra->text()->color(), 0x1C9732u);
}

TEST_F(RowNoticesTest, ARowFreedWhileItsBubblesRunLeavesNoTimerTweenOrClip) {
    struct Case {
        const char* what;
        int framesAfterHold;  // -1: still opening
    } cases[] = {{"opening", -1}, {"holding", 0}, {"fading", 3}};
    int id = 450;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = person(++id, "Ann");
        auto r = row(p);
        p->game()->bigWin(150);
        p->game()->ZelvoReel(8);
        p->resources()->chakras()->add(Json{{"id", 5}});
        const auto silver = r->silverBubble();
        const auto reel = r->reelBubble();
        const auto chakra = r->chakraBubble();
        ASSERT_TRUE(silver && reel && chakra);
        // At -1 the row is freed in the frame of the notices. At 0 the opening has run and the
        // hold has begun; at 3 the hold is over too and the fade is three frames old.
        if (c.framesAfterHold >= 0) {
            frames(NotificationProto::SHOW_FRAMES);
            if (c.framesAfterHold > 0) {
                ms(NotificationProto::HOLD_MS);
                frames(c.framesAfterHold);
            }
        }
        // Taken before `dispose`, which clears them in the bubble. Which of the three is set
        // depends on the phase, so the checks further down test the pointer first.
        const auto opening = silver->opening();
        const auto hold = silver->holdTimer();
        const auto fade = silver->fade();
        const auto coins = silver->icon();
        const auto wheel = reel->icon();
        // At least one of them must exist, or the guarded checks below would pass without having
        // looked at anything.
        EXPECT_TRUE(opening || hold || fade);
        ASSERT_TRUE(juggler().contains(coins.get()) && juggler().contains(wheel.get()));
        // The row is freed here and the bubbles are not touched directly: emptying the slots and
        // stopping the bubbles is the row's work.
        r->dispose();
        EXPECT_FALSE(r->silverBubble() || r->reelBubble() || r->chakraBubble());
        for (const auto& b : std::vector<std::shared_ptr<NotificationProto>>{silver, reel, chakra}) {
            EXPECT_TRUE(b->disposed());
            EXPECT_EQ(b->phase(), Phase::Hidden);
            EXPECT_FALSE(b->opening() || b->holdTimer() || b->fade());
            // This asks for tweens by their target, so it also finds one that the bubble itself no
            // longer points to.
            EXPECT_FALSE(juggler().containsTweens(b));
        }
        EXPECT_FALSE(opening && juggler().contains(opening.get()));
        // The hold is a timer and not an entry of the juggler, so it is asked itself whether it
        // still runs.
        EXPECT_FALSE(hold && hold->running());
        EXPECT_FALSE(fade && juggler().contains(fade.get()));
        EXPECT_FALSE(juggler().contains(coins.get()));
        EXPECT_FALSE(juggler().contains(wheel.get()));
        // Nothing of the bubbles runs later, and the player's notices reach nothing.
        p->game()->bigWin(200);
        frames(30);
        ms(6000);
        frames(30);
    }
}

// A column of rows with their bubbles drawn headless: the silver bubble, the wheel bubble and a
// chakra bubble (its picture is remote and does not come here), over rows 52 px apart as in the
// lists. Set ZELVO_SCREEN_SHOTS to a folder to keep the picture (row_notices.png).
TEST_F(RowNoticesTest, TheBubblesDrawnOverTheirRows) {
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724});
    platform::render::DisplayRenderer painter(renderer);
    // The holder is moved in from the stage's corner because the bubbles reach above the first row
    // and to the left of it.
    holder->x(120);
    holder->y(100);
    // Five rows of 52 px and a margin of 20 above and below make 300 px.
    auto back = std::make_shared<platform::display::Quad>(400, 5 * 52 + 40, 0xF3E9DA);
    back->x(-80);
    back->y(-20);
    holder->addChild(back);
    const auto ann = person(460, "Ann", {{"zelvo", 1234}});
    const auto bob = person(461, "Bob", {{"zelvo", 56}});
    const auto cid = person(462, "Cid", {{"zelvo", 789}});
    const auto a = row(ann, true, true, 0);
    row(person(463, "Dan"), true, true, 52);
    const auto b = row(bob, true, true, 104);
    const auto c = row(cid, true, true, 208);
    for (const auto& r : {a, b, c}) holder->addChild(r->view());  // above the backdrop
    ann->game()->bigWin(150);
    bob->game()->ZelvoReel(8);
    cid->resources()->chakras()->add(Json{{"id", 5}});
    // Two frames of the opening are enough here: the bubbles are opaque from the start and can be
    // measured.
    frames(2);
    const auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/row_notices.png");
    ASSERT_EQ(shot.width, 1100);
    // Each bubble is drawn whole, 10 px above its row (the chakra bubble 5 px to the left too).
    const struct {
        const char* what;
        std::shared_ptr<PlayerController> row;
        std::shared_ptr<NotificationProto> bubble;
        // How far the bubble's x lies from the row's left edge.
        double x;
    } placed[] = {{"silver", a, a->silverBubble(), 0}, {"wheel", b, b->reelBubble(), 0}, {"chakra", c, c->chakraBubble(), -5}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(p.bubble);
        // The bounds are taken in the bubble's own coordinates because its content need not begin
        // at 0; its corner is added to the expected place below.
        const auto own = p.bubble->getBounds(p.bubble.get());
        // For the chakra bubble over the row at 208 this gives, within the holder, 5 px left of
        // the row and 208 - 10 = 198 down, each shifted by the bubble's own corner.
        const auto corner = p.row->view()->localToGlobal({p.x + own.x, -10 + own.y});
        const auto box = drawnBox(painter, director.stage(), *p.bubble);
        // Drawn edges fall on whole pixels while the layout may lie between them, hence the
        // tolerance of one pixel.
        EXPECT_NEAR(box.left, corner.x, 1);
        EXPECT_NEAR(box.top, corner.y, 1);
        EXPECT_NEAR(box.width(), own.width, 1);
        EXPECT_NEAR(box.height(), own.height, 1);
    }
}

}  // namespace
}  // namespace zelvo::test
