#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class cButton;

// The strip's view: the left arrow at x 15 and the right arrow at x W - 60, both 95 below the top,
// and between them the window, a container at x 72 clipped to W - 144 by 300 that holds the strip.
// W is `currentWidth`, the project width the store gives it.
class ScrollForAmuletsView : public platform::display::Sprite {
public:
    static constexpr double ARROW_Y = 95;
    static constexpr double LEFT_X = 15;
    static constexpr double RIGHT_FROM_END = 60;
    static constexpr double WINDOW_X = 72;
    static constexpr double WINDOW_HEIGHT = 300;

    ScrollForAmuletsView();

    double currentWidth() const { return width_; }
    // Lays the arrows and the window out for the width.
    void currentWidth(double value);
    // The width the strip is measured against when steps are counted: W - 132.
    double contentWidth() const { return width_ - WINDOW_X - RIGHT_FROM_END; }
    // The window's width: W - 144.
    double windowWidth() const { return width_ - 2 * WINDOW_X; }

    void addArrow(const std::shared_ptr<cButton>& arrow, bool left);
    // Puts the strip into the window (replacing the one before).
    void addStrip(const std::shared_ptr<platform::display::DisplayObject>& strip);
    const std::shared_ptr<platform::display::Sprite>& window() const { return window_; }

    void dispose() override;

private:
    void layout();

    double width_ = 1100;
    std::shared_ptr<platform::display::Sprite> window_;
    std::shared_ptr<cButton> left_;
    std::shared_ptr<cButton> right_;
};

}  // namespace zelvo
