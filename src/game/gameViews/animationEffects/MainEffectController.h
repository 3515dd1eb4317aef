#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameViews/animationEffects/MainEffectSprite.h"
#include "utils/GameController.h"

namespace zelvo {

class GameViews;
class SimpleEffectController;

// The owner of the screen's two effect layers, "low" under "normal", between the panels and the
// popup layer, neither of which ever takes a touch. Every effect shown is registered under its
// name with the layer it stands in, until it is taken out again.
class MainEffectController : public GameController {
public:
    static constexpr const char* LOW = "low";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* TOP = "top";

    // Makes the low layer, then the normal one, and appends them to the screen root in that order.
    void initClass(GameViews& view);
    // The normal layer.
    const std::shared_ptr<MainEffectSprite>& view() const { return normal_; }
    const std::shared_ptr<MainEffectSprite>& low() const { return low_; }
    const std::shared_ptr<MainEffectSprite>& normal() const { return normal_; }

    // Registers the effect under its name and puts its view on top of the layer of `position`
    // ("low"; any other name is the normal layer).
    void addEffect(const std::shared_ptr<SimpleEffectController>& effect, const std::string& position = NORMAL);
    // Takes a registered effect's view out of its layer, forgets it and disposes it; an effect that
    // is not registered (any more) is left alone.
    void dellEffect(const std::shared_ptr<SimpleEffectController>& effect);

    // The registered effect of a name, or none.
    std::shared_ptr<SimpleEffectController> effect(const std::string& name) const;
    std::size_t effectCount() const { return registry_.size(); }
    // The registered effects of a layer ("low" or "normal"), bottom to top.
    std::vector<std::shared_ptr<SimpleEffectController>> effects(const std::string& position) const;

    // Ends every effect, the flights waiting to start with them, and takes the layers away: a
    // rebuilt screen keeps nothing of the old layers running.
    void dispose() override;

private:
    struct Registration {
        std::shared_ptr<SimpleEffectController> effect;
        std::string position;
    };
    const std::shared_ptr<MainEffectSprite>& layer(const std::string& position) const;

    std::shared_ptr<MainEffectSprite> low_;
    std::shared_ptr<MainEffectSprite> normal_;
    std::map<std::string, Registration> registry_;
};

}  // namespace zelvo
