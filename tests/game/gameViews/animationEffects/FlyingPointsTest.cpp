// The flying points on the virtual clock: the scatter points of a spin, the partner's chain points,
// the stars of their trail, and the two effect layers they fly in.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"
#include "gameViews/animationEffects/ChainZelvoFly/CreateNewChainZelvoEffect.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectModel.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectView.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/StartAndEnd.h"
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectModel.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectView.h"
#include "gameViews/animationEffects/ZelvoStar/CreateNewStarEffect.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectController.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectModel.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectView.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "platform/display/Transitions.h"
#include "platform/media/RecordingAudio.h"
#include "storage/player/ResourcesVO.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/connections/SocketBriges/ChainZelvoPoints.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {
namespace {

namespace pd = platform::display;
using Action = platform::media::RecordingAudio::Action;
using ChainFlight = ChainZelvoFly::ZelvoFlyEffectController;

// One display frame at 48 per second, in whole ms. Tweens step on display frames, and a tween
// made between two frames moves by the whole of the next one, so a flight lands within one frame
// of its time.
constexpr double FRAME_MS = 21;

class FlyingPointsTest : public SlotFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }

    platform::media::RecordingAudio audio{rt};
    std::vector<std::int64_t> stoppedAt;

    void SetUp() override {
        SlotFixture::SetUp();
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        build();
        screen->barrel()->updateVadar();
        model()->addEventListener(GameModel::BARREL_STOPPED, [this] { stoppedAt.push_back(rt.nowMs()); });
    }
    void TearDown() override {
        ZelvoStarEffectModel::random(nullptr);
        SlotFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    // The times at which a sound started.
    std::vector<std::int64_t> played(const std::string& name) const {
        std::vector<std::int64_t> at;
        for (const auto& r : audio.recordsOf(EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name))))
            if (r.action == Action::Play) at.push_back(r.atMs);
        return at;
    }
    std::vector<std::int64_t> starts() const { return played(EmbdedSounds::POINT_WIN); }
    std::vector<std::int64_t> landings() const { return played(EmbdedSounds::ZELVO_POINTS_COLLECT); }

    MainEffectController& layers() const { return *screen->mainEffect(); }
    ZelvoInfoController& counter() const { return *screen->userProfile()->zelvo(); }
    int stored() const { return current()->resources()->zelvo(); }
    // The effects of a kind on a layer ("low" or "normal"), bottom to top.
    template <class Effect>
    std::vector<std::shared_ptr<Effect>> effects(const std::string& position = MainEffectController::NORMAL) const {
        std::vector<std::shared_ptr<Effect>> found;
        for (const auto& effect : layers().effects(position))
            if (auto e = std::dynamic_pointer_cast<Effect>(effect)) found.push_back(e);
        return found;
    }
    // A stage point in the coordinates of the effect layers.
    pd::Point inLayers(pd::Point stage) const { return {stage.x - screen->view()->x(), stage.y - screen->view()->y()}; }

    // Spins and runs the clock until every drum stands.
    void spinUntilStand(const Answer& answer, int direction) {
        screen->startRotation(direction);
        answerSpin(lastSpin(), answer);
        for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; ++t) ms(1);
        ASSERT_NE(model()->gameState(), "barrel_move");
    }
    static Answer oneRed() {
        Answer a;
        a.lines({1, 2, 3, 4, 5}, {6, 5, 4, 3, 2}, {7, 8, 9, 7, 8});
        return a;
    }
    static Answer fourInTheStorm() {
        Answer a;
        a.lines({0, 2, 3, 1, 4}, {5, 1, 6, 7, 0}, {8, 9, 2, 3, 4});
        a.storm = true;
        return a;
    }

};


TEST_F(FlyingPointsTest, ScatterPointsLeaveHalfASecondApartAndTheLastLandingEndsThePointsEffect) {
    struct Case {
        const char* name;
        Answer answer;
        int direction;
        int flights;
    };
    const Case cases[] = {{"one red scatter", oneRed(), 1, 1}, {"four in the storm", fourInTheStorm(), -1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clearRecords();
        stoppedAt.clear();
        spinUntilStand(c.answer, c.direction);
        const std::int64_t t0 = rt.nowMs();
        ms(500 * (c.flights - 1) + 1250 + 100);
        ASSERT_EQ(starts().size(), static_cast<std::size_t>(c.flights));
        ASSERT_EQ(landings().size(), static_cast<std::size_t>(c.flights));
        for (int i = 0; i < c.flights; ++i) {
            EXPECT_EQ(starts()[i] - t0, 500 * i) << "flight " << i;
            // Each lands 1.25 s after it left, on the display frame that ends its tweens.
            EXPECT_NEAR(static_cast<double>(landings()[i] - starts()[i]), 1250, FRAME_MS) << "flight " << i;
        }
        // The spin ends with the last landing, not with an earlier one.
        ASSERT_EQ(stoppedAt.size(), 1u);
        EXPECT_EQ(stoppedAt[0], landings().back());
        EXPECT_NEAR(static_cast<double>(stoppedAt[0] - t0), 500 * (c.flights - 1) + 1250, FRAME_MS);
        EXPECT_EQ(model()->mWinZelvo(), c.flights);
        EXPECT_EQ(shownZelvo(), c.flights);
        EXPECT_EQ(CreateNewZelvoEffect::flying(), 0);
        EXPECT_TRUE(CreateNewZelvoEffect::lastZelvo());
        EXPECT_TRUE(effects<ZelvoFlyEffectController>().empty());
    }
}

TEST_F(FlyingPointsTest, EachLandingShowsOneMorePointUpToTheStoredTotalAndCountsInTheFooter) {
    struct Case {
        const char* name;
        int shownBefore;
        int total;  // the stored points after the spin's answer
        std::vector<int> shownAfterEach;
    };
    const Case cases[] = {
        {"room for all", 10, 14, {11, 12, 13, 14}},
        {"room for two", 10, 12, {11, 12, 12, 12}},
        {"already at the total", 12, 12, {12, 12, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clearRecords();
        Answer answer = fourInTheStorm();
        answer.totalZelvo = c.total;
        screen->startRotation(-1);
        counter().zelvoValue(c.shownBefore);
        answerSpin(lastSpin(), answer);
        for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; ++t) ms(1);
        ASSERT_EQ(counter().zelvoValue(), c.shownBefore) << "the answer leaves the counter to the points";
        std::vector<int> shown, footer;
        for (int t = 0; t < 3000 && shown.size() < 4; ++t) {
            ms(1);
            if (landings().size() > shown.size()) {
                shown.push_back(counter().zelvoValue());
                footer.push_back(shownZelvo());
            }
        }
        EXPECT_EQ(shown, c.shownAfterEach);
        EXPECT_EQ(footer, (std::vector<int>{1, 2, 3, 4}));
        ASSERT_TRUE(runUntilStop());
        ms(1500);  // the counter's count to the stored points after the spin
    }
}

TEST_F(FlyingPointsTest, TheScatterPictureIsTheDrumMovieCentredAndShrinksThenVanishesInAQuarterSecond) {
    spinUntilStand(oneRed(), 1);
    const auto flying = effects<ZelvoFlyEffectController>();
    ASSERT_EQ(flying.size(), 1u);
    const auto view = flying[0]->flyView();
    ASSERT_NE(view->movie(), nullptr);
    EXPECT_EQ(view->type(), "red");
    EXPECT_EQ(view->movie()->x(), -60);
    EXPECT_EQ(view->movie()->y(), -60);
    EXPECT_TRUE(view->movie()->isPlaying());
    const auto drum = BarrelArt::movie("zelvo_red");
    ASSERT_NE(drum, nullptr);
    const auto& frame = view->movie()->getFrameTexture(0);
    EXPECT_EQ(&frame->root(), &drum->getFrameTexture(0)->root());
    EXPECT_EQ(frame->region(), drum->getFrameTexture(0)->region());

    // Half a pixel less each frame of the flight.
    frames(1);
    ASSERT_TRUE(view->visible());
    double width = view->width(), height = view->height();
    for (int f = 0; f < 10; ++f) {
        frames(1);
        EXPECT_NEAR(view->width(), width - 0.5, 1e-9);
        EXPECT_NEAR(view->height(), height - 0.5, 1e-9);
        width = view->width();
        height = view->height();
    }
    // Then, after the second of flight, a short swell and down to nothing in whole pixels.
    for (int f = 0; f < 60 && flying[0]->model()->x() != flying[0]->model()->path().ex; ++f) frames(1);
    ASSERT_EQ(flying[0]->model()->x(), flying[0]->model()->path().ex);
    const double atArrival = view->width();
    double widest = atArrival;
    int shrinkFrames = 0;
    while (flying[0]->flyView() && shrinkFrames < 30) {
        frames(1);
        ++shrinkFrames;
        if (!flying[0]->flyView()) break;
        widest = std::max(widest, view->width());
        EXPECT_NEAR(view->width(), std::round(view->width()), 1e-9);
    }
    EXPECT_GT(widest, atArrival);
    EXPECT_LE(shrinkFrames, 13);
    EXPECT_GE(shrinkFrames, 12);
    EXPECT_EQ(landings().size(), 1u);
    EXPECT_EQ(view->parent(), nullptr) << "taken off the layer";
}

TEST_F(FlyingPointsTest, TheCurveBowsToTheLeftOfTheFlightAndTheEasedProgressIsItsParameter) {
    struct Case {
        StartAndEnd path;
        double cx, cy;
    };
    const Case cases[] = {
        {{0, 0, 100, 0}, 50, -50},     // to the right: upwards
        {{100, 0, 0, 0}, 50, 50},      // to the left: downwards
        {{0, 0, 0, 100}, 50, 50},      // down the screen: to the right
        {{400, 500, 200, 100}, 100, 400},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.path.controlX(), c.cx);
        EXPECT_DOUBLE_EQ(c.path.controlY(), c.cy);
    }

    // The path of a spin's point: from the face's middle to the points line, in layer coordinates.
    spinUntilStand(oneRed(), 1);
    const auto flying = effects<ZelvoFlyEffectController>();
    ASSERT_EQ(flying.size(), 1u);
    const auto& face = screen->barrel()->barrelVadar()->lines()[0]->view()->faces()[2];
    ASSERT_EQ(face->imgType(), 1);
    const pd::Point p = face->localToGlobal({0, 60});
    const pd::Point q = screen->userProfile()->view()->zelvoInfo()->localToGlobal({10, 15});
    const StartAndEnd path = flying[0]->model()->path();
    EXPECT_NEAR(path.sx, inLayers(p).x, 1e-9);
    EXPECT_NEAR(path.sy, inLayers(p).y, 1e-9);
    EXPECT_NEAR(path.ex, inLayers(q).x, 1e-9);
    EXPECT_NEAR(path.ey, inLayers(q).y, 1e-9);
    // Each frame the picture stands where the cubic ease-out of the elapsed time puts the curve
    // (within half a pixel: display frames come whole ms apart, 20 or 21, not 1/48 s).
    // (The flight took its first step on the frame on which the drums stood.)
    const std::int64_t frame0 = rt.frameCount() - 1;
    for (int f = 0; f < 40; ++f) {
        frames(1);
        const double elapsed = static_cast<double>(rt.frameCount() - frame0) / 48;
        const double t = pd::Transitions::easeOutCubic(std::min(1.0, elapsed));
        const auto at = [&](double s, double k, double e) { return (1 - t) * (1 - t) * s + 2 * (1 - t) * t * k + t * t * e; };
        const auto& view = *flying[0]->flyView();
        EXPECT_NEAR(view.x(), at(path.sx, path.controlX(), path.ex), 0.5) << "frame " << f;
        EXPECT_NEAR(view.y(), at(path.sy, path.controlY(), path.ey), 0.5) << "frame " << f;
    }
}

TEST_F(FlyingPointsTest, ChainPointsFlyOneAndAHalfSecondsApartOntoTheIconAndRaiseTheStoredPoints) {
    player(1000, 25, 0, 40);
    counter().updateZelvo();
    std::vector<int> changes;
    const auto resources = current()->resources();
    const auto listener =
        resources->addEventListener(ResourcesVO::RESOURCE_UPDATE_ZELVO, [&] { changes.push_back(stored()); });
    const std::int64_t t0 = rt.nowMs();
    ChainZelvoPoints().parseResponse(Json{{"zelvo", 3}, {"totalWinningZelvo", 3}});
    const auto first = effects<ChainFlight>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->isChain());
    EXPECT_EQ(ChainZelvoFly::CreateNewChainZelvoEffect::waiting(), 2);
    // It leaves 60 right and 20 below the chain row and lands on the counter's icon.
    const pd::Point row = ChainController::chain()->localToGlobal({60, 20});
    const pd::Point icon = screen->userProfile()->view()->zelvoInfo()->mIcon()->localToGlobal({0, 0});
    const StartAndEnd path = first[0]->model()->path();
    EXPECT_NEAR(path.sx, inLayers(row).x, 1e-9);
    EXPECT_NEAR(path.sy, inLayers(row).y, 1e-9);
    EXPECT_NEAR(path.ex, inLayers(icon).x, 1e-9);
    EXPECT_NEAR(path.ey, inLayers(icon).y, 1e-9);
    EXPECT_EQ(first[0]->flyView()->image()->x(), 0);

    std::vector<int> shown;
    for (int t = 0; t < 5000 && shown.size() < 3; ++t) {
        ms(1);
        if (landings().size() > shown.size()) shown.push_back(counter().zelvoValue());
    }
    ASSERT_EQ(starts().size(), 3u);
    ASSERT_EQ(landings().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(starts()[i] - t0, 1500 * i);
        EXPECT_NEAR(static_cast<double>(landings()[i] - starts()[i]), 1500, FRAME_MS);
    }
    EXPECT_EQ(shown, (std::vector<int>{41, 42, 43}));
    EXPECT_EQ(changes, (std::vector<int>{41, 42, 43}));
    resources->removeEventListener(listener);
    // Outside any spin: neither the footer's points win nor the end-of-spin gate hears of them.
    EXPECT_EQ(model()->mWinZelvo(), 0);
    EXPECT_EQ(shownZelvo(), 0);
    EXPECT_FALSE(model()->mZelvoEffectEnded());
    EXPECT_TRUE(stoppedAt.empty());
    EXPECT_TRUE(effects<ChainFlight>().empty());
}

TEST_F(FlyingPointsTest, ChainEventsOfNoPointsStartNothingAndPointsBeyondAHundredJoinAtOnce) {
    player(1000, 25, 0, 5);
    for (const Json& payload : {Json{{"zelvo", 0}}, Json{{"zelvo", -4}}, Json{{"zelvo", "many"}}, Json::object()}) {
        ChainZelvoPoints().parseResponse(payload);
        EXPECT_EQ(layers().effectCount(), 0u) << payload.dump();
    }
    ms(2000);
    EXPECT_TRUE(starts().empty());
    EXPECT_EQ(stored(), 5);

    ChainZelvoPoints().parseResponse(Json{{"zelvo", 250}});
    EXPECT_EQ(stored(), 155) << "150 at once";
    EXPECT_EQ(counter().zelvoValue(), 155);
    EXPECT_EQ(effects<ChainFlight>().size(), 1u);
    EXPECT_EQ(ChainZelvoFly::CreateNewChainZelvoEffect::waiting(), 99);
}

TEST_F(FlyingPointsTest, AChainPointLandingAmongTheScatterPointsShowsTheWholeTotalWhichTheyLeave) {
    Answer answer = fourInTheStorm();
    answer.totalZelvo = 20;
    screen->startRotation(-1);
    counter().zelvoValue(16);
    answerSpin(lastSpin(), answer);
    for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; ++t) ms(1);
    // The scatter points land at 1.25, 1.75, 2.25 and 2.75 s; the chain point, leaving with the
    // first, lands at 1.5 s.
    ChainZelvoPoints().parseResponse(Json{{"zelvo", 1}});
    std::vector<int> shown;
    for (int t = 0; t < 4000 && shown.size() < 5; ++t) {
        ms(1);
        if (landings().size() > shown.size()) shown.push_back(counter().zelvoValue());
    }
    EXPECT_EQ(shown, (std::vector<int>{17, 21, 21, 21, 21}));
    EXPECT_EQ(stored(), 21);
    ASSERT_TRUE(runUntilStop());
    EXPECT_EQ(model()->mWinZelvo(), 4) << "the chain point is not the spin's";
}

TEST_F(FlyingPointsTest, StarsComeInPairsEachTimeTheMovedDistancePasses25AndLieUnderTheFlights) {
    int draws = 0;
    ZelvoStarEffectModel::random([&] {
        ++draws;
        return 0.5;
    });
    spinUntilStand(oneRed(), 1);
    const auto flight = effects<ZelvoFlyEffectController>().at(0);
    const auto& view = *flight->flyView();
    // The flight took its first step on the frame on which the drums stood.
    double moved = flight->model()->mForGenerateStars();
    int expectedStars = draws / 3;
    for (int f = 0; f < 47; ++f) {
        const double x = view.x(), y = view.y();
        frames(1);
        moved += std::abs(view.x() - x) + std::abs(view.y() - y);
        if (moved > 25) {
            expectedStars += 2;
            moved = 0;
            // Born on the low layer, under the flight.
            EXPECT_GE(effects<ZelvoStarEffectController>(MainEffectController::LOW).size(), 2u);
            EXPECT_TRUE(effects<ZelvoStarEffectController>(MainEffectController::NORMAL).empty());
        }
        ASSERT_EQ(draws, expectedStars * 3) << "frame " << f;
    }
    EXPECT_GT(expectedStars, 4);
    // The low layer lies under the normal one, both above the panels and under the popups.
    const auto& root = *screen->view();
    const int low = root.getChildIndex(layers().low().get());
    const int normal = root.getChildIndex(layers().normal().get());
    EXPECT_LT(low, normal);
    EXPECT_LT(root.getChildIndex(screen->footer().get()), low);
    EXPECT_LT(normal, root.getChildIndex(screen->popupWindows()->view().get()));
}

TEST_F(FlyingPointsTest, AStarShrinksTwoPixelsAFrameAndIsGoneOnceNarrowerThanFive) {
    struct Case {
        double size;
        int frames;  // the frame at which it is gone
    };
    const Case cases[] = {{0, 1}, {6.9, 1}, {7, 2}, {27, 12}, {53.9, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<double> draws = {0.2, 0.4, c.size / 54};
        std::size_t next = 0;
        ZelvoStarEffectModel::random([&] { return draws[next++ % draws.size()]; });
        frames(1);
        CreateNewStarEffect("red", pd::Point{300, 200});
        const auto stars = effects<ZelvoStarEffectController>(MainEffectController::LOW);
        ASSERT_EQ(stars.size(), 1u);
        const auto& star = *stars[0]->starView();
        EXPECT_DOUBLE_EQ(star.x(), 300 - 0.2 * 50);
        EXPECT_DOUBLE_EQ(star.y(), 200 + 0.4 * 50);
        ASSERT_NE(star.image(), nullptr);
        EXPECT_NEAR(star.width(), c.size, 1e-9);
        int lived = 0;
        while (!effects<ZelvoStarEffectController>(MainEffectController::LOW).empty() && lived < 40) {
            frames(1);
            ++lived;
        }
        EXPECT_EQ(lived, c.frames);
    }
}

TEST_F(FlyingPointsTest, EffectsTakeNoTouchesAndAreNamedInTheRunsSequence) {
    ZelvoStarEffectModel::random([] { return 0.9; });  // a star that outlives the frame drawn
    // A flight standing still on the red spin button: a tap there reaches the button.
    const auto& button = screen->footer()->buttonsSpin()->rightButton();
    const pd::Point centre = button->localToGlobal({button->width() / 2, button->height() / 2});
    auto flight = std::make_shared<ZelvoFlyEffectController>();
    EffectParams params;
    params.startAndEnd = StartAndEnd{inLayers(centre).x, inLayers(centre).y, inLayers(centre).x, inLayers(centre).y};
    params.imgType = "blue";
    flight->initClass(params);
    EXPECT_FALSE(flight->flyView()->visible()) << "invisible until the first step";
    layers().addEffect(flight);
    CreateNewStarEffect("blue", inLayers(centre));
    frames(1);
    ASSERT_TRUE(flight->flyView()->visible());
    const pd::DisplayObject* hit = director.stage().hitTest(centre, true);
    ASSERT_NE(hit, nullptr);
    bool onButton = false;
    for (const pd::DisplayObject* o = hit; o; o = o->parent()) onButton = onButton || o == button.get();
    EXPECT_TRUE(onButton);

    // Names run on: "class" and the next number of the run.
    const std::string name = flight->name();
    ASSERT_EQ(name.rfind("class", 0), 0u);
    const long number = std::stol(name.substr(5));
    EXPECT_NE(std::dynamic_pointer_cast<ZelvoStarEffectController>(layers().effect("class" + std::to_string(number + 1))),
              nullptr);
    EXPECT_EQ(layers().effect(name), flight);
}

TEST_F(FlyingPointsTest, ARebuiltScreenLeavesNoFlightStarOrTimerOfTheOldLayersRunning) {
    ZelvoStarEffectModel::random([] { return 0.9; });  // stars that live 24 frames
    spinUntilStand(fourInTheStorm(), -1);
    ChainZelvoPoints().parseResponse(Json{{"zelvo", 3}});
    frames(20);  // flights under way, stars on the low layer, flights and points waiting
    const auto oldLow = layers().low();
    const auto oldNormal = layers().normal();
    ASSERT_FALSE(oldLow->children().empty());
    ASSERT_EQ(CreateNewZelvoEffect::flying(), 1);
    const std::size_t startsBefore = starts().size();

    screen->reinit();
    EXPECT_TRUE(oldLow->children().empty());
    EXPECT_TRUE(oldNormal->children().empty());
    EXPECT_EQ(oldNormal->parent(), nullptr);
    EXPECT_EQ(CreateNewZelvoEffect::flying(), 0);
    EXPECT_TRUE(CreateNewZelvoEffect::lastZelvo());
    EXPECT_EQ(ChainZelvoFly::CreateNewChainZelvoEffect::waiting(), 0);
    ms(6000);
    EXPECT_EQ(starts().size(), startsBefore) << "no waiting point left";
    EXPECT_TRUE(landings().empty());
    EXPECT_EQ(layers().effectCount(), 0u);
}

}  // namespace
}  // namespace zelvo::test
