/*
 * Gives the button its font and label colours; the font is set before the base init can use it.
 */
#include "gameViews/PopupWindows/gift/components/DeselectAllButton.h"

namespace zelvo {

void DeselectAllButton::init() {
    FONT = "Arial";
    FONT_SIZE = 13;
    BaseButton::init();
}

BaseButton::LabelLook DeselectAllButton::labelLook() const {
    return fieldLook(LABEL_COLOR, DISABLED_LABEL_COLOR, false, platform::canvas::TextAlign::Center);
}

}  // namespace zelvo
