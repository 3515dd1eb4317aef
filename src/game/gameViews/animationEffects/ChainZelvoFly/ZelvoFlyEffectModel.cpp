/*
 * Copies each curve point to the view and credits the point on arrival.
 */
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectModel.h"

#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyAfterEffect.h"

namespace zelvo::ChainZelvoFly {

void ZelvoFlyEffectModel::moved() {
    view_->x(x());
    view_->y(y());
}

void ZelvoFlyEffectModel::arrived() {
    // remove() uses up the callback, so a flight credits its point at most once.
    if (!removable()) return;
    const auto self = shared_from_this();  // removing the effect frees its model
    ZelvoFlyAfterEffect::addZelvoValue(isChain_);
    remove();
}

}  // namespace zelvo::ChainZelvoFly
