#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The bonus layer: the veil (black, 1100 x 724, at the layer's origin) and above it the open
// bonus wheel window; it shows nothing while no window is open.
class BonusView : public platform::display::Sprite {
public:
    static constexpr double VEIL_WIDTH = 1100;
    static constexpr double VEIL_HEIGHT = 724;

    // The veil, made when there is none.
    const std::shared_ptr<platform::display::Quad>& darkRect();
    bool hasDarkRect() const { return darkRect_ != nullptr; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Quad> darkRect_;
};

}  // namespace zelvo
