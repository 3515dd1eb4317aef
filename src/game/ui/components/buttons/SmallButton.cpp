/*
 * Builds a labelled button from one stretched picture.
 */
#include "ui/components/buttons/SmallButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallButton::SmallButton() : SmallButton(MainTextureUI::SMALL_BUTTON_ON, 0x594437) {}

SmallButton::SmallButton(const TextureEntry& skin, std::uint32_t labelColor) {
    labelFormat("Arial", 11, labelColor, true);
    // The skin must be in place before buttonWidth, which stretches child 0 and skips that step
    // when there are no children.
    setSkin(skin);
    buttonWidth(FULL_WIDTH);
}

void SmallButton::buttonWidth(double value) {
    if (numChildren() > 0) {
        const auto& skin = getChildAt(0);
        skin->width(value);
        skin->height(HEIGHT);
    }
    if (!label().empty()) label(label());
}

}  // namespace zelvo
