/*
 * Styles the area once, on construction, through InputStyle; the prompt format stays as the
 * control has it.
 */
#include "ui/components/input/CustomTextArea.h"

#include "ui/components/input/InputStyle.h"

namespace zelvo {

CustomTextArea::CustomTextArea() {
    InputStyle::applyFormat(*this, InputStyle::format("Arial", FONT_SIZE), false);
    padding(PADDING);
    innerPadding(INNER_PADDING);
    InputStyle::giftBackgrounds(*this);
}

}  // namespace zelvo
