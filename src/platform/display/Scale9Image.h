#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A nine-slice image: the texture is cut by `scale9Grid` (the centre rectangle, in points of the
// texture) into nine parts. Setting width or height resizes the image: the corners keep their
// size, the edges stretch along one axis and the centre along both. An image smaller than its
// corners shrinks the corners in proportion. The texture is shared as an Image's is.
class Scale9Image : public DisplayObject {
public:
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& scale9Grid);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rectangle& scale9Grid() const { return grid_; }
    std::uint32_t color() const { return color_; }
    void color(std::uint32_t rgb) { color_ = rgb & 0xffffff; }
    TextureSmoothing smoothing() const { return smoothing_; }
    void smoothing(TextureSmoothing s) { smoothing_ = s; }

    using DisplayObject::height;
    using DisplayObject::width;
    // The unscaled size.
    void width(double w) override;
    void height(double h) override;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

private:
    std::shared_ptr<Texture> texture_;
    Rectangle grid_;
    double width_, height_;
    std::uint32_t color_ = 0xffffff;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

}  // namespace platform::display
