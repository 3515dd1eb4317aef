#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::core {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
struct Base64 {
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    static std::string encode(std::string_view bytes);
    // Nothing when the text holds a character outside the alphabet or is cut short; blanks and
    // line breaks are skipped.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace platform::core
