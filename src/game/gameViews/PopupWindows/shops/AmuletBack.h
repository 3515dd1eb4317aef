#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

// The amulet store's still background: the shadow stretched to 1116 by 499 behind the window,
// the window picture, the heading picture centred at 45 from the top and, 100 from the top in a
// 1100 by 300 box, the line on switching talismans. Flattened once built.
class AmuletBack : public platform::display::Sprite {
public:
    static constexpr const char* TEXT =
        "You can switch between lucky talismans any time. Only the selected one appears on top of your avatar.";
    static constexpr double SHADOW_WIDTH = 1116;
    static constexpr double SHADOW_HEIGHT = 499;
    static constexpr double HEADER_Y = 45;
    static constexpr double TEXT_Y = 100;

    void initClass();

    const std::shared_ptr<platform::display::Image>& shadow() const { return shadow_; }
    const std::shared_ptr<platform::display::Image>& window() const { return window_; }
    const std::shared_ptr<platform::display::Image>& header() const { return header_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> shadow_;
    std::shared_ptr<platform::display::Image> window_;
    std::shared_ptr<platform::display::Image> header_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
