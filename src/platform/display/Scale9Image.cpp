/*
 * Draws a texture as a grid of up to nine quads. spans cuts each axis into start, middle and end,
 * once as sizes on screen and once as sizes in the texture, and render pairs the columns with the
 * rows. Position and texture offsets advance side by side but by different amounts, which is what
 * stretches the middle parts.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/RenderSupport.h"

namespace platform::display {

namespace {
// Splits `size` into three spans along one axis: the two fixed ends of the texture shrink in
// proportion when they do not fit; the middle takes the rest.
void spans(double textureSize, double gridStart, double gridSize, double size, double out[3], double tex[3]) {
    // For a texture of 30 with a grid from 10 of size 10, the texture parts are 10, 10, 10. A size
    // of 50 gives 10, 30, 10 on screen; a size of 10 gives a factor of 0.5 and so 5, 0, 5. The
    // clamps keep a grid that reaches beyond the texture from making negative parts.
    double start = std::max(0.0, gridStart);
    double end = std::max(0.0, textureSize - gridStart - gridSize);
    double middle = std::max(0.0, textureSize - start - end);
    tex[0] = start;
    tex[1] = middle;
    tex[2] = end;
    double fixed = start + end;
    if (size >= fixed) {
        out[0] = start;
        out[1] = size - fixed;
        out[2] = end;
    } else {
        double f = fixed > 0 ? size / fixed : 0;
        out[0] = start * f;
        out[1] = 0;
        out[2] = end * f;
    }
}
}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& scale9Grid)
    : texture_(std::move(texture)), grid_(scale9Grid) {
    if (!texture_) throw std::invalid_argument("Scale9Image needs a texture");
    width_ = texture_->width();
    height_ = texture_->height();
}

// The stored size is before scaling: with scaleX 2, a w of 100 stores 50. A scale of 0 counts as 1
// to avoid dividing by zero.
void Scale9Image::width(double w) { width_ = std::max(0.0, w / (scaleX() != 0 ? scaleX() : 1)); }
void Scale9Image::height(double h) { height_ = std::max(0.0, h / (scaleY() != 0 ? scaleY() : 1)); }

Rectangle Scale9Image::getBounds(const DisplayObject* targetSpace) const {
    Rectangle local{0, 0, width_, height_};
    if (targetSpace == this) return local;
    return getTransformationMatrix(targetSpace).transformRect(local);
}

void Scale9Image::render(RenderSupport& support, const RenderState& state) {
    if (texture_->root().disposed()) return;
    const double tw = texture_->contentWidth(), th = texture_->contentHeight();
    // Both sizes are divisors for the texture coordinates below.
    if (tw <= 0 || th <= 0) return;
    double w[3], tu[3], h[3], tv[3];
    spans(tw, grid_.x, grid_.width, width_, w, tu);
    spans(th, grid_.y, grid_.height, height_, h, tv);
    const double alpha = state.alpha;
    double y = 0, v = 0;
    for (int row = 0; row < 3; ++row) {
        double x = 0, u = 0;
        for (int col = 0; col < 3; ++col) {
            // Parts without area emit no quad, such as the middle column of an image narrower than
            // its two ends.
            if (w[col] > 0 && h[row] > 0) {
                DrawQuad q;
                const double px[2] = {x, x + w[col]}, py[2] = {y, y + h[row]};
                const double uu[2] = {u / tw, (u + tu[col]) / tw}, vv[2] = {v / th, (v + tv[row]) / th};
                for (int i = 0; i < 4; ++i) {
                    QuadVertex& qv = q.vertices[i];
                    // Bit 0 of i picks left or right and bit 1 top or bottom, giving top-left,
                    // top-right, bottom-left, bottom-right as DrawQuad expects.
                    Point p = state.matrix.transformPoint(px[i & 1], py[i >> 1]);
                    // The fractions are relative to this texture, while the quad samples the root
                    // texture, so they are converted.
                    Point uv = texture_->rootTexCoords(uu[i & 1], vv[i >> 1]);
                    qv.x = p.x;
                    qv.y = p.y;
                    qv.u = uv.x;
                    qv.v = uv.y;
                    qv.color = color_;
                    qv.alpha = alpha;
                }
                q.texture = &texture_->root();
                q.smoothing = smoothing_;
                q.blendMode = state.blendMode;
                q.clip = state.clip;
                q.object = this;
                support.drawQuad(q);
            }
            // Advances for skipped parts too: an empty middle adds nothing to x, but u must still
            // pass its texture part for the end to sample the right place.
            x += w[col];
            u += tu[col];
        }
        y += h[row];
        v += tv[row];
    }
}

}  // namespace platform::display
