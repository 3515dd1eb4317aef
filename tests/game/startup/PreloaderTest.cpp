// The preloader: its bar never moves back, and its first second counts to 10.

#include <gtest/gtest.h>

#include <memory>

#include "Preloader.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "utils/baseComponents/KeyboardController.h"

namespace zelvo::test {
namespace {

// Runs a preloader on a virtual clock and a real stage, so the tests choose the moment at which
// they read its bar, text and frame. The subclass opens the protected construction step to the
// fixture and replaces the start of the sounds with a note of the time. Each test begins with the
// preloader already on the stage and constructed.
class CountingPreloader : public Preloader {
public:
    using Preloader::Preloader;
    void begin() { construct(); }
    int soundsStartedAt = -1;

protected:
    void startLoadSounds() override { soundsStartedAt = static_cast<int>(platform::core::Runtime::get().nowMs()); }
};

class PreloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        director.stage().addChild(preloader);
        preloader->begin();
    }
    // The flag is static and outlives the fixture, so it is cleared here for the next test.
    void TearDown() override { KeyboardController::sWriteChat = false; }

    // Members are built in this order and destroyed in reverse: the director needs the runtime,
    // and the preloader needs the director.
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<CountingPreloader> preloader = std::make_shared<CountingPreloader>(director);
};

TEST_F(PreloaderTest, TheFirstSecondCountsTheBarTo10ThenTheSoundsStart) {
    EXPECT_TRUE(KeyboardController::sWriteChat) << "no spins while the preloader shows";
    EXPECT_EQ(rt.frameRate(), 24);
    rt.advance(0);
    EXPECT_EQ(preloader->infoText(), "0 loaded");
    EXPECT_EQ(preloader->mBackMovie()->currentFrame(), 1);
    rt.advance(500);
    EXPECT_EQ(preloader->totalLoadedPercent(), 5u);
    // The frame is twice the percent, so 5 gives 10; at 0 percent the movie stands on frame 1.
    EXPECT_EQ(preloader->mBackMovie()->currentFrame(), 10);
    EXPECT_EQ(preloader->soundsStartedAt, -1);
    rt.advance(500);
    EXPECT_EQ(preloader->totalLoadedPercent(), 10u);
    EXPECT_EQ(preloader->infoText(), "10 loaded");
    EXPECT_EQ(preloader->soundsStartedAt, 1000);
}

TEST_F(PreloaderTest, APercentBelowTheHighestChangesNothingNotEvenTheText) {
    preloader->updateBar(40, "forty");
    preloader->updateBar(39, "thirty-nine");
    EXPECT_EQ(preloader->totalLoadedPercent(), 40u);
    EXPECT_EQ(preloader->infoText(), "forty");
    EXPECT_EQ(preloader->mBackMovie()->currentFrame(), 80);
    // Only a lower percent is refused; an equal one passes, and without a text the number supplies
    // it.
    preloader->updateBar(40);
    EXPECT_EQ(preloader->infoText(), "40 loaded") << "the same percent changes the text";
    preloader->updateBar(100, "done");
    EXPECT_EQ(preloader->mBackMovie()->currentFrame(), 200);
}

TEST_F(PreloaderTest, TheBackgroundCoversTheStageAndTheAnimationStaysCentredOnAResize) {
    auto covered = [&] {
        // Measured in the stage's coordinates, to compare with the stage's size.
        const auto bounds = preloader->mBack()->getBounds(&director.stage());
        return bounds.width >= director.stage().stageWidth() && bounds.height >= director.stage().stageHeight();
    };
    EXPECT_TRUE(covered());
    director.stage().resize(1500, 1000);
    EXPECT_TRUE(covered());
    // Half of the new size: 1500 / 2 = 750 and 1000 / 2 = 500.
    EXPECT_EQ(preloader->mBackMovie()->x(), 750);
    EXPECT_EQ(preloader->mBackMovie()->y(), 500);
}

}  // namespace
}  // namespace zelvo::test
