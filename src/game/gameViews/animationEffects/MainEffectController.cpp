/*
 * Keeps two effect layers and a registry of effects by name in step. Adding writes the registry
 * and then the layer; removal erases the entry before it touches the layer and disposes the
 * effect. The layers exist from initClass to dispose, and outside that span an added effect is
 * registered but not shown.
 */
#include "gameViews/animationEffects/MainEffectController.h"

#include "gameViews/GameViews.h"
#include "gameViews/animationEffects/ChainZelvoFly/CreateNewChainZelvoEffect.h"
#include "gameViews/animationEffects/SimpleEffectController.h"
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"

namespace zelvo {

void MainEffectController::initClass(GameViews& view) {
    low_ = std::make_shared<MainEffectSprite>();
    normal_ = std::make_shared<MainEffectSprite>();
    view.addMainEffect(low_);
    view.addMainEffect(normal_);
}

// Only LOW is compared, so even TOP gives the normal layer.
const std::shared_ptr<MainEffectSprite>& MainEffectController::layer(const std::string& position) const {
    return position == LOW ? low_ : normal_;
}

void MainEffectController::addEffect(const std::shared_ptr<SimpleEffectController>& effect, const std::string& position) {
    if (!effect) return;
    const std::string where = position == LOW ? LOW : NORMAL;
    // Names must be unique among running effects: a repeated name replaces the entry, and
    // dellEffect then ignores the earlier effect.
    registry_[effect->name()] = Registration{effect, where};
    if (const auto& target = layer(where)) target->addEffect(effect->view());
}

void MainEffectController::dellEffect(const std::shared_ptr<SimpleEffectController>& effect) {
    if (!effect) return;
    const auto found = registry_.find(effect->name());
    // The pointer is compared as well as the name, so an effect cannot take out another one
    // registered under the same name.
    if (found == registry_.end() || found->second.effect != effect) return;
    // Copied because erase destroys the entry. Erasing before the disposal also makes a nested
    // call for the same effect return early.
    const std::string position = found->second.position;
    registry_.erase(found);
    if (const auto& target = layer(position)) target->removeEffect(effect->view());
    effect->dispose();
}

std::shared_ptr<SimpleEffectController> MainEffectController::effect(const std::string& name) const {
    const auto found = registry_.find(name);
    return found == registry_.end() ? nullptr : found->second.effect;
}

std::vector<std::shared_ptr<SimpleEffectController>> MainEffectController::effects(const std::string& position) const {
    std::vector<std::shared_ptr<SimpleEffectController>> found;
    const auto& target = layer(position);
    if (!target) return found;
    // The outer loop walks the layer's children because they give the drawing order; the registry
    // is sorted by name.
    for (const auto& child : target->children())
        for (const auto& [name, registration] : registry_)
            if (registration.effect->view() == child) found.push_back(registration.effect);
    return found;
}

void MainEffectController::dispose() {
    // The waiting queues are emptied first, so that no queued point starts in layers that are
    // about to go.
    CreateNewZelvoEffect::reset();
    ChainZelvoFly::CreateNewChainZelvoEffect::reset();
    // dellEffect erases from registry_, which would invalidate the iterator of a loop over it, so
    // the effects are gathered in a list first.
    std::vector<std::shared_ptr<SimpleEffectController>> running;
    for (const auto& [name, registration] : registry_) running.push_back(registration.effect);
    for (const auto& effect : running) dellEffect(effect);
    registry_.clear();
    for (auto* layer : {&low_, &normal_}) {
        // A layer is null before initClass and after an earlier dispose, so repeated calls pass
        // over it.
        if (!*layer) continue;
        (*layer)->removeFromParent();
        (*layer)->dispose();
        layer->reset();
    }
}

}  // namespace zelvo
