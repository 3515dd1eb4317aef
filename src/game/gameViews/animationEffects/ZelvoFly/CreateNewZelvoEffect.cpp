/*
 * Sends scatter points from a drum face to the points line, spaced out by a queue shared by these
 * flights. The constructor only hands the flight over; create() runs at once or later from the
 * spacing timer, works out the path, puts the effect on the normal layer, counts it and plays the
 * win sound. The queue here and the count in ZelvoFlyAfterEffect together tell whether points are
 * still on their way.
 */
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"

#include "gameViews/animationEffects/EffectTargets.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/SpacedStarts.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyAfterEffect.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pd = platform::display;
namespace et = effect_targets;

namespace {

struct ScatterFlight {
    // Weak, so that a waiting flight does not keep the drum face alive. The face's position is
    // read when the flight leaves, not when it is queued.
    std::weak_ptr<BarrelSlotShaft> face;
    int direction = 0;
    std::string type;
};
using Starts = SpacedStarts<ScatterFlight>;

// Half the height of a drum icon: the point leaves from the middle of the face.
constexpr double FACE_MIDDLE = 60;
// Where on the points line the point lands.
constexpr double LANDING_X = 10;
constexpr double LANDING_Y = 15;

void create(const ScatterFlight& flight) {
    const auto face = flight.face.lock();
    pd::Point p = et::stageOrigin(face.get());
    p.y += FACE_MIDDLE;
    pd::Point q = et::stageOrigin(et::zelvoInfoView().get());
    q.x += LANDING_X;
    q.y += LANDING_Y;
    const pd::Point s = et::toEffectLayers(p);
    const pd::Point e = et::toEffectLayers(q);

    auto effect = std::make_shared<ZelvoFlyEffectController>();
    EffectParams params;
    params.startAndEnd = StartAndEnd{s.x, s.y, e.x, e.y};
    params.imgType = flight.type;
    effect->initClass(params);
    if (const auto layers = et::mainEffect()) layers->addEffect(effect, MainEffectController::NORMAL);
    if (const auto& view = effect->view()) {
        view->x(p.x);
        view->y(p.y);
    }
    ZelvoFlyAfterEffect::addZelvoEffect();
    et::sound(EmbdedSounds::POINT_WIN);
}

}  // namespace

CreateNewZelvoEffect::CreateNewZelvoEffect(const std::shared_ptr<BarrelSlotShaft>& face, int direction,
                                           const std::string& type) {
    // Three points handed over together while nothing waits leave at about 0, 500 and 1000 ms.
    Starts::start(ScatterFlight{face, direction, type}, TIME_BETWEEN_GENERATION, &create);
}

// Flights already in the air are not in the queue, so true does not mean that all points have
// landed.
bool CreateNewZelvoEffect::lastZelvo() { return Starts::state().sTurn.empty(); }

int CreateNewZelvoEffect::flying() { return ZelvoFlyAfterEffect::mCounter(); }

void CreateNewZelvoEffect::reset() {
    Starts::reset();
    ZelvoFlyAfterEffect::reset();
}

}  // namespace zelvo
