/*
 * Stateless helpers that give text controls a shared look: format fills a TextFormat, applyFormat
 * sets it on a control and giftBackgrounds supplies the skins.
 */
#include "ui/components/input/InputStyle.h"

#include "platform/display/Scale9Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::InputStyle {

platform::canvas::TextFormat format(const std::string& family, double size, std::uint32_t color) {
    platform::canvas::TextFormat f;
    f.font = family;
    f.size = size;
    f.color = color;
    return f;
}

void applyFormat(platform::controls::TextInput& input, const platform::canvas::TextFormat& format, bool prompt) {
    input.textFormat(format);
    if (prompt) input.promptFormat(format);
}

void giftBackgrounds(platform::controls::TextInput& input) {
    const auto& entry = MainTextureUI::GIFT_COMPONENT_BACKGROUND;
    auto normal = MainTextureUI::Scale9ImageByName(entry);
    // Without the art the control keeps the skins it has.
    if (!normal) return;
    input.backgroundSkin(normal);
    // Asked for anew per state, since a display object can have only one parent.
    input.backgroundDisabledSkin(MainTextureUI::Scale9ImageByName(entry));
    input.backgroundFocusedSkin(MainTextureUI::Scale9ImageByName(entry));
}

}  // namespace zelvo::InputStyle
