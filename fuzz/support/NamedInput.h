#pragma once
// Inputs that name one entry of a registry: "<name>\n<rest>" names the entry itself (the seed
// corpora are written so, which keeps them valid as the registry grows); when the first line
// names no entry, the first byte picks one, so that mutated names still reach every entry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvo::fuzz {

// The entry and the rest of the input; none when the registry is empty or the input is.
inline std::pair<const std::string*, std::string_view> namedInput(const std::vector<std::string>& names,
                                                                  const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (names.empty() || text.empty()) return {nullptr, {}};
    const auto newline = text.find('\n');
    if (newline != std::string_view::npos) {
        const std::string_view first = text.substr(0, newline);
        for (const auto& name : names)
            if (name == first) return {&name, text.substr(newline + 1)};
    }
    return {&names[data[0] % names.size()], text.substr(1)};
}

}  // namespace zelvo::fuzz
