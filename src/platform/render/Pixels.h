#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {

// A picture read back from the renderer: premultiplied ARGB8888 words, row after row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// The PNG file of `pixels` (straight alpha in the file, as PNG wants it). Throws
// std::runtime_error when encoding fails.
std::vector<std::uint8_t> encodePng(const Pixels& pixels);
// Writes the PNG file of `pixels` to `path`; throws std::runtime_error on failure.
void savePng(const Pixels& pixels, const std::string& path);
// The same, free to use the pixels' own memory while encoding (they are left in another order).
void savePng(Pixels&& pixels, const std::string& path);
// Reads a PNG (or another format SDL_image knows) back as premultiplied pixels; throws on failure.
Pixels loadImage(const std::string& path);

}  // namespace platform::render
