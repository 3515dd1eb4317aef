/*
 * Launches chain points one at a time. The constructor hands a point with its flag to the spaced
 * queue, and the queue calls create, which measures the path, builds the flight, puts it on the
 * normal effect layer and plays the sound. The queue is reached through static calls, so the
 * constructed object holds nothing and may be dropped at once.
 */
#include "gameViews/animationEffects/ChainZelvoFly/CreateNewChainZelvoEffect.h"

#include <memory>

#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyAfterEffect.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/EffectTargets.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/SpacedStarts.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::ChainZelvoFly {

namespace pd = platform::display;
namespace et = effect_targets;

namespace {

// A waiting point: the marker "point" with the flag it was started with.
struct ChainPoint {
    bool isChain = false;
};
using Starts = SpacedStarts<ChainPoint>;

// Where the point leaves, from the chain row's origin: 60 right and 20 below it.
constexpr double ROW_DOWN = 60;
constexpr double START_X = 60;
// Added to ROW_DOWN this gives the 20 below: with the row's origin at (100, 200), p becomes (100,
// 260) and the point leaves from (160, 220).
constexpr double START_Y = -40;

// Both ends are measured at launch rather than when the point is queued, so a point that waited
// uses the current layout.
void create(const ChainPoint& point) {
    pd::Point p = et::stageOrigin(ChainController::chain().get());
    p.y += ROW_DOWN;
    const auto line = et::zelvoInfoView();
    // Aims at the counter's icon, or at the counter itself when it has none; with no counter,
    // stageOrigin gets null and returns (0, 0).
    const pd::Point q = et::stageOrigin(line && line->mIcon() ? static_cast<const pd::DisplayObject*>(line->mIcon().get())
                                                              : line.get());
    const pd::Point s = et::toEffectLayers(pd::Point{p.x + START_X, p.y + START_Y});
    const pd::Point e = et::toEffectLayers(q);

    auto effect = std::make_shared<ZelvoFlyEffectController>(point.isChain);
    EffectParams params;
    params.startAndEnd = StartAndEnd{s.x, s.y, e.x, e.y};
    effect->initClass(params);
    // Registration gives the effect an owner that outlasts this function.
    if (const auto layers = et::mainEffect()) layers->addEffect(effect, MainEffectController::NORMAL);
    // The model hid the view during initClass, and its first update replaces this position with
    // one on the curve.
    if (const auto& view = effect->view()) {
        view->x(p.x);
        view->y(p.y);
    }
    et::sound(EmbdedSounds::POINT_WIN);
}

}  // namespace

CreateNewChainZelvoEffect::CreateNewChainZelvoEffect(bool isChain) {
    ZelvoFlyAfterEffect::lastZelvo(false);
    Starts::start(ChainPoint{isChain}, TIME_BETWEEN_GENERATION, &create);
}

int CreateNewChainZelvoEffect::waiting() { return static_cast<int>(Starts::state().sTurn.size()); }

void CreateNewChainZelvoEffect::reset() { Starts::reset(); }

}  // namespace zelvo::ChainZelvoFly
