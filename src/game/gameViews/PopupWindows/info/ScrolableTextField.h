#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/GpuTextField.h"

namespace zelvo {

// A text field for a scroll container: it reports its width as the right edge of its text and
// its height as the bottom of its text plus 20, so that the container scrolls over exactly the
// text and a 20-px margin under it.
class ScrolableTextField : public platform::canvas::GpuTextField {
public:
    static constexpr double BOTTOM_MARGIN = 20;

    ScrolableTextField(double width, double height, std::string text, std::string fontName = "Verdana",
                       double fontSize = 12, std::uint32_t color = 0, bool bold = false)
        : GpuTextField(width, height, std::move(text), std::move(fontName), fontSize, color, bold) {}

    platform::display::Rectangle getBounds(const platform::display::DisplayObject* targetSpace) const override;
};

}  // namespace zelvo
