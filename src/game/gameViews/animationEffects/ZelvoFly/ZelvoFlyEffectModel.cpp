/*
 * Moves the scatter point's picture, drops stars along its path, then shrinks it away and settles
 * the landing. Control passes from moved() during the flight to arrived() at its end, and to
 * land() when the shrink tween completes.
 */
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectModel.h"

#include <cmath>

#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyAfterEffect.h"
#include "gameViews/animationEffects/ZelvoStar/CreateNewStarEffect.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace zelvo {

namespace pd = platform::display;

void ZelvoFlyEffectModel::moved() {
    view_->width(view_->width() - SHRINK_PER_FRAME);
    view_->height(view_->height() - SHRINK_PER_FRAME);
    // Sums the horizontal and vertical steps, not the straight distance: 3 across and 4 down add
    // 7. This must come before the view takes its new place, or the step would be zero.
    mForGenerateStars_ += std::abs(view_->x() - x()) + std::abs(view_->y() - y());
    view_->x(x());
    view_->y(y());
    if (mForGenerateStars_ > STAR_DISTANCE) {
        CreateNewStarEffect(type_, pd::Point{x(), y()});
        CreateNewStarEffect(type_, pd::Point{x(), y()});
        mForGenerateStars_ = 0;
    }
}

void ZelvoFlyEffectModel::arrived() {
    auto shrink = std::make_shared<pd::Tween>(view_, TIME_SHRINK, pd::Transitions::EASE_IN_BACK);
    shrink->animate("width", 0).animate("height", 0).roundToInt(true).onComplete([this] { land(); });
    addTween(std::move(shrink));
}

void ZelvoFlyEffectModel::land() {
    if (!removable()) return;
    const auto self = shared_from_this();  // removing the effect frees its model
    // The value goes in before the count drops, because the last removal may end the whole points
    // effect.
    ZelvoFlyAfterEffect::addZelvoValue();
    remove();
    ZelvoFlyAfterEffect::removeZelvoEffect();
}

}  // namespace zelvo
