/*
 * Books one landed chain point: the sound, the stored balance with its counter, and then the
 * footer's win unless the point belongs to the live chain.
 */
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyAfterEffect.h"

#include <cstdint>
#include <limits>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/animationEffects/EffectTargets.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "storage/player/IPlayerResources.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::ChainZelvoFly {

void ZelvoFlyAfterEffect::addZelvoValue(bool isChain) {
    effect_targets::sound(EmbdedSounds::ZELVO_POINTS_COLLECT);
    if (const auto resources = effect_targets::resources()) {
        const std::int32_t stored = resources->zelvo();
        // At 2147483647 the total stays as it is, since adding one would overflow a signed
        // integer.
        if (stored < std::numeric_limits<std::int32_t>::max()) resources->zelvo(stored + 1);
        // The total is read back, so the counter shows what is stored even at that limit.
        effect_targets::zelvoInfo()->zelvoValue(resources->zelvo());
    }
    if (isChain) return;
    if (const auto model = GameMain::main()->model()) model->addWinZelvo(1);
}

}  // namespace zelvo::ChainZelvoFly
