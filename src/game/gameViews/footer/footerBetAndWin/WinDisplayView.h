#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "utils/globals/TextStyle.h"

namespace zelvo {

// One display of the footer's strip: a caption and, to its right, a bold value, each 80 x 30 in
// "Arial" in the footer's text looks. The value is hidden while it shows 0.
class WinDisplayView : public platform::display::Sprite {
public:
    static constexpr double FIELD_WIDTH = 80;
    static constexpr double FIELD_HEIGHT = 30;
    // Where the value stands, right of the caption.
    static constexpr double VALUE_X = 40;

    WinDisplayView(const std::string& caption, const TextStyle& captionStyle, const TextStyle& valueStyle);

    // Shows n in decimal digits; hides the value while n is 0.
    void win(int n);

    const std::shared_ptr<platform::canvas::GpuTextField>& caption() const { return caption_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& value() const { return value_; }

protected:
    std::shared_ptr<platform::canvas::GpuTextField> caption_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
};

}  // namespace zelvo
