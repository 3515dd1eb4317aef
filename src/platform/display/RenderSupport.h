#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;
class Texture;

// What the walk has gathered on the way down to an object.
struct RenderState {
    // From the object's space into the target's pixels (the stage fit for the screen).
    Matrix matrix;
    // The product of the alphas on the way, each clamped to [0, 1].
    double alpha = 1;
    // Never Auto: an Auto object takes its parent's mode.
    BlendMode blendMode = BlendMode::Normal;
    // The clip in target space (axis-aligned); nested clips intersect.
    std::optional<Rectangle> clip;
};

// One corner of a quad, ready for the GPU.
struct QuadVertex {
    double x = 0, y = 0;  // target space
    double u = 0, v = 0;  // over the whole root texture, 0..1
    std::uint32_t color = 0xffffff;  // 0xRRGGBB tint, not premultiplied
    double alpha = 1;     // final alpha in [0, 1]
};

// One textured (or plain coloured) quad. Vertices are top-left, top-right, bottom-left and
// bottom-right of the object's rectangle: triangles 0-1-2 and 1-3-2.
struct DrawQuad {
    std::array<QuadVertex, 4> vertices;
    // The root texture to sample (nullptr: the plain vertex colours). Its native slot holds the
    // renderer's GPU texture; see Texture.
    Texture* texture = nullptr;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rectangle> clip;
    const DisplayObject* object = nullptr;
};

// The receiver of the drawing walk; the renderer implements it.
//
// The walk: `renderChild(child, support, parentState)` skips an object that is invisible, has
// alpha <= 0 or a zero scale; otherwise it composes the child's matrix, alpha and blend mode onto
// the parent's state and, when the object has a filter, hands it to `drawFiltered`, else calls
// `object.render(support, state)`. Quads and images emit one `drawQuad`; containers apply their
// clip and walk their children in order; the stage starts with `renderStage`.
class RenderSupport {
public:
    virtual ~RenderSupport() = default;

    virtual void drawQuad(const DrawQuad& quad) = 0;

    // An object with a filter: the renderer draws `object.render(...)` into an off-screen texture
    // and then the filtered result. The default draws the object as if it had no filter.
    virtual void drawFiltered(DisplayObject& object, const RenderState& state);

    // Draws `child` under the parent's state (see above).
    static void renderChild(DisplayObject& child, RenderSupport& support, const RenderState& parentState);
    // The state of `child` under the parent's state.
    static RenderState childState(const DisplayObject& child, const RenderState& parentState);
    // Draws a whole tree from its root, with `root` as the matrix of the target.
    static void renderTree(DisplayObject& root, RenderSupport& support, const Matrix& target = Matrix{});
};

// A RenderSupport that keeps every quad; for tests and for tools that look at a frame.
class QuadCollector : public RenderSupport {
public:
    void drawQuad(const DrawQuad& quad) override { quads.push_back(quad); }
    std::vector<DrawQuad> quads;
};

}  // namespace platform::display
