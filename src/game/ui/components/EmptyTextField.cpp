#include "ui/components/EmptyTextField.h"

#include "platform/canvas/TextFormat.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

EmptyTextField::EmptyTextField() {
    platform::canvas::TextFormat format;
    format.font = "Arial";
    format.size = FONT_SIZE;
    format.color = 0x000000;
    textFormat(format);
    paddingLeft(PADDING_LEFT);
    paddingRight(PADDING_RIGHT);
    // Without the atlases (a screen built before they load) the theme's own background stands.
    if (auto picture = MainTextureUI::Scale9ImageByName(MainTextureUI::GIFT_COMPONENT_BACKGROUND))
        backgroundSkin(picture);
}

}  // namespace zelvo
