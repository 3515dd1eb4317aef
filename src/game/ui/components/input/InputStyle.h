#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/TextFormat.h"
#include "platform/controls/TextInput.h"

namespace zelvo {

// The looks the game's text-entry controls share.
namespace InputStyle {

// The text format of a game input: `family` at `size`, in `color`.
platform::canvas::TextFormat format(const std::string& family, double size, std::uint32_t color = 0x000000);

// Sets the text's format and, for the one-line inputs, the prompt's (the same one).
void applyFormat(platform::controls::TextInput& input, const platform::canvas::TextFormat& format, bool prompt);

// The field picture ("send_free_silver_field_bg.png", nine-slice) as the normal, disabled and
// focused background, each a picture of its own. Without the atlases (a screen built before they
// load) the controls theme's own backgrounds stand.
void giftBackgrounds(platform::controls::TextInput& input);

}  // namespace InputStyle

}  // namespace zelvo
