// The corner panels: the sound and music switches of the bottom-right corner (shown from the
// player's settings, tapped into the sound service and saved on the server in tap order), and the
// top-right panel's report of the window's full-screen changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/BottomRightPanel/BottomRightPanelView.h"
#include "gameViews/TopRightPanel/TopRightPanelController.h"
#include "platform/display/FullScreen.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "ui/components/buttons/ButtonMusicOff.h"
#include "ui/components/buttons/ButtonMusicOn.h"
#include "ui/components/buttons/ButtonSoundOff.h"
#include "ui/components/buttons/ButtonSoundOn.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {
namespace {

// ScreenFixture supplies the screen, clock, director and the build() and player() helpers. This
// class adds the application and a fake transport, so a test decides when each request is answered
// or failed.
class CornerPanelsTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        // The server path is static and outlives the test, so the old value is kept for TearDown
        // to put back.
        previousBase_ = HTTPConnect::serverPath();
        // paths() looks for the "/api/" in this base, so the two must change together.
        HTTPConnect::serverPath("http://127.0.0.1:9/api/");
        app.embdedSound()->registerSounds();
    }
    void TearDown() override {
        // Open requests are failed and their posted work run while the application and transport
        // still exist, and before the server path changes back.
        fake->failAll();
        rt.runPosted();
        HTTPConnect::serverPath(previousBase_);
    }

    std::shared_ptr<BottomRightPanelController> panel() const { return screen->bottomRightPanel(); }
    // Which buttons show: "sound on|off, music on|off" by the visible button of each switch.
    std::string shown() const {
        const auto p = panel();
        // A pair with both or neither button visible gets its own text, so a half-switched pair
        // fails the comparison and cannot pass for "on" or "off".
        auto one = [](bool on, bool off) { return on && !off ? "on" : (!on && off ? "off" : "both or none"); };
        return std::string("sound ") + one(p->buttonSoundOn()->visible(), p->buttonSoundOff()->visible()) + ", music " +
               one(p->buttonMusicOn()->visible(), p->buttonMusicOff()->visible());
    }
    // A built screen whose own start-up commands (the chakras) have failed, so that the command
    // route is free.
    void buildAndSettle() {
        build();
        // Failing one command can let the next one go out, so a single pass is not enough. Passes
        // repeat until one finds no open request, and the count is read anew each time because the
        // list may grow.
        for (bool open = true; open;) {
            open = false;
            for (std::size_t i = 0; i < fake->count(); ++i) {
                if (!fake->at(i).open()) continue;
                fake->fail(i);
                open = true;
            }
            rt.runPosted();
        }
        // Start-up requests lie before this index, so paths() leaves them out.
        mark_ = fake->count();
    }
    // The paths of the requests sent since the screen settled, in order.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (std::size_t i = mark_; i < fake->count(); ++i) {
            const std::string& url = fake->request(i).url;
            // The 5 is the length of "/api/". A URL ending in "/api/sounds/off?a=1" yields
            // "sounds/off". Without a '?', find returns npos, the length becomes huge and substr
            // simply stops at the end of the string.
            const auto start = url.find("/api/") + 5;
            out.push_back(url.substr(start, url.find('?') - start));
        }
        return out;
    }
    // Looked up afresh on each call, so it follows the current player. A record must have been set
    // with player() first.
    static std::shared_ptr<IPlayerSettings> settings() {
        return GameStorage::getInstance().playerStorage()->current()->settings();
    }
    void answerLast() {
        // Answers the newest request, so at least one must have been sent: count() - 1 would wrap
        // around at zero. The data is empty, so a setting stored afterwards comes from the command
        // and not from the answer.
        fake->answer(fake->count() - 1, 200, R"({"data": {}})");
        rt.runPosted();
    }

    Zelvo app;
    std::shared_ptr<test::FakeTransport> fake = std::make_shared<test::FakeTransport>();
    // Declared after fake because it is built from it, and therefore destroyed before it.
    test::InstalledTransport installed{fake};

private:
    std::string previousBase_;
    std::size_t mark_ = 0;
};

TEST_F(CornerPanelsTest, BothOffButtonsShowUntilThePlayerRecordSetsTheSwitches) {
    // Before the first record: the panel waits for it.
    GameStorage::getInstance().playerStorage()->forgetCurrent();
    buildAndSettle();
    const auto view = panel()->view();
    EXPECT_EQ(view->getChildIndex(panel()->buttonMusicOn().get()), 0) << "music first, then sound";
    for (const auto& [button, x] : std::vector<std::pair<platform::display::DisplayObject*, double>>{
             {panel()->buttonMusicOn().get(), 20}, {panel()->buttonMusicOff().get(), 20},
             {panel()->buttonSoundOn().get(), 60}, {panel()->buttonSoundOff().get(), 60}}) {
        EXPECT_EQ(button->parent(), view.get());
        EXPECT_EQ(button->x(), x);
        EXPECT_EQ(button->y(), 10);
    }
    EXPECT_EQ(shown(), "sound off, music off");

    // The screen is already built here, so this first record has to reach a waiting panel. The two
    // values differ so that swapped switches would be noticed.
    player(100, 0, 25, Json{{"is_sound", false}, {"is_music", true}});
    EXPECT_EQ(shown(), "sound off, music on");
    EXPECT_FALSE(panel()->model()->sound());
    EXPECT_TRUE(panel()->model()->music());
    EXPECT_TRUE(paths().empty()) << "showing sends nothing";

    // A later record does not reach the panel again: the full login's answer sets it.
    player(100, 0, 25, Json{{"is_sound", true}, {"is_music", true}});
    EXPECT_EQ(shown(), "sound off, music on");
    // Sets the switches directly, sound first and then music, with no new player record.
    panel()->model()->showSwitches(true, false);
    EXPECT_EQ(shown(), "sound on, music off");
}

TEST_F(CornerPanelsTest, APanelMadeAfterThePlayerTakesItsSettingsAtOnce) {
    // The reverse order of the test above: the record exists before the panel, which must read it
    // while being built and not wait for an event.
    player(100, 0, 25, Json{{"is_sound", true}, {"is_music", false}});
    buildAndSettle();
    EXPECT_EQ(shown(), "sound on, music off");
}

TEST_F(CornerPanelsTest, EachTapFlipsItsSwitchTheServiceAndSendsItsCommand) {
    // One row per button. The tapped name is the state showing before the tap, so tapping "sound
    // on" turns sound off, sends "sounds/off" and leaves music as it was.
    struct Case {
        const char* tapped;
        bool soundBefore, musicBefore;
        const char* shownAfter;
        bool canPlaySounds, canPlayMusic;
        const char* path;
        bool storedSound, storedMusic;
    } cases[] = {
        {"sound on", true, true, "sound off, music on", false, true, "sounds/off", false, true},
        {"sound off", false, true, "sound on, music on", true, true, "sounds/on", true, true},
        {"music on", true, true, "sound on, music off", true, false, "musics/off", true, false},
        {"music off", true, false, "sound on, music on", true, true, "musics/on", true, true},
    };
    player(100, 0, 25, Json{{"is_sound", true}, {"is_music", true}});
    buildAndSettle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        // The stored settings, the panel and the sound service each hold their own state, so all
        // three are set to the row's start. Otherwise the previous row's result would carry over.
        settings()->is_sound(c.soundBefore);
        settings()->is_music(c.musicBefore);
        panel()->model()->showSwitches(c.soundBefore, c.musicBefore);
        app.embdedSound()->canPlaySounds(c.soundBefore);
        app.embdedSound()->canPlayMusic(c.musicBefore);
        const std::size_t before = fake->count();
        const std::string which = c.tapped;
        std::shared_ptr<BaseButton> button;
        if (which == "sound on") button = panel()->buttonSoundOn();
        else if (which == "sound off") button = panel()->buttonSoundOff();
        else if (which == "music on") button = panel()->buttonMusicOn();
        else button = panel()->buttonMusicOff();
        // The event goes straight to the button and not through a touch, so nothing else would
        // show that the player could see this button.
        ASSERT_TRUE(button->visible());
        button->dispatchEventWith(BaseButton::TRIGGERED);

        // The panel and the sound service change at the tap itself, before the server has
        // answered. The stored setting is checked only after the answer.
        EXPECT_EQ(shown(), c.shownAfter);
        EXPECT_EQ(app.embdedSound()->canPlaySounds(), c.canPlaySounds);
        EXPECT_EQ(app.embdedSound()->canPlayMusic(), c.canPlayMusic);
        // Exactly one command per tap. Each row answers its command, which frees the route for the
        // next row's.
        ASSERT_EQ(fake->count(), before + 1);
        EXPECT_EQ(paths().back(), c.path);
        // The answer writes the stored setting.
        answerLast();
        EXPECT_EQ(settings()->is_sound(), c.storedSound);
        EXPECT_EQ(settings()->is_music(), c.storedMusic);
    }
}

TEST_F(CornerPanelsTest, TwoQuickTapsSendTheirCommandsInOrderAndTheLastDecides) {
    player(100, 0, 25, Json{{"is_sound", true}, {"is_music", true}});
    buildAndSettle();
    panel()->buttonSoundOn()->dispatchEventWith(BaseButton::TRIGGERED);
    // The first tap has already brought up the off button, though its command is still unanswered.
    panel()->buttonSoundOff()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_EQ(shown(), "sound on, music on");
    EXPECT_TRUE(app.embdedSound()->canPlaySounds());
    // One command at a time: the second waits for the first answer.
    ASSERT_EQ(paths(), std::vector<std::string>{"sounds/off"});
    answerLast();
    ASSERT_EQ(paths(), (std::vector<std::string>{"sounds/off", "sounds/on"}));
    answerLast();
    // The first answer stores sound as off and the second as on. Sent the other way round, the
    // stored setting would end up contradicting the panel.
    EXPECT_TRUE(settings()->is_sound());
}

TEST_F(CornerPanelsTest, AFullScreenChangeReachesTheApplicationNegated) {
    // Notes each reported value and then passes it on, so the application still behaves as usual.
    struct Recording : Zelvo {
        void onFullScreen(bool full) override {
            calls.push_back(full);
            Zelvo::onFullScreen(full);
        }
        std::vector<bool> calls;
    };
    Recording recording;  // the application object registered last
    buildAndSettle();
    director.stage().dispatchEventWith(platform::display::FULL_SCREEN_CHANGE, false, true);
    director.stage().dispatchEventWith(platform::display::FULL_SCREEN_CHANGE, false, false);
    director.stage().dispatchEventWith(platform::display::FULL_SCREEN_CHANGE);  // no state: ignored
    // The states sent were true and then false, and they arrive as false and then true. The event
    // without a state adds no entry.
    EXPECT_EQ(recording.calls, (std::vector<bool>{false, true}));
    // A disposed panel hears nothing.
    screen->topRightPanel()->dispose();
    director.stage().dispatchEventWith(platform::display::FULL_SCREEN_CHANGE, false, true);
    // Still the two earlier entries, so the event sent after dispose() was not reported.
    EXPECT_EQ(recording.calls.size(), 2u);
}

}  // namespace
}  // namespace zelvo
