#pragma once

#include "Manifest.h"
#include "platform/canvas/BitmapData.h"

namespace assetgen {

// Draws one frame: a simple shape in the frame's colour (shaded by its button state), with its
// short label where the frame is large enough to hold it. Throws std::runtime_error for a shape
// it does not know.
platform::canvas::BitmapData drawFrame(const FrameSpec& frame);

}  // namespace assetgen
