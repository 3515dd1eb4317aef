#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/display/DisplayObject.h"
#include "platform/json/Json.h"

namespace platform::render {
class DisplayRenderer;
}

namespace zelvo {

// Pictures of drawings: native drawings rasterised for textures, GPU display objects read back
// from the renderer, and the blurred screenshot of the game screen.
class BitmapUtils {
public:
    // A transparent picture of a native drawing: its bounds in its own coordinates, one pixel
    // wider and higher, drawn smoothed with the bounds' corner at the origin.
    static platform::canvas::BitmapData copyAsBitmapDataSprite(const platform::canvas::DisplayNode& target);

    // A picture of a GPU display object, drawn in its own coordinates at full alpha by the
    // installed renderer: its bounds' size (or its width and height with `useObjectRect`), on a
    // transparent background or an opaque one of `backgroundColor`. None without an object, a
    // renderer, or a size that is a number of at least one pixel.
    static std::optional<platform::canvas::BitmapData> copyAsBitmapData(platform::display::DisplayObject* displayObject,
                                                                        bool transparentBackground = true,
                                                                        std::uint32_t backgroundColor = 0,
                                                                        bool useObjectRect = false);

    // The blurred picture of the game screen (its facade's view) as {"data": PNG in Base64,
    // "width", "height"}; null when there is no picture.
    static platform::json::Json export3DScreenshot(platform::display::DisplayObject* gameScreen);

    // The renderer that GPU pictures are drawn by; set by the application while it has one, and
    // cleared (nullptr) before that renderer goes.
    static void renderer(platform::render::DisplayRenderer* renderer);
    static platform::render::DisplayRenderer* renderer();
    // Has the installed renderer upload `picture`'s texture over the next frames, ahead of its
    // first draw (DisplayRenderer::uploadAhead); nothing without a renderer or a texture.
    static void uploadAhead(const platform::display::DisplayObject* picture);
    // The same for every picture that drawing `root`'s subtree would draw
    // (DisplayRenderer::uploadAheadOf).
    static void uploadAheadOf(const platform::display::DisplayObject* root);
};

}  // namespace zelvo
