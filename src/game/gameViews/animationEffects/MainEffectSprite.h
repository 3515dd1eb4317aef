#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

// One effect layer: a container that never takes a touch, so that a touch meant for the drums or
// buttons below reaches them through any effect.
class MainEffectSprite : public platform::display::Sprite {
public:
    MainEffectSprite() { touchable(false); }

    // Puts the view on top of the layer's children.
    void addEffect(const std::shared_ptr<platform::display::DisplayObject>& view) {
        if (view) addChild(view);
    }
    void removeEffect(const std::shared_ptr<platform::display::DisplayObject>& view) {
        if (view && view->parent() == this) removeChild(view.get());
    }
    void removeAllEffects() { removeChildren(); }
};

}  // namespace zelvo
