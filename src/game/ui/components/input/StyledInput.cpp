/*
 * Formats the text and the prompt alike, pads the field, and carries the paddings across the base
 * initialization.
 */
#include "ui/components/input/StyledInput.h"

#include "ui/components/input/InputStyle.h"

namespace zelvo {

StyledInput::StyledInput(double fontSize, std::string fontFamily, std::uint32_t color)
    : fontSize_(fontSize), fontFamily_(std::move(fontFamily)), color_(color) {
    InputStyle::applyFormat(*this, InputStyle::format(fontFamily_, fontSize_, color_), true);
    paddingLeft(PADDING_LEFT);
    paddingTop(PADDING_TOP);
    paddingRight(PADDING_RIGHT);
}

void StyledInput::initialize() {
    // The base call may bring the theme's paddings, so the current four are read before it and
    // written back after.
    const double top = paddingTop(), right = paddingRight(), bottom = paddingBottom(), left = paddingLeft();
    TextInput::initialize();
    paddingTop(top);
    paddingRight(right);
    paddingBottom(bottom);
    paddingLeft(left);
}

}  // namespace zelvo
