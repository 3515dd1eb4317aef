#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderTexture.h"

namespace zelvo {

// A container that shows its children only where another display object, the mask, has pixels
// (or, inverted, only where it has none), by the mask's alpha: a soft-edged mask gives a soft
// edge. The mask is placed in this container's coordinates by its own transformation; it is not
// drawn itself and need not be a child. Without a mask the children draw as in any container;
// with one, the container's clip rectangle clips the masked picture.
//
// The children and the mask are drawn into render textures at the resolution they reach the
// target with: the children into one, the mask into another, by which the first is then erased
// (zero, one minus source alpha). Inverted, the mask is drawn as it is; otherwise it is erased
// from an opaque texture, which leaves its complement (so the shapes a mask is made of keep the
// blend mode Auto). The first texture is shown as one image, its premultiplied colours as they are.
// The textures are drawn again only when what the children or the mask would draw has changed
// (a quad, a texture's pixels, a filter), so an unchanged container leaves its picture, and the
// frame, as they were; a change shows as a new version of the picture's texture. When the GPU
// context is made anew, the textures are made anew before the next drawing.
//
// Disposing the container disposes its children and its textures; the mask is only let go.
class PixelMaskDisplayObject : public platform::display::DisplayObjectContainer {
public:
    PixelMaskDisplayObject() = default;
    ~PixelMaskDisplayObject() override;

    const std::shared_ptr<platform::display::DisplayObject>& pixelMask() const { return mask_; }
    // nullptr takes the mask away (and frees the textures).
    void pixelMask(std::shared_ptr<platform::display::DisplayObject> mask);
    bool inverted() const { return inverted_; }
    void inverted(bool on);

    // The masked picture as last drawn, or nullptr before the first drawing with a mask.
    const std::shared_ptr<platform::display::RenderTexture>& renderTexture() const { return content_; }

    void render(platform::display::RenderSupport& support, const platform::display::RenderState& state) override;
    void dispose() override;

private:
    // The area of this container's space that the picture covers under `toTarget`, and the
    // texture's pixels per point; empty when nothing can show.
    platform::display::Rectangle area(const platform::display::Matrix& toTarget, double& scale) const;
    void makeTextures(const platform::display::Rectangle& area, double scale);
    void freeTextures();
    // What the children and the mask would draw into the textures, as numbers to compare.
    std::vector<double> fingerprint(const platform::display::Matrix& toTexture);
    void redraw(const platform::display::Matrix& toTexture);

    std::shared_ptr<platform::display::DisplayObject> mask_;
    bool inverted_ = false;
    std::shared_ptr<platform::display::RenderTexture> content_;
    std::shared_ptr<platform::display::RenderTexture> maskPixels_;
    std::shared_ptr<platform::display::Image> picture_;
    std::shared_ptr<platform::display::Image> maskPicture_;
    double scale_ = 0;
    std::uint64_t contextGeneration_ = 0;
    std::vector<double> drawn_;
    bool stale_ = true;
};

}  // namespace zelvo
