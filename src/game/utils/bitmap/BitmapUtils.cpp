/*
 * Turns drawings into bitmaps and passes textures to the renderer for early upload. Native
 * drawings are rasterised directly, while GPU objects are drawn into a temporary texture by the
 * one installed renderer and read back. The GPU paths depend on that shared pointer and do
 * nothing, or return no picture, while it is null. The screenshot export builds on the GPU path,
 * then blurs and encodes the result.
 */
#include "utils/bitmap/BitmapUtils.h"

#include <cmath>

#include "platform/core/Base64.h"
#include "platform/display/Image.h"
#include "platform/display/RenderSupport.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo {

namespace pc = platform::canvas;
namespace pd = platform::display;
namespace pr = platform::render;

namespace {
// The pointer is borrowed: nothing here deletes the renderer, so whoever installs it must keep it
// alive while it is set.
pr::DisplayRenderer*& installed() {
    static pr::DisplayRenderer* renderer = nullptr;
    return renderer;
}
}  // namespace

void BitmapUtils::renderer(pr::DisplayRenderer* renderer) { installed() = renderer; }
pr::DisplayRenderer* BitmapUtils::renderer() { return installed(); }

void BitmapUtils::uploadAhead(const platform::display::DisplayObject* picture) {
    // The cast gives null both for a null picture and for an object that is not an Image, so
    // either is skipped.
    const auto* image = dynamic_cast<const platform::display::Image*>(picture);
    if (installed() && image && image->texture()) installed()->uploadAhead(image->texture());
}

void BitmapUtils::uploadAheadOf(const platform::display::DisplayObject* root) {
    if (installed() && root) installed()->uploadAheadOf(*root);
}

pc::BitmapData BitmapUtils::copyAsBitmapDataSprite(const pc::DisplayNode& target) { return pc::snapshot(target); }

std::optional<pc::BitmapData> BitmapUtils::copyAsBitmapData(pd::DisplayObject* displayObject,
                                                           bool transparentBackground, std::uint32_t backgroundColor,
                                                           bool useObjectRect) {
    if (displayObject == nullptr) return std::nullopt;
    pr::DisplayRenderer* display = installed();
    if (display == nullptr) return std::nullopt;
    // Bounds are taken in the object's own space, so its position, scale and rotation in its
    // parent do not affect them.
    const pd::Rectangle bounds = displayObject->getBounds(displayObject);
    const double w = useObjectRect ? displayObject->width() : bounds.width;
    const double h = useObjectRect ? displayObject->height() : bounds.height;
    // This must come before the casts to int, since converting NaN, infinity or a value outside
    // the int range is undefined. It also refuses sizes that would truncate to zero and sides the
    // bitmap cannot hold.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > pc::BitmapData::MAX_SIDE ||
        h > pc::BitmapData::MAX_SIDE)
        return std::nullopt;
    // Fractions are cut off, not rounded: 100.7 by 50.2 gives a picture of 100 by 50.
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);

    pr::Renderer& gpu = display->renderer();
    std::unique_ptr<pr::GpuTexture> target = gpu.createTexture(width, height, pr::GpuTexture::Access::Target);
    gpu.pushTarget(*target);
    gpu.clear(transparentBackground ? pc::premultiply(backgroundColor) : 0xFF000000u | (backgroundColor & 0xFFFFFF));

    // The object in its own coordinates, shifted by the bounds' corner, at full alpha, with its
    // own blend mode; its filter (when it has one) as the renderer draws filters.
    pd::RenderState state;
    // Moves the bounds' corner to pixel (0, 0): with bounds.x at -50, a point at x = -50 lands at
    // 0. The shift uses the bounds even when useObjectRect picks the size.
    state.matrix = pd::Matrix::translation(-bounds.x, -bounds.y);
    state.alpha = 1;
    state.blendMode = displayObject->blendMode() == pd::BlendMode::Auto ? pd::BlendMode::Normal : displayObject->blendMode();
    if (displayObject->filter()) {
        display->drawFiltered(*displayObject, state);
    } else {
        displayObject->render(*display, state);
    }
    // The pixels are read while the temporary target is still the pushed one; after popTarget the
    // renderer is back on its earlier target.
    pr::Pixels pixels = gpu.readPixels();
    gpu.popTarget();
    display->finishFrame();

    pc::BitmapData bitmap(width, height, transparentBackground);
    // A read-back of another size is not copied, as its rows would not line up; the bitmap then
    // stays as constructed.
    if (pixels.width == width && pixels.height == height) {
        std::copy(pixels.argb.begin(), pixels.argb.end(), bitmap.data());
        // Blending can leave alpha below full, so an opaque picture has it forced: 0x80112233
        // becomes 0xFF112233.
        if (!transparentBackground)
            for (int i = 0; i < width * height; ++i) bitmap.data()[i] |= 0xFF000000u;
    }
    return bitmap;
}

platform::json::Json BitmapUtils::export3DScreenshot(pd::DisplayObject* gameScreen) {
    std::optional<pc::BitmapData> bitmap = copyAsBitmapData(gameScreen, true);
    if (!bitmap) return nullptr;
    // The blur works in place and has to precede the encoding, or the PNG would hold the sharp
    // picture.
    bitmap->boxBlur(15, 15, 3);
    return platform::json::Json{{"data", platform::core::Base64::encode(bitmap->encodePNG())},
                                {"width", bitmap->width()},
                                {"height", bitmap->height()}};
}

}  // namespace zelvo
