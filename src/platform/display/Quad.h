#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform::display {

struct DrawQuad;

// A rectangle of `width` x `height` points with a colour (and alpha) per corner. Corners are
// numbered top-left 0, top-right 1, bottom-left 2, bottom-right 3.
class Quad : public DisplayObject {
public:
    explicit Quad(double width = 0, double height = 0, std::uint32_t color = 0xffffff);

    // The colour of corner 0; setting it colours every corner.
    std::uint32_t color() const { return colors_[0]; }
    virtual void color(std::uint32_t rgb);
    std::uint32_t getVertexColor(int vertex) const;
    void setVertexColor(int vertex, std::uint32_t rgb);
    double getVertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    // The rectangle the quad covers in local space.
    const Rectangle& localRect() const { return rect_; }
    void localRect(const Rectangle& r) { rect_ = r; }
    // Fills the positions, colours and alphas of `out` for this quad under `state`, over the
    // rectangle `area` of local space.
    void fillVertices(DrawQuad& out, const RenderState& state, const Rectangle& area) const;

private:
    Rectangle rect_;
    std::array<std::uint32_t, 4> colors_;
    std::array<double, 4> alphas_{1, 1, 1, 1};
};

}  // namespace platform::display
