/*
 * Sets up the field once, in its constructor: text format first, then paddings, then the state
 * backgrounds.
 */
#include "ui/components/EmptyTextField.h"

#include "ui/components/input/InputStyle.h"

namespace zelvo {

EmptyTextField::EmptyTextField() {
    InputStyle::applyFormat(*this, InputStyle::format("Arial", FONT_SIZE), true);
    paddingLeft(PADDING_LEFT);
    paddingRight(PADDING_RIGHT);
    InputStyle::giftBackgrounds(*this);
}

}  // namespace zelvo
