// The bonus wheel window in the game screen, on the virtual clock: its opening within the call,
// the veil, one window at a time, the O-O-Osh press, the win panel, OK and Share with their
// events and shares, the resize, Escape, and the music that comes back however the window goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/components/buttons/LabelShadows.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/Bonus/BonusView.h"
#include "gameViews/Bonus/Quote.h"
#include "gameViews/Bonus/ReelOoosh.h"
#include "gameViews/Bonus/ZelvoReelController.h"
#include "gameViews/Bonus/ZelvoReelWinIfomation.h"
#include "gameViews/Bonus/reels/BigReel.h"
#include "gameViews/Bonus/reels/ReelsController.h"
#include "gameViews/Bonus/reels/ReelsModel.h"
#include "gameViews/Bonus/reels/ReelsView.h"
#include "gameViews/Bonus/reels/SmallReel.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Quad.h"
#include "platform/media/RecordingAudio.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/GameEnums.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/sharing/SharingObjectManager.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo::test {
namespace {

using Action = platform::media::RecordingAudio::Action;

// Builds the game screen at a stage width of 1100 and records sounds, trace lines and Graph
// requests. The wheel is opened directly with createZelvoReel() or through a real spin with
// spinToWheel(), and pressToWin() takes it on to the win panel. The stage width, the key lock, the
// trace sink, the share sheet and the sharing manager are shared beyond one test, so TearDown
// resets them.
class BonusWheelTest : public SlotFixture {
protected:
    // The shipped pictures, so that the buttons stand where a player presses them.
    static void SetUpTestSuite() { loadGeneratedArt(); }

    platform::media::RecordingAudio audio{rt};
    std::vector<std::string> trace;
    // The Graph requests the social-network SDK sent: method and URL, and the parameters.
    GraphPosts posts;
    // Read when the fixture is constructed, before SetUp changes the width, so TearDown can put
    // the old one back.
    int savedWidth_ = InterfaceVars::STAGE_WIDTH;

    void SetUp() override {
        SlotFixture::SetUp();
        audio.soundLength(path(EmbdedSounds::ZELVO_CUE), 60000);
        audio.soundLength(path(EmbdedSounds::ZELVO_REEL_WOOD_SPIN), 3000);
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        // The sounds are registered and both permissions given before the music is started, and
        // the screen is built after that. The music is thus already playing when a window first
        // turns it down.
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        sounds().canPlayMusic(true);
        sounds().soundPlay(EmbdedSounds::ZELVO_CUE);
        // Set before build(), so that the screen is laid out at this width from the start.
        InterfaceVars::STAGE_WIDTH = 1100;
        build();
        screen->barrel()->updateVadar();
        countStops();
        SharingObjectManager::getInstance().clear();
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
        // An empty id makes the player a guest, as the share test confirms with isGuest().
        current()->facebook_id("");
        recordGraphPosts(posts);
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        DebugTrace::sink(nullptr);
        // Several tests end with the window still open, which leaves the keys locked for whatever
        // runs next.
        KeyboardController::sWriteChat = false;
        InterfaceVars::STAGE_WIDTH = savedWidth_;
        app.shareSheet().clear();
        app.shareSheet().offered(true);
        for (const auto& [name, element] : sounds().sounds()) element->soundStop();
        SharingObjectManager::getInstance().clear();
        SlotFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    static std::string path(const std::string& name) { return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name)); }
    int plays(const std::string& name) const {
        int n = 0;
        // The records of a sound can hold other actions too, so the starts are counted by
        // themselves.
        for (const auto& r : audio.recordsOf(path(name)))
            if (r.action == Action::Play) ++n;
        return n;
    }
    // Reads 25 with a window open and 100 without one, directly after the call that opens or
    // closes it, with no need to run the clock.
    double musicTarget() { return sounds().sounds().at(EmbdedSounds::ZELVO_CUE)->controlledVolume(); }
    int traced(const std::string& start) const {
        int n = 0;
        // rfind() with position 0 can match at the start of the line and nowhere else. A line with
        // something added at its end, such as " [open]", is still counted.
        for (const auto& line : trace)
            if (line.rfind(start, 0) == 0) ++n;
        return n;
    }

    std::shared_ptr<BonusGame> bonus() { return screen->bonusGame(); }
    // Fetched anew at each use: the window is null while none is open, and a pointer kept by a
    // test would hide that it has closed.
    std::shared_ptr<ZelvoReelController> wheel() { return bonus()->window(); }
    platform::display::Stage& stage() { return director.stage(); }
    static void record(int first, int second, const Json& post = nullptr) {
        Json r = {{"firstReal", first}, {"secondReal", second}, {"author", "A. Sage"}, {"quote", "Patience turns wheels."}};
        // Without a post the key is left out altogether and not set to null.
        if (!post.is_null()) r["zelvoWheelShareObject"] = post;
        MainServerVars::zelvoReel(std::make_shared<ZelvoReel>(r));
    }
    // Presses O-O-Osh and runs the clock until the win panel shows (at most 20 s).
    bool pressToWin() {
        tapOn(stage(), *wheel()->ooosh()->button());
        // Looks every 10 ms, so it returns soon after the panel shows. The limit turns a wheel
        // that never stops into a failed assertion in the caller instead of an endless loop. The
        // window must be open on entry, as wheel() is used unchecked.
        for (int t = 0; t < 20000 && !wheel()->winInformation()->visible(); t += 10) ms(10);
        return wheel()->winInformation()->visible();
    }
    // A spin whose window shows the bonus symbol three times, until the wheel opens.
    void spinToWheel() {
        Answer answer;
        // The bonus symbol is 10. It stands once in each line, in the first, second and fifth
        // place.
        answer.lines({10, 3, 4, 5, 6}, {6, 10, 4, 3, 2}, {7, 8, 9, 7, 10});
        answer.zelvoReal = Json{{"firstReal", 5}, {"secondReal", 100}, {"author", "A. Sage"}, {"quote", "Q"}};
        spinUntilStand(answer, 1);
        ms(3000);
        // A failed ASSERT leaves this helper but not the test that called it. Callers therefore
        // check HasFatalFailure() before they touch wheel().
        ASSERT_NE(wheel(), nullptr);
    }
};

TEST_F(BonusWheelTest, OpeningPlacesTheWindowStartsTheWheelsAndLocksTheKeysWithinTheCall) {
    struct Case {
        int width;
        double x, y;
    };
    auto overlay = std::make_shared<platform::display::Quad>(10, 10);
    // A stand-alone overlay shows from outside whether opening hides the registered text and
    // closing brings it back. It is unregistered at the end, because the registry is a singleton.
    ScrollTextControls::getInstance().register_(overlay);
    for (const auto& c : std::vector<Case>{{1100, 103, 5}, {965, 35, 5}}) {
        SCOPED_TRACE(c.width);
        // The window is centred across the stage: 135 units less width move the middle by 67.5,
        // and the expected whole positions, 103 and 35, lie 68 apart. The height does not change,
        // and so y stays 5.
        InterfaceVars::STAGE_WIDTH = c.width;
        const int before = bonus()->countRun();
        bonus()->createZelvoReel();
        ASSERT_NE(wheel(), nullptr);
        EXPECT_EQ(wheel()->view()->x(), c.x);
        EXPECT_EQ(wheel()->view()->y(), c.y);
        EXPECT_TRUE(wheel()->reels()->view()->smallReel()->moving());
        EXPECT_TRUE(wheel()->reels()->view()->bigReel()->moving());
        EXPECT_EQ(bonus()->countRun(), before + 1);
        EXPECT_TRUE(KeyboardController::sWriteChat);
        EXPECT_FALSE(overlay->visible());
        EXPECT_TRUE(bonus()->view()->visible());
        EXPECT_EQ(musicTarget(), 25);
        EXPECT_FALSE(wheel()->winInformation()->visible());
        EXPECT_EQ(wheel()->quote()->quote()->text(), MainServerVars::zelvoReel()->quote());

        bonus()->dellZelvoReel();
        EXPECT_EQ(wheel(), nullptr);
        EXPECT_FALSE(KeyboardController::sWriteChat);
        EXPECT_TRUE(overlay->visible());
        EXPECT_FALSE(bonus()->view()->visible());
        // Closing undoes the lock, the veil and the quieter music but leaves the counter alone: it
        // counts openings, not open windows.
        EXPECT_EQ(bonus()->countRun(), before + 1);
        EXPECT_EQ(musicTarget(), 100);
    }
    ScrollTextControls::getInstance().unregister(overlay);
}

TEST_F(BonusWheelTest, TheVeilReachesHalfOnThe11thFrameAndBlocksTouches) {
    bonus()->createZelvoReel();
    const auto veil = bonus()->view()->darkRect();
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_EQ(veil->x(), 0);
    EXPECT_EQ(veil->y(), 0);
    // The fade passes a half rather than landing on it: it is still below 0.5 after ten frames and
    // stands at 0.55 after the eleventh. The check twenty frames later shows that it stops there.
    frames(10);
    EXPECT_LT(veil->alpha(), 0.5);
    frames(1);
    EXPECT_NEAR(veil->alpha(), 0.55, 1e-9);
    frames(20);
    EXPECT_NEAR(veil->alpha(), 0.55, 1e-9);
    // Beside the window the veil takes the touch; on the window (over the red spin button) the
    // window does: nothing under the layer is reached.
    for (const auto& point : {platform::display::Point{20, 300}, platform::display::Point{50, 700},
                              platform::display::Point{1090, 20}})
        EXPECT_EQ(stage().hitTest(point, true), veil.get()) << point.x << "," << point.y;
    // The hit is some part deep inside the window, so its parents are followed upwards. Ending at
    // null instead of the bonus view would mean that something outside the layer had taken the
    // touch.
    const auto* hit = stage().hitTest({880, 700}, true);
    while (hit && hit != bonus()->view().get()) hit = hit->parent();
    EXPECT_EQ(hit, bonus()->view().get());
    // Closed, the veil is gone and lets touches through; the next opening fades from 0 again.
    bonus()->dellZelvoReel();
    EXPECT_EQ(veil->parent(), nullptr);
    EXPECT_FALSE(veil->touchable());
    // The veil object is used again for the next window, so its alpha and its touchable flag have
    // to be set anew at each opening.
    bonus()->createZelvoReel();
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_TRUE(veil->touchable());
}

TEST_F(BonusWheelTest, ASecondCallWhileOpenChangesNothing) {
    bonus()->createZelvoReel();
    const auto first = wheel();
    frames(5);
    // The running window is kept and not replaced, and the counter stays at 1, since nothing was
    // opened.
    bonus()->createZelvoReel();
    EXPECT_EQ(wheel(), first);
    EXPECT_EQ(bonus()->countRun(), 1);
    EXPECT_EQ(bonus()->view()->numChildren(), 2);  // the veil and one window
}

TEST_F(BonusWheelTest, OOOshStopsTheWheelsOnceAndTheWinPanelWaitsForBothWheels) {
    record(5, 100);
    bonus()->createZelvoReel();
    frames(30);
    const auto& reels = *wheel()->reels()->view();
    expectLabelShadows(*wheel()->ooosh()->button(), LabelKind::Gold);
    tapOn(stage(), *wheel()->ooosh()->button());
    EXPECT_TRUE(wheel()->ooosh()->pressed());
    EXPECT_EQ(plays(EmbdedSounds::ZELVO_REEL_OOOSH), 1);
    EXPECT_EQ(plays(EmbdedSounds::ZELVO_REEL_OOOSH_VOICE), 1);
    // Both values are fixed by the first press. They are kept to show that a second press neither
    // chooses another angle nor brakes the wheel anew.
    const double stopAngle = wheel()->reels()->model()->stopAngle();
    const double braking = reels.smallReel()->braking();
    EXPECT_LT(braking, 0);
    frames(3);
    tapOn(stage(), *wheel()->ooosh()->button());  // a second press does nothing
    EXPECT_EQ(plays(EmbdedSounds::ZELVO_REEL_OOOSH), 1);
    EXPECT_EQ(wheel()->reels()->model()->stopAngle(), stopAngle);
    EXPECT_EQ(reels.smallReel()->braking(), braking);

    int n = 0;
    // One wheel at rest is not enough: the panel must stay hidden on every frame until both stand.
    // The counter ends the loop if they never do, and the check after it then fails.
    while (!(reels.smallReel()->isStoped && reels.bigReel()->isStoped) && n++ < 2000) {
        EXPECT_FALSE(wheel()->winInformation()->visible()) << "frame " << n;
        EXPECT_TRUE(wheel()->ooosh()->visible());
        frames(1);
    }
    EXPECT_TRUE(wheel()->winInformation()->visible());
    EXPECT_FALSE(wheel()->ooosh()->visible());
    // The amount is the sum of both wheels, 5 + 100.
    EXPECT_EQ(wheel()->winInformation()->amountField()->text(), "105");
    EXPECT_EQ(plays(EmbdedSounds::ZELVO_REEL_WIN_CUE), 1);
}

TEST_F(BonusWheelTest, OneWindowPerSpinAndOKEndsTheSpinAfterTheWindowCloses) {
    std::vector<std::string> atStop;
    // Takes down the state at the very moment the spin ends. By then the window must be gone and
    // the keys free, so the expected entry is a plain "closed".
    model()->addEventListener(GameModel::BARREL_STOPPED, [&] {
        atStop.push_back(std::string(wheel() ? "open" : "closed") + (KeyboardController::sWriteChat ? " locked" : ""));
    });
    for (int spin = 1; spin <= 2; ++spin) {
        SCOPED_TRACE(spin);
        spinToWheel();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(bonus()->countRun(), spin);  // three bonus symbols, one window
        ms(5000);
        // The previous spins have ended and this one has not: the counter stays one behind until
        // the window is closed.
        EXPECT_EQ(stops, spin - 1) << "the spin waits for the wheel";
        ASSERT_TRUE(pressToWin());
        expectLabelShadows(*wheel()->winInformation()->okButton(), LabelKind::Gold);
        // The OK event is sent while the window still stands; the spin ends after it is gone.
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line + (wheel() ? " [open]" : " [closed]")); });
        tapOn(stage(), *wheel()->winInformation()->okButton());
        // The trace is not cleared between the spins, so the count equals the spin's number.
        EXPECT_EQ(traced("app event zelvowheel_popup ok"), spin);
        EXPECT_EQ(traced("app event zelvowheel_popup share"), 0);
        // The sink set above marks a line with the window's state as the line is written. That is
        // how the order can be told afterwards, when the window has gone.
        for (const auto& line : trace) {
            if (line.rfind("app event zelvowheel_popup ok", 0) == 0) {
                EXPECT_NE(line.find("[open]"), std::string::npos) << line;
            }
        }
        EXPECT_EQ(wheel(), nullptr);
        EXPECT_TRUE(model()->mZelvoReelEnded() || !model()->isBarrelLocked());
        EXPECT_EQ(stops, spin);
        EXPECT_FALSE(KeyboardController::sWriteChat);
        ms(5000);
        EXPECT_EQ(bonus()->countRun(), spin);
    }
    EXPECT_EQ(atStop, (std::vector<std::string>{"closed", "closed"}));
    // Both spins won 5 + 100, and the result is 105, not 210: the model holds the win of the last
    // spin and does not add them up.
    EXPECT_EQ(model()->mWinZelvo(), 105);
}

TEST_F(BonusWheelTest, ShareSharesWhereThePlayerAndTheDeviceAllowAndClosesWithoutTheOkEvent) {
    const Json post = {{"title", "I won 105"}, {"description", "The wheels stopped"}, {"url", "http://127.0.0.1:9/w/105"}};
    struct Case {
        const char* what;
        int guest;  // the current player: 0 social-network user, 1 guest
        bool post;
        bool offered;
        int graphPosts;
        int sheetShares;
    };
    // The account picks the way: a social-network user shares through one Graph request, a guest
    // through the device's share sheet. A guest also needs a share post, and without a share
    // facility neither way is taken. The window closes in all five cases.
    for (const auto& c : std::vector<Case>{{"social-network user", 0, true, true, 1, 0},
                                           {"guest", 1, true, true, 0, 1},
                                           {"guest without a share post", 1, false, true, 0, 0},
                                           {"no share facility", 1, true, false, 0, 0},
                                           {"social user without share facility", 0, true, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        // The trace, the sheet and the posts are cleared for each case, since the counts below are
        // those of a single share.
        trace.clear();
        app.shareSheet().clear();
        app.shareSheet().offered(c.offered);
        player(1000, 25);
        current()->facebook_id(c.guest == 0 ? "100200300" : "");
        ASSERT_EQ(GameStorage::getInstance().playerStorage()->isGuest(), c.guest);
        posts.clear();
        // The record is set before the window opens, so the wheel that is about to be built finds
        // this case's share post there.
        record(5, 100, c.post ? post : Json(nullptr));
        bonus()->createZelvoReel();
        ASSERT_TRUE(pressToWin());
        tapOn(stage(), *wheel()->winInformation()->shareButton());
        EXPECT_EQ(wheel(), nullptr) << "the window closes";
        EXPECT_EQ(traced("app event zelvowheel_popup share"), 1);
        EXPECT_EQ(traced("app event zelvowheel_popup ok"), 0);
        EXPECT_EQ(musicTarget(), 100);
        // Closing does not wait for the share, so the results are counted after it has settled.
        settleShare();

        ASSERT_EQ(static_cast<int>(posts.size()), c.graphPosts);
        if (c.graphPosts) {
            EXPECT_EQ(posts[0].first, "POST " + app.socialSdk().graphBase() + "me/" + MainServerVars::APP_NAMESPACE() + ":win");
            std::string object;
            for (const auto& [k, v] : posts[0].second)
                if (k == "zelvo_wheel") object = v;
            // The number at the end of the address cannot be foretold. The fixed part, with the
            // win of 105 in it, is compared as text, and the rest is read as a number from 0 up to
            // but not including 1. If the parameter were missing, `object` would be empty and the
            // assertion would stop the test.
            const std::string prefix = GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/zelvo-wheel/105?cc=";
            ASSERT_EQ(object.rfind(prefix, 0), 0u) << object;
            const double cc = std::stod(object.substr(prefix.size()));
            EXPECT_GE(cc, 0);
            EXPECT_LT(cc, 1);
        }
        const auto& shares = app.shareSheet().shares();
        ASSERT_EQ(static_cast<int>(shares.size()), c.sheetShares);
        if (c.sheetShares) {
            EXPECT_EQ(shares[0].subject, "I won 105");
            // The text is the post's description, a space and its URL; the title goes into the
            // subject.
            EXPECT_EQ(shares[0].text, "The wheels stopped http://127.0.0.1:9/w/105");
            EXPECT_FALSE(shares[0].pictureSize);
            EXPECT_EQ(traced("share sheet: subject \"I won 105\""), 1);
        }
    }
}

TEST_F(BonusWheelTest, AResizeRecentresTheWindowAndTheVeilStaysAtTheOrigin) {
    bonus()->createZelvoReel();
    // One frame more than the fade takes, so the veil is resized after it has settled.
    frames(12);
    InterfaceVars::STAGE_WIDTH = 965;
    screen->resizeContent();
    EXPECT_EQ(wheel()->view()->x(), 35);
    EXPECT_EQ(wheel()->view()->y(), 5);
    const auto veil = bonus()->view()->darkRect();
    // Compared in stage coordinates, so an offset that the screen gives to the whole layer does
    // not matter: veil and layer must start at the same place.
    EXPECT_EQ(veil->localToGlobal({0, 0}).x, bonus()->view()->localToGlobal({0, 0}).x);
    EXPECT_EQ(veil->x(), 0);
    EXPECT_EQ(veil->y(), 0);
    InterfaceVars::STAGE_WIDTH = 1100;
    screen->resizeContent();
    // Going back to 1100 gives the first position again, so the rounding at 965 leaves no drift
    // behind.
    EXPECT_EQ(wheel()->view()->x(), 103);
}

TEST_F(BonusWheelTest, EscapeNeverClosesItAndItIsNoOpenPopup) {
    bonus()->createZelvoReel();
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    // 27 is the key code of Escape. It is tried while the wheels turn and again below with the win
    // panel up, as the two states might answer it differently.
    stage().keyUp(27);
    frames(5);
    EXPECT_NE(wheel(), nullptr);
    ASSERT_TRUE(pressToWin());
    stage().keyUp(27);
    EXPECT_NE(wheel(), nullptr);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(BonusWheelTest, TheMusicComesBackTo100HoweverTheWindowGoes) {
    for (const char* way : {"OK", "Share", "the screen's disposal"}) {
        SCOPED_TRACE(way);
        spinToWheel();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(musicTarget(), 25);
        const std::string w = way;
        // This way comes last and leaves the loop, because reinit() takes the screen away in the
        // middle of a spin and there is no stop left to wait for.
        if (w == "the screen's disposal") {
            screen->reinit();
            EXPECT_EQ(musicTarget(), 100);
            break;
        }
        ASSERT_TRUE(pressToWin());
        // The win panel alone does not bring the music back: it stays at 25 until the window goes.
        EXPECT_EQ(musicTarget(), 25);
        if (w == "OK") tapOn(stage(), *wheel()->winInformation()->okButton());
        else tapOn(stage(), *wheel()->winInformation()->shareButton());
        EXPECT_EQ(wheel(), nullptr);
        EXPECT_EQ(musicTarget(), 100);
        // The spin has to end before the next round can start one of its own.
        ASSERT_TRUE(runUntilStop());
    }
}

}  // namespace
}  // namespace zelvo::test
