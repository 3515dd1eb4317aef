#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::canvas {

enum class TextAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Center, Bottom };

// The look of a run of text. Every property is optional: an unset one leaves the value of the
// format underneath (the field's own format, or the defaults) in place, so formats compose.
struct TextFormat {
    std::optional<std::string> font;         // family name, as "Arial" or Fonts::TITLE
    std::optional<double> size;              // pixels (points at 72 dpi)
    std::optional<std::uint32_t> color;      // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> kerning;             // pair kerning from the font
    std::optional<TextAlign> align;
    std::optional<double> letterSpacing;     // extra pixels between characters
    std::optional<double> leading;           // extra pixels between lines (may be negative)
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    // "Arial" 12, black, plain, left, no kerning, no spacing: what an unset property means.
    static TextFormat defaults();

    // This format with every property that `over` sets replaced by it.
    TextFormat merged(const TextFormat& over) const;
    // This format with the properties that `other` sets cleared.
    TextFormat without(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::canvas
