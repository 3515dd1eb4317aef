#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The line of the horoscope preview, "Let's see what stars say...", centred in a box of the
// window's width at y 250.
class HoroscopePreviewText : public platform::display::Sprite {
public:
    static constexpr const char* TEXT = "Let's see what stars say...";
    static constexpr double WIDTH = 894;
    static constexpr double HEIGHT = 100;
    static constexpr double Y = 250;

    void initClass();
    const std::shared_ptr<platform::canvas::GpuTextField>& field() const { return field_; }
    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> field_;
};

}  // namespace zelvo
