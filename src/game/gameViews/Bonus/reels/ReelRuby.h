#pragma once

#include <array>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The star's stone: the first stone's picture as a base, and over it one picture per stone
// colour (0 to 7) whose opacities follow the star's angle, so that the colour changes smoothly
// as the star turns and comes back to the first after a full turn.
class ReelRuby : public platform::display::Sprite {
public:
    static constexpr double mRubyWidth = 35;
    static constexpr int STONES = 8;

    void initClass();
    // Overlay k shows with 1 - |k - x| where that is above 0 (x = angle / (pi/4)), else hides.
    void changeRubyAlpha(double angle);
    // The opacity of overlay k (0 to 7).
    double overlayAlpha(int k) const { return alphas_[static_cast<std::size_t>(k)]; }

private:
    std::shared_ptr<platform::display::Image> base_;
    std::array<std::shared_ptr<platform::display::Image>, STONES> overlays_{};
    std::array<double, STONES> alphas_{};
};

}  // namespace zelvo
