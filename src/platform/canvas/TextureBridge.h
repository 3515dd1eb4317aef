#pragma once

#include <memory>

#include "platform/canvas/BitmapData.h"
#include "platform/display/Texture.h"

namespace platform::canvas {

class DisplayNode;

// A display texture over a bitmap's pixels (moved, not copied, when the bitmap is an rvalue).
// Both hold premultiplied ARGB in the same layout; the renderer uploads the texture when it is
// first drawn. `scale` is pixels per point.
std::shared_ptr<display::Texture> toTexture(BitmapData bitmap, double scale = 1.0);

// The longest side of a picture drawn for a texture: what a bitmap holds and the GPU takes.
int maxPictureSide();

// A texture of a native drawing as the screens rasterise it (see `snapshot`).
std::shared_ptr<display::Texture> textureOf(const DisplayNode& drawing);

}  // namespace platform::canvas
