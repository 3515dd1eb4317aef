#pragma once

#include <functional>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// One digit of the horoscope preview: a random digit 0 to 9 at a random place of the big window
// (x 50 + r(810), y 50 + r(365)), centred on that place; it grows from nothing to full size and
// opacity in 0.5 s, shrinks back in 1 s and then takes itself out and frees itself.
class HoroscopeNumber : public platform::display::Sprite {
public:
    static constexpr double MARGIN = 50;
    static constexpr int SPREAD_X = 810;  // the big window's width less 100
    static constexpr int SPREAD_Y = 365;  // half the big window's height
    static constexpr double GROW_S = 0.5;
    static constexpr double SHRINK_S = 1.0;

    // A uniform draw in [0, 1).
    using Random = std::function<double()>;
    // The draws of the digits made from now on (none: a shared engine); the previous one.
    static Random random(Random source);
    // A whole number from 0 to n - 1 of the current draws.
    static int r(int n);

    int digit() const { return digit_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& field() const { return field_; }

    // Makes, places and animates the digit; it must stand in its layer already.
    void initClass();
    // Stops its tweens, then frees it.
    void dispose() override;

private:
    void shrink();
    void finish();

    int digit_ = 0;
    std::shared_ptr<platform::canvas::GpuTextField> field_;
};

}  // namespace zelvo
