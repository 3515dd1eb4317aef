#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/canvas/TextFormat.h"

namespace zelvo {

// A text look: the text-field properties it sets, and only those. A property left unset keeps
// the field's own value, so records compose when applied one after another.
struct TextStyle {
    std::optional<double> fontSize = std::nullopt;
    std::optional<platform::canvas::TextAlign> hAlign = std::nullopt;
    std::optional<platform::canvas::VerticalAlign> vAlign = std::nullopt;
    std::optional<std::uint32_t> color = std::nullopt;  // 0xRRGGBB
    std::optional<bool> bold = std::nullopt;
    std::optional<bool> kerning = std::nullopt;
    std::optional<std::string> fontName = std::nullopt;
    std::optional<bool> touchable = std::nullopt;
    std::optional<bool> autoScale = std::nullopt;
    std::optional<bool> batchable = std::nullopt;
};

}  // namespace zelvo
