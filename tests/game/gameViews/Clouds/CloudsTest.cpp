/*
 * Runs the free-spins cloud and the storm cloud through creation, fade and removal on a virtual
 * clock, so the alpha after each 50 ms tick can be checked exactly. The fixture hosts both
 * controllers on one sprite layer and counts their removal callbacks in one counter. Tests call
 * the controller, advance the clock and then read the layer's child count, the view's alpha and
 * that counter. The later tests cover skins, rebuilding on a tournament event and destroying a
 * controller in mid-fade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "gameViews/Clouds/BaseCloudController.h"
#include "gameViews/Clouds/FreeSpinsCloudModel.h"
#include "gameViews/Clouds/FreeSpinsCloudView.h"
#include "gameViews/Clouds/ZelvoStormCloudModel.h"
#include "gameViews/Clouds/ZelvoStormCloudView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;

// The alphas after each tick of one fade, in doubles: 0.1 added or taken per tick, held in [0, 1].
std::vector<double> fadeTable(double start, double step, int ticks) {
    std::vector<double> out;
    double a = start;
    for (int i = 0; i < ticks; ++i) {
        // Repeated addition matters, because its rounding must match the fade's own. Eight
        // additions of 0.1 give 0.7999999999999999, while 8 * 0.1 gives 0.8, so a table built by
        // multiplying would fail the exact comparisons.
        a = std::min(1.0, std::max(0.0, a + step));
        out.push_back(a);
    }
    return out;
}

// A cloud controller making the named view and model.
template <class View, class Model>
class Cloud : public BaseCloudController {
protected:
    std::shared_ptr<BaseCloudView> makeView() const override { return std::make_shared<View>(); }
    std::shared_ptr<BaseCloudModel> makeModel() const override { return std::make_shared<Model>(); }
};
using FreeSpinsCloud = Cloud<FreeSpinsCloudView, FreeSpinsCloudModel>;
using StormCloud = Cloud<ZelvoStormCloudView, ZelvoStormCloudModel>;

class CloudsTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the controllers below run their fades on this
    // clock and must go before it.
    Runtime rt{ClockKind::Virtual};
    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    FreeSpinsCloud freeSpins;
    StormCloud storm;
    // Shared by both controllers, so a test that reads it should remove only one cloud or count
    // both.
    int removals = 0;

    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override {
        // The casts give both pointers one type, which the braced list needs. The callbacks
        // capture the fixture, which outlives its member controllers.
        for (BaseCloudController* c : {static_cast<BaseCloudController*>(&freeSpins),
                                       static_cast<BaseCloudController*>(&storm)}) {
            c->host({[this](const auto& v) { layer->addChild(v); }, [this] { ++removals; }});
        }
    }
    // Needs a cloud that exists, as the view is used without a null check. That is why the tests
    // assert exists() before reading alpha in a fade-out.
    double alpha(const BaseCloudController& c) const { return c.view()->alpha(); }
};

TEST_F(CloudsTest, FadeInReachesFullOnTheEleventhTickAndFadeOutRemovesOnTheTenth) {
    freeSpins.createCloud();
    ASSERT_TRUE(freeSpins.exists());
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(alpha(freeSpins), 0);
    const auto in = fadeTable(0, 0.1, 11);
    for (int i = 0; i < 10; ++i) {
        rt.advance(50);
        EXPECT_EQ(alpha(freeSpins), in[static_cast<size_t>(i)]) << "tick " << i + 1;
    }
    EXPECT_LT(alpha(freeSpins), 1.0);  // ten steps of 0.1 in doubles stop just short of 1
    rt.advance(50);
    EXPECT_EQ(alpha(freeSpins), 1.0);  // opaque on the 11th tick, 550 ms after creation

    freeSpins.createCloud();  // shown: no second cloud
    EXPECT_EQ(layer->numChildren(), 1);

    freeSpins.removeCloud();
    const auto out = fadeTable(1, -0.1, 10);
    for (int i = 0; i < 9; ++i) {
        rt.advance(50);
        ASSERT_TRUE(freeSpins.exists()) << "tick " << i + 1;
        EXPECT_EQ(alpha(freeSpins), out[static_cast<size_t>(i)]);
    }
    // Removal comes at the first alpha below 0.1, not at 0. Nine steps down from 1 leave
    // 0.10000000000000014, so the cloud survives that tick, and the tenth step takes it under.
    EXPECT_GE(out[8], 0.1);
    EXPECT_LT(out[9], 0.1);
    rt.advance(50);  // the 10th tick: 500 ms after the call
    EXPECT_FALSE(freeSpins.exists());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(removals, 1);
    // With the cloud gone, neither more time nor another removal of either kind may report a
    // second time.
    rt.advance(1000);
    freeSpins.removeCloud();
    freeSpins.finalRemoveCloud();
    EXPECT_EQ(removals, 1);
}

TEST_F(CloudsTest, TwoRemovalsInOneStepEmptyTheCloudOnTheFifthTickOfTheSecondTimer) {
    storm.createCloud();
    rt.advance(600);
    ASSERT_EQ(alpha(storm), 1.0);
    // Each call adds its own timer, so alpha falls by 0.2 per 50 ms. Four rounds leave about 0.2.
    // In the fifth, the first timer stops just above 0.1 and the second goes below it, which
    // removes the cloud once.
    storm.removeCloud();
    storm.removeCloud();
    for (int i = 0; i < 4; ++i) {
        rt.advance(50);
        ASSERT_TRUE(storm.exists());
    }
    EXPECT_GE(alpha(storm), 0.1);
    rt.advance(50);
    EXPECT_FALSE(storm.exists());
    EXPECT_EQ(removals, 1);
    rt.advance(1000);  // the first timer stopped with the cloud
    EXPECT_EQ(removals, 1);
}

TEST_F(CloudsTest, ARemovalDuringTheFadeInFadesOutFromWhereItIsAndEndsRemoved) {
    freeSpins.createCloud();
    rt.advance(150);  // three ticks in: about 0.3
    freeSpins.removeCloud();
    rt.advance(100);
    EXPECT_TRUE(freeSpins.exists());
    // Falling from about 0.3, two ticks leave just over 0.1 and the third removes the cloud. If
    // the fade-in still added its 0.1 per tick, alpha would hover near 0.3 and this check would
    // fail.
    EXPECT_LT(alpha(freeSpins), 0.3);
    rt.advance(50);
    EXPECT_FALSE(freeSpins.exists());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(CloudsTest, ACreationDuringTheFadeOutFadesBackInAndStays) {
    freeSpins.createCloud();
    rt.advance(600);
    freeSpins.removeCloud();
    rt.advance(200);
    const double mid = alpha(freeSpins);
    freeSpins.createCloud();
    EXPECT_EQ(layer->numChildren(), 1);
    rt.advance(50);
    EXPECT_GT(alpha(freeSpins), mid);
    // Far longer than any fade, so a fade-out timer left running would show up as a missing or
    // dimmed cloud.
    rt.advance(2000);
    EXPECT_TRUE(freeSpins.exists());
    EXPECT_EQ(alpha(freeSpins), 1.0);
    freeSpins.removeCloud();
    rt.advance(500);
    EXPECT_FALSE(freeSpins.exists());
}

TEST_F(CloudsTest, HeadingsAndSkins) {
    struct Case {
        BaseCloudController* controller;
        const TextureEntry& head;
        double headX;
    };
    const auto texture = [](const TextureEntry& e) { return MainTextureUI::textureByName(e); };
    for (const Case& c : {Case{&freeSpins, MainTextureUI::GAME_FREE_SPINS_HEAD, 197},
                          Case{&storm, MainTextureUI::GAME_ZELVO_STORM_HEAD, 162}}) {
        // Neither cloud is removed in the loop, because the order check at the end needs both on
        // the layer.
        c.controller->createCloud();
        const auto& view = c.controller->view();
        EXPECT_FALSE(view->touchable());
        ASSERT_TRUE(view->background() && view->heading());
        EXPECT_EQ(view->background()->texture(), texture(MainTextureUI::FREE_SPEENS_CLOUD));
        EXPECT_EQ(view->background()->width(), 654);  // the width the screen's layout expects
        EXPECT_EQ(view->heading()->texture(), texture(c.head));
        EXPECT_EQ(view->heading()->x(), c.headX);
        EXPECT_EQ(view->heading()->y(), 43);
        EXPECT_EQ(view->getChildIndex(view->heading().get()), 1);
        // The tournament skin changes the background and moves the heading from y 43 to 5, leaving
        // x alone. Two children afterwards prove the old pictures were replaced and not covered.
        view->rebuild(true);
        EXPECT_EQ(view->background()->texture(), texture(MainTextureUI::TOURNAMENT_FREE_SPIN_CLUD_BG));
        EXPECT_EQ(view->heading()->y(), 5);
        EXPECT_EQ(view->heading()->x(), c.headX);
        EXPECT_EQ(view->numChildren(), 2);
    }
    EXPECT_FALSE(BaseCloudView::tournamentSkin(true, false));
    EXPECT_FALSE(BaseCloudView::tournamentSkin(false, true));
    EXPECT_TRUE(BaseCloudView::tournamentSkin(true, true));
    // A later cloud lies above an earlier one.
    EXPECT_EQ(layer->getChildIndex(storm.view().get()), 1);
}

TEST_F(CloudsTest, ATournamentEventRebuildsTheShownCloudInPlaceWithoutANewFade) {
    freeSpins.createCloud();
    rt.advance(600);
    // Holding the old picture keeps its address from being reused, so the inequality below can
    // only mean a new object.
    const auto before = freeSpins.view()->background();
    // No round runs, so the skin stays plain, but the pictures are built again.
    TournamentUtils::getInstance().dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED);
    EXPECT_NE(freeSpins.view()->background(), before);
    EXPECT_FALSE(freeSpins.view()->tournament());
    EXPECT_EQ(freeSpins.view()->heading()->y(), 43);
    EXPECT_EQ(alpha(freeSpins), 1.0);
    freeSpins.finalRemoveCloud();
    TournamentUtils::getInstance().dispatchEventWith(TournamentUtils::TOURNAMENT_ENDED);  // heard by nobody
}

TEST_F(CloudsTest, TheControllerGoingAwayMidFadeStopsEveryTimer) {
    // Owned by the test and not the fixture, so that it can be destroyed in mid-fade.
    auto c = std::make_unique<FreeSpinsCloud>();
    int gone = 0;
    c->host({[this](const auto& v) { layer->addChild(v); }, [&gone] { ++gone; }});
    c->createCloud();
    rt.advance(300);
    c->removeCloud();
    rt.advance(100);  // both fades under way
    const std::weak_ptr<BaseCloudModel> model = c->model();
    // The view is held strongly so its alpha can still be read after the controller is gone, while
    // the model is held weakly so the test does not keep it alive itself.
    const auto view = c->view();
    ASSERT_TRUE(view) << "still fading out";
    const double faded = view->alpha();
    c.reset();
    EXPECT_TRUE(model.expired()) << "no timer keeps the model";
    rt.advance(2000);
    EXPECT_EQ(view->alpha(), faded) << "the fade stopped where it was";
    EXPECT_EQ(gone, 0) << "the fade's end never reaches the host of a controller that is gone";
}

}  // namespace
}  // namespace zelvo
