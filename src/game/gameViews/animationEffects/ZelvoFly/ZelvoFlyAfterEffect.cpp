/*
 * Keeps one count of the scatter points in the air and settles each landing. A flight raises the
 * count as it leaves; on landing its value is added first and the count lowered after, so the end
 * of the points effect is reported with the last point already added.
 */
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyAfterEffect.h"

#include <cstdint>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/animationEffects/EffectTargets.h"
#include "gameViews/animationEffects/RunStatics.h"
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "storage/player/IPlayerResources.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
struct Counter {
    int flying = 0;
};
int& counter() { return runStatics<Counter>().flying; }
}  // namespace

int ZelvoFlyAfterEffect::mCounter() { return counter(); }

void ZelvoFlyAfterEffect::addZelvoEffect() { ++counter(); }

void ZelvoFlyAfterEffect::addZelvoValue() {
    effect_targets::sound(EmbdedSounds::ZELVO_POINTS_COLLECT);
    if (const auto resources = effect_targets::resources()) {
        const auto line = effect_targets::zelvoInfo();
        const std::int32_t shown = line->zelvoValue();
        // With 7 shown and 9 stored this shows 8; with 9 shown and 9 stored it stays at 9.
        line->zelvoValue(shown < resources->zelvo() ? shown + 1 : resources->zelvo());
    }
    if (const auto model = GameMain::main()->model()) model->addWinZelvo(1);
}

void ZelvoFlyAfterEffect::removeZelvoEffect() {
    int& flying = counter();
    // A flight that lands after reset() finds the count at zero and must not take it below.
    if (flying > 0) --flying;
    // An empty air is not enough: a flight still in the queue would land after the end was
    // reported.
    if (flying == 0 && CreateNewZelvoEffect::lastZelvo()) endZelvoEffect();
}

void ZelvoFlyAfterEffect::endZelvoEffect() { GameMain::main()->endZelvoEffect(); }

void ZelvoFlyAfterEffect::reset() { counter() = 0; }

}  // namespace zelvo
