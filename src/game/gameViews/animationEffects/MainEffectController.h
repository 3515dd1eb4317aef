#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

class GameViews;

// The two untouchable effect layers of the screen, "low" and "normal", between the panels and the
// popup layer. The effects that fill them come with the flying points.
class MainEffectController : public GameController {
public:
    // Makes both layers and appends "low", then "normal", to the screen root.
    void initClass(GameViews& view);
    const std::shared_ptr<platform::display::Sprite>& low() const { return low_; }
    const std::shared_ptr<platform::display::Sprite>& normal() const { return normal_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> low_;
    std::shared_ptr<platform::display::Sprite> normal_;
};

}  // namespace zelvo
