/*
 * Draws a rectangle as one DrawQuad with a colour and an alpha per corner. render passes the local
 * rectangle to fillVertices, which moves the corners into target space and copies the inherited
 * blend mode and clip. Texture and texture coordinates are left at their defaults there, so a
 * plain quad shows just its vertex colours.
 */
#include "platform/display/Quad.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/RenderSupport.h"

namespace platform::display {

namespace {
void checkVertex(int vertex) {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("invalid vertex " + std::to_string(vertex));
}
}  // namespace

Quad::Quad(double width, double height, std::uint32_t color) : rect_(0, 0, width, height) {
    // Keeps the low 24 bits, so an ARGB value such as 0xff336699 is stored as 0x336699; opacity
    // lives in alphas_.
    colors_.fill(color & 0xffffff);
}

void Quad::color(std::uint32_t rgb) { colors_.fill(rgb & 0xffffff); }

std::uint32_t Quad::getVertexColor(int vertex) const {
    checkVertex(vertex);
    return colors_[vertex];
}

void Quad::setVertexColor(int vertex, std::uint32_t rgb) {
    checkVertex(vertex);
    colors_[vertex] = rgb & 0xffffff;
}

double Quad::getVertexAlpha(int vertex) const {
    checkVertex(vertex);
    return alphas_[vertex];
}

void Quad::setVertexAlpha(int vertex, double alpha) {
    checkVertex(vertex);
    alphas_[vertex] = alpha;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return rect_;
    return getTransformationMatrix(targetSpace).transformRect(rect_);
}

void Quad::fillVertices(DrawQuad& out, const RenderState& state, const Rectangle& area) const {
    // Same order as the corner numbers, so index i picks the matching position, colour and alpha.
    const Point corners[4] = {{area.x, area.y}, {area.right(), area.y}, {area.x, area.bottom()}, {area.right(), area.bottom()}};
    for (int i = 0; i < 4; ++i) {
        QuadVertex& v = out.vertices[i];
        Point p = state.matrix.transformPoint(corners[i]);
        v.x = p.x;
        v.y = p.y;
        v.color = colors_[i];
        // The setter stores alphas as given and the clamp happens here: a vertex alpha of 1.5
        // under a state alpha of 0.5 draws at 0.5.
        v.alpha = state.alpha * std::clamp(alphas_[i], 0.0, 1.0);
    }
    out.blendMode = state.blendMode;
    out.clip = state.clip;
    out.object = this;
}

void Quad::render(RenderSupport& support, const RenderState& state) {
    DrawQuad q;
    fillVertices(q, state, rect_);
    support.drawQuad(q);
}

}  // namespace platform::display
