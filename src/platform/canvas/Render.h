#pragma once
// Internal to platform/canvas: cairo access to bitmaps and the native drawing pipeline.

#include <cairo.h>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/PangoText.h"

namespace platform::canvas {
class DisplayNode;
}

namespace platform::canvas::detail {

// A cairo surface drawing straight into the bitmap's pixels (valid while the bitmap lives and
// is not resized).
SurfacePtr surfaceFor(BitmapData& bitmap);
// Draws a node with its own transform, alpha and filters onto `cr`.
void renderNode(cairo_t* cr, const DisplayNode& node);
// Draws only a node's content (graphics and children) in its own coordinates.
void renderContent(cairo_t* cr, const DisplayNode& node);
void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha);

}  // namespace platform::canvas::detail
