/*
 * Finds the screen pieces and balances that flying points need. The lookups start from GameMain or
 * the game storage on each call and cache nothing, so they follow the screen when it is rebuilt.
 */
#include "gameViews/animationEffects/EffectTargets.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/SimpleEffectController.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo::effect_targets {

namespace pd = platform::display;

pd::Point stageOrigin(const pd::DisplayObject* object) {
    return object ? object->localToGlobal(pd::Point{0, 0}) : pd::Point{0, 0};
}

// Subtracts only the game view's offset, so the view must be shifted and not scaled: stage (300,
// 200) with the view at (40, 10) becomes (260, 190).
pd::Point toEffectLayers(pd::Point stage) {
    if (const auto view = GameMain::main()->view()) {
        stage.x -= view->x();
        stage.y -= view->y();
    }
    return stage;
}

std::shared_ptr<ZelvoInfoView> zelvoInfoView() {
    const auto view = GameMain::main()->userProfile()->view();
    return view ? view->zelvoInfo() : nullptr;
}

std::shared_ptr<ZelvoInfoController> zelvoInfo() { return GameMain::main()->userProfile()->zelvo(); }

std::shared_ptr<IPlayerResources> resources() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->resources() : nullptr;
}

std::shared_ptr<MainEffectController> mainEffect() { return GameMain::main()->mainEffect(); }

void remove(const std::weak_ptr<SimpleEffectController>& effect) {
    // The lock keeps the effect alive through the whole removal, even after the registry has
    // dropped its own pointer. An effect that is already freed is ignored.
    const auto self = effect.lock();
    if (!self) return;
    // For a registered effect this call disposes it as well, so an effect's dispose must bear
    // being called twice.
    if (const auto layers = mainEffect()) layers->dellEffect(self);
    self->dispose();  // also when the layers it stood in are gone
}

void sound(const std::string& name) { barrel_sounds::play(name); }

}  // namespace zelvo::effect_targets
