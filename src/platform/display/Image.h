#pragma once

#include <array>
#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A quad that shows a texture, tinted by its colour (white: the picture as it is). The image
// holds its texture (shared): disposing the image never frees a texture another image draws.
// A trimmed texture keeps its full frame as the image's size and draws its pixels where they lie
// inside the frame.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Swaps the texture; the size stays (call `readjustSize` to take the new texture's size).
    void texture(std::shared_ptr<Texture> t);
    // Takes the texture's size and resets the texture coordinates.
    void readjustSize();

    TextureSmoothing smoothing() const { return smoothing_; }
    void smoothing(TextureSmoothing s) { smoothing_ = s; }

    // Texture coordinates of a corner (0..1 over the texture).
    Point getTexCoords(int vertex) const;
    void setTexCoords(int vertex, const Point& uv);

    void render(RenderSupport& support, const RenderState& state) override;

private:
    std::shared_ptr<Texture> texture_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    std::array<Point, 4> texCoords_{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};
};

}  // namespace platform::display
