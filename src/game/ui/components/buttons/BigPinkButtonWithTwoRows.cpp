/*
 * Gives the parent's skin and shadow a centred label in a device font instead of an embedded one.
 */
#include "ui/components/buttons/BigPinkButtonWithTwoRows.h"

namespace zelvo {

platform::controls::Label::TextRendererFactory BigPinkButtonWithTwoRows::getLabelFactory() {
    return labelFactoryOf(startingFormat(), false);
}

BaseButton::LabelLook BigPinkButtonWithTwoRows::labelLook() const {
    return propertyLook(0xFFFFFF, 0x8B837B, platform::canvas::TextAlign::Center);
}

}  // namespace zelvo
