/*
 * Turns bitmaps and native drawings into display textures, handing the pixel buffer on by move.
 */
#include "platform/canvas/TextureBridge.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/DisplayNode.h"
#include "platform/display/TextureLimits.h"

namespace platform::canvas {

std::shared_ptr<display::Texture> toTexture(BitmapData bitmap, double scale) {
    // The size is read first, because takePixels() is called on an rvalue and gives the bitmap's
    // pixels away.
    int w = bitmap.width(), h = bitmap.height();
    std::vector<std::uint32_t> pixels = std::move(bitmap).takePixels();
    return display::Texture::fromPixels(w, h, std::move(pixels), scale);
}

int maxPictureSide() { return std::min(BitmapData::MAX_SIDE, display::maxTextureSide()); }

std::shared_ptr<display::Texture> textureOf(const DisplayNode& drawing) { return toTexture(snapshot(drawing)); }

}  // namespace platform::canvas
