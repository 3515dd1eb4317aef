#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/canvas/TextFormat.h"
#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/json/Json.h"

namespace zelvo {

// One line of text as a tappable link ("Play as guest"): the text drawn once into an underlined
// up picture and a plain over picture, the state pictures of a plain picture button (no label,
// no sounds). Its size is the up picture's: the text's measured box plus 11 px each way (a 5 px
// transparent margin on each side, plus the rasteriser's extra pixel). The inner button's taps
// come out of the link button as one "triggered" each. The four textures are the link's own and
// are freed with it.
class LinkButton : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";

    LinkButton() = default;

    // Builds the pictures and the inner button; once per link button. `style` may hold "up" and
    // "over" records of text format properties (font, size, color, bold, italic, underline,
    // kerning) that replace the defaults in their own picture; other names are ignored.
    void init(const std::string& text, const platform::json::Json& style = nullptr);

    static platform::canvas::TextFormat defaultUpFormat();
    static platform::canvas::TextFormat defaultOverFormat();

    const std::shared_ptr<platform::controls::Button>& button() const { return button_; }
    const std::shared_ptr<platform::display::Texture>& texture(platform::controls::ButtonState state) const {
        return textures_[static_cast<std::size_t>(state)];
    }

    void dispose() override;

private:
    std::shared_ptr<platform::controls::Button> button_;
    std::array<std::shared_ptr<platform::display::Texture>, 4> textures_;
};

}  // namespace zelvo
