#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// One display of the footer's strip: a caption and, to its right, a bold value, each 80 x 30 in
// "Arial" at size 16, left and top aligned. The value is hidden while it shows 0.
class WinDisplayView : public platform::display::Sprite {
public:
    static constexpr double FIELD_WIDTH = 80;
    static constexpr double FIELD_HEIGHT = 30;
    static constexpr double FONT_SIZE = 16;
    // FOOTER_SILVER_WIN_TEXT, FOOTER_SILVER_WIN and FOOTER_ZELVO_WIN.
    static constexpr std::uint32_t SILVER_WIN_TEXT_COLOR = 0x999999;
    static constexpr std::uint32_t SILVER_WIN_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t ZELVO_WIN_COLOR = 0xDE9671;

    WinDisplayView(const std::string& caption, std::uint32_t captionColor, std::uint32_t valueColor);

    // Shows n in decimal digits; hides the value while n is 0.
    void win(int n);

    const std::shared_ptr<platform::canvas::GpuTextField>& caption() const { return caption_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& value() const { return value_; }

protected:
    std::shared_ptr<platform::canvas::GpuTextField> caption_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
};

}  // namespace zelvo
