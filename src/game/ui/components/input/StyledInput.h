#pragma once

#include <cstdint>
#include <string>

#include "platform/controls/TextInput.h"

namespace zelvo {

// A one-line input whose font its creator chooses once (the chat's): the text and the prompt in
// that family, size and colour, 10 px in from the left and right and 5 px from the top. It has no
// background of its own; its creator sets one. The paddings hold even when the controls theme
// gives the input its own background (the theme's paddings come with that one).
class StyledInput : public platform::controls::TextInput {
public:
    static constexpr double PADDING_LEFT = 10;
    static constexpr double PADDING_TOP = 5;
    static constexpr double PADDING_RIGHT = 10;

    explicit StyledInput(double fontSize = 16, std::string fontFamily = "Arial", std::uint32_t color = 0x000000);

    double fontSize() const { return fontSize_; }
    const std::string& fontFamily() const { return fontFamily_; }
    std::uint32_t color() const { return color_; }

protected:
    void initialize() override;

private:
    const double fontSize_;
    const std::string fontFamily_;
    const std::uint32_t color_;
};

}  // namespace zelvo
