/*
 * Draws a display tree through a Renderer's quad batcher, either the whole stage each frame or,
 * with damage tracking on, the rectangles that differ from the last frame. In the tracked case a
 * walk first records quads and filtered objects, the tracker compares them with the last frame's,
 * and the damaged part is redrawn into a kept canvas that is then copied to the output. Filters go
 * through pooled off-screen textures, and pictures are uploaded when a quad needs them or earlier
 * from a queue. The drawing calls read pixelScale_ and damageClip_, so both must fit the current
 * target.
 */
#include "platform/render/DisplayRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/core/Elapsed.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace platform::render {

namespace {

using display::Matrix;
using display::Rectangle;

// Off-screen textures larger than this on a side are not made; the object is drawn unfiltered.
constexpr int kMaxFilterSide = 4096;
// Boxes that start farther out than this are dropped before their corners are cast to int, where a
// larger value could be out of range.
constexpr double kFarAway = 1 << 24;
// Frames an off-screen texture of the filter pool may stay unused before it is freed.
constexpr int kPoolKeepFrames = 60;

// Auto has no factors of its own: where it reaches this point it draws as Normal, as does a value
// outside the enum.
BlendMode blendOf(display::BlendMode mode) {
    switch (mode) {
        case display::BlendMode::None:
            return BlendMode::None;
        case display::BlendMode::Add:
            return BlendMode::Add;
        case display::BlendMode::Multiply:
            return BlendMode::Multiply;
        case display::BlendMode::Screen:
            return BlendMode::Screen;
        case display::BlendMode::Erase:
            return BlendMode::Erase;
        case display::BlendMode::Auto:
        case display::BlendMode::Normal:
            break;
    }
    return BlendMode::Normal;
}

// Clamps first, because a value outside 0 to 255 would not fit the cast; 0.5 gives 127.5, which
// rounds to 128.
Uint8 byteOf(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0)); }

// Keeps a coordinate that rounding pushed just past an edge, such as 1.0000001, from sampling
// outside the texture.
float texCoord(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }

bool nearWhole(double v) { return std::abs(v - std::round(v)) < 1e-4; }

// Whether the quad shows its texels one to a pixel, unscaled, unturned and on whole pixels: every
// pixel's centre then falls on a texel's centre, where bilinear filtering gives that texel alone.
// Such a quad is sampled without filtering, which the rasteriser does at a fraction of the cost
// for the same picture.
bool texelPerPixel(const display::DrawQuad& quad, int textureWidth, int textureHeight) {
    // The first corner is the reference: it must sit on a whole pixel and a whole texel, and the
    // others must lie equally far from it in both. In a texture 64 texels wide, corners at x 10
    // and 42 with u 0 and 0.5 span 32 pixels and 32 texels and pass; a mirrored quad gives 32
    // against -32 and fails.
    const display::QuadVertex& o = quad.vertices[0];
    const double ou = o.u * textureWidth, ov = o.v * textureHeight;
    if (!nearWhole(o.x) || !nearWhole(o.y) || !nearWhole(ou) || !nearWhole(ov)) return false;
    for (std::size_t i = 1; i < quad.vertices.size(); ++i) {
        const display::QuadVertex& q = quad.vertices[i];
        // The texel moves with the pixel, and only with it: a translation.
        if (std::abs(q.x - o.x - (q.u * textureWidth - ou)) > 1e-4 || std::abs(q.y - o.y - (q.v * textureHeight - ov)) > 1e-4)
            return false;
    }
    return true;
}

// Three passes of a box blur of `radius` pixels over premultiplied pixels, close to a Gaussian.
void boxBlur(Pixels& px, int radius) {
    // Each round spreads a pixel's colour by radius, so by 3 * radius in all, which is the margin
    // layoutFilter leaves around the object; with less, the blur would be cut off at the picture's
    // edge.
    if (radius <= 0 || px.width <= 0 || px.height <= 0) return;
    std::vector<std::uint32_t> tmp(px.argb.size());
    // Blurs each line along one axis with a running sum: a step adds one pixel and drops one,
    // whatever the radius. src and dst must differ, because a pixel leaves the window after its
    // own position has been written.
    auto pass = [&](const std::vector<std::uint32_t>& src, std::vector<std::uint32_t>& dst, bool horizontal) {
        const int lines = horizontal ? px.height : px.width;
        const int len = horizontal ? px.width : px.height;
        const int window = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> std::size_t {
                i = std::clamp(i, 0, len - 1);
                return horizontal ? static_cast<std::size_t>(l) * px.width + i
                                  : static_cast<std::size_t>(i) * px.width + l;
            };
            int sum[4] = {0, 0, 0, 0};
            auto addPixel = [&](std::uint32_t p, int sign) {
                for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int>((p >> (8 * c)) & 0xFF);
            };
            // Outside the picture counts as transparent.
            for (int i = -radius; i <= radius; ++i)
                if (i >= 0 && i < len) addPixel(src[at(i)], 1);
            // The sum holds the pixels from i - radius to i + radius. Dividing by the full window
            // even at an edge makes the picture fade out there: with radius 1, a lone 255 becomes
            // 85 in itself and in both neighbours. Half the window is added to round to nearest,
            // and the largest sum, 255 * window, still gives 255, so no channel spills into the
            // next.
            for (int i = 0; i < len; ++i) {
                std::uint32_t out = 0;
                for (int c = 0; c < 4; ++c)
                    out |= static_cast<std::uint32_t>((sum[c] + window / 2) / window) << (8 * c);
                dst[at(i)] = out;
                const int leaving = i - radius, entering = i + radius + 1;
                if (leaving >= 0) addPixel(src[at(leaving)], -1);
                if (entering < len) addPixel(src[at(entering)], 1);
            }
        }
    };
    for (int p = 0; p < 3; ++p) {
        pass(px.argb, tmp, true);
        pass(tmp, px.argb, false);
    }
}

// A running 64-bit hash of the values a drawing depends on.
struct Hasher {
    std::uint64_t value = 0x9E3779B97F4A7C15ull;

    // Each step depends on the value so far, so the same words in another order give another hash.
    // The shift brings the high bits, which the multiplication mixes best, down to the low ones.
    void word(std::uint64_t v) {
        value = (value ^ v) * 0xFF51AFD7ED558CCDull;
        value ^= value >> 32;
    }
    // Hashes the bits, not the number: 0.0 and -0.0 differ, which costs at most a needless redraw.
    void mix(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        word(bits);
    }
    void mix(std::uint32_t v) { word(v); }
    void mix(std::uint64_t v) { word(v); }
    void mix(int v) { word(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void mix(bool v) { word(v ? 1 : 2); }
    void mix(const void* p) { word(reinterpret_cast<std::uintptr_t>(p)); }
    void mix(const SDL_Rect& r) {
        mix(r.x);
        mix(r.y);
        mix(r.w);
        mix(r.h);
    }
    template <class Enum>
    void mixEnum(Enum e) {
        word(static_cast<std::uint64_t>(e) + 0x100);
    }
};

// The pixels of a target that a clip lets through: all of them without one.
std::optional<SDL_Rect> clipPixels(const std::optional<Rectangle>& clip) {
    if (!clip) return std::nullopt;
    return clipToPixels(*clip);
}

// How a filtered object is drawn: its filter's settings in target pixels and the off-screen
// picture's place. The drawing and the damage tracker's bounds of it come from here alike.
struct FilterLayout {
    // Nothing: the bounds are empty, not finite or too far away, and the object is skipped.
    // Unfiltered: the off-screen picture would exceed kMaxFilterSide, so the object is drawn
    // straight to the target. Filtered: x0, y0, w and h are set and the off-screen path runs.
    enum class Mode { Nothing, Unfiltered, Filtered };
    Mode mode = Mode::Nothing;
    display::FragmentFilter::Kind kind = display::FragmentFilter::Kind::Blur;
    double effectAlpha = 1;
    std::uint32_t color = 0;
    int radius = 0;           // of the blur, in pixels
    int dx = 0, dy = 0;       // the shadow's offset
    int x0 = 0, y0 = 0;       // the off-screen picture's corner in the target
    int w = 0, h = 0;

    // The pixels of the target the filtered picture and its shadow cover.
    SDL_Rect cover() const {
        // A blur replaces the picture in place, while a shadow or glow adds a second copy at dx,
        // dy. Both must count as touched, or a shadow that moves would leave old pixels behind.
        SDL_Rect r{x0, y0, w, h};
        if (kind != display::FragmentFilter::Kind::Blur) r = unite(r, SDL_Rect{x0 + dx, y0 + dy, w, h});
        return r;
    }
};

// Works in target pixels: filter lengths are multiplied by pixelScale, the bounds by the state's
// matrix. The mode stays Nothing until the box has passed the checks, so the early returns draw
// nothing unless they set another mode. Recording and drawing must pass the same pixelScale, or
// the recorded bounds would not cover what is drawn.
FilterLayout layoutFilter(display::DisplayObject& object, const display::RenderState& state, double pixelScale) {
    const display::FragmentFilter& filter = *object.filter();
    FilterLayout l;
    l.kind = filter.kind();
    double blur = 0, distance = 0, angle = 0;
    switch (filter.kind()) {
        case display::FragmentFilter::Kind::DropShadow: {
            const auto& f = static_cast<const display::DropShadowFilter&>(filter);
            blur = f.blur;
            distance = f.distance;
            angle = f.angle;
            l.color = f.color;
            l.effectAlpha = f.alpha;
            break;
        }
        case display::FragmentFilter::Kind::Glow: {
            const auto& f = static_cast<const display::GlowFilter&>(filter);
            blur = f.blur;
            l.color = f.color;
            l.effectAlpha = f.alpha;
            break;
        }
        case display::FragmentFilter::Kind::Blur: {
            const auto& f = static_cast<const display::BlurFilter&>(filter);
            // There is one radius for both axes, so the larger blur is used for both.
            blur = std::max(f.blurX, f.blurY);
            break;
        }
    }
    // Half the blur, but at least 1 so that a small blur does not vanish: blur 4 at scale 2 gives
    // 4, while blur 0.5 at scale 1 rounds to 0 and is raised to 1.
    l.radius = blur > 0 ? std::max(1, static_cast<int>(std::lround(blur * pixelScale / 2))) : 0;
    const int pad = 3 * l.radius;
    l.dx = static_cast<int>(std::lround(distance * std::cos(angle) * pixelScale));
    l.dy = static_cast<int>(std::lround(distance * std::sin(angle) * pixelScale));

    const Rectangle box = state.matrix.transformRect(object.getBounds(&object));
    // The negated test also rejects a width or height that is NaN. The casts to int below rely on
    // finite values.
    if (!(box.width > 0 && box.height > 0) || !std::isfinite(box.x) || !std::isfinite(box.y) ||
        !std::isfinite(box.width) || !std::isfinite(box.height))
        return l;
    // Far outside any target: nothing of it can show.
    if (std::abs(box.x) > kFarAway || std::abs(box.y) > kFarAway) return l;
    if (box.width > kMaxFilterSide || box.height > kMaxFilterSide) {
        l.mode = FilterLayout::Mode::Unfiltered;
        return l;
    }
    // The corners are rounded outwards and widened by the margin: x 10.3 with width 20 and a
    // radius of 4 gives x0 = 10 - 12 = -2 and a right edge of 31 + 12 = 43, so w is 45.
    l.x0 = static_cast<int>(std::floor(box.x)) - pad;
    l.y0 = static_cast<int>(std::floor(box.y)) - pad;
    l.w = static_cast<int>(std::ceil(box.right())) + pad - l.x0;
    l.h = static_cast<int>(std::ceil(box.bottom())) + pad - l.y0;
    if (l.w <= 0 || l.h <= 0) return l;
    // The margin can push a box that passed the first test over the limit: 4090 pixels with a
    // radius of 4 become 4114.
    l.mode = l.w > kMaxFilterSide || l.h > kMaxFilterSide ? FilterLayout::Mode::Unfiltered : FilterLayout::Mode::Filtered;
    return l;
}

// Every setting of a filter that its picture depends on.
void mixFilter(Hasher& h, const display::FragmentFilter& filter) {
    // The kind goes in first, so that filters of different kinds with the same numbers do not hash
    // alike. A setting added to a filter must be mixed in here too, or changing it would not cause
    // a redraw.
    h.mixEnum(filter.kind());
    h.mix(filter.resolution());
    switch (filter.kind()) {
        case display::FragmentFilter::Kind::DropShadow: {
            const auto& f = static_cast<const display::DropShadowFilter&>(filter);
            for (double d : {f.distance, f.angle, f.alpha, f.blur}) h.mix(d);
            h.mix(f.color);
            break;
        }
        case display::FragmentFilter::Kind::Glow: {
            const auto& f = static_cast<const display::GlowFilter&>(filter);
            for (double d : {f.alpha, f.blur}) h.mix(d);
            h.mix(f.color);
            break;
        }
        case display::FragmentFilter::Kind::Blur: {
            const auto& f = static_cast<const display::BlurFilter&>(filter);
            for (double d : {f.blurX, f.blurY}) h.mix(d);
            break;
        }
    }
}

// The pixels a quad may touch: the box of its corners, grown by a pixel against rounding, within
// its clip.
SDL_Rect quadBounds(const display::DrawQuad& quad) {
    double x0 = quad.vertices[0].x, x1 = x0, y0 = quad.vertices[0].y, y1 = y0;
    for (const auto& v : quad.vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    const std::optional<SDL_Rect> clip = clipPixels(quad.clip);
    // A quad of corners that are not numbers is bounded by its clip alone.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return clip ? *clip : SDL_Rect{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
    constexpr double lim = 1 << 24;
    // The clamp keeps the casts defined and the differences below within an int. A corner at 10.2
    // gives a left edge of 10 - 1 = 9.
    const int left = static_cast<int>(std::clamp(std::floor(x0) - 1, -lim, lim));
    const int top = static_cast<int>(std::clamp(std::floor(y0) - 1, -lim, lim));
    const int right = static_cast<int>(std::clamp(std::ceil(x1) + 1, -lim, lim));
    const int bottom = static_cast<int>(std::clamp(std::ceil(y1) + 1, -lim, lim));
    const SDL_Rect box{left, top, right - left, bottom - top};
    return clip ? intersect(box, *clip) : box;
}

// Hands the display layer's render texture calls to a DisplayRenderer.
class Backend : public display::RenderTextureBackend {
public:
    // Holds a plain reference, so the renderer must outlive its use as the backend;
    // ~DisplayRenderer takes it out of service.
    explicit Backend(DisplayRenderer& renderer) : renderer_(renderer) {}
    void draw(display::RenderTexture& target, display::DisplayObject& object, const Matrix& matrix,
              double alpha) override {
        renderer_.drawToTexture(target, object, matrix, alpha);
    }
    void clear(display::RenderTexture& target, std::uint32_t argb) override { renderer_.clearTexture(target, argb); }
    std::vector<std::uint32_t> readPixels(display::RenderTexture& target) override {
        return renderer_.readTexture(target).argb;
    }

private:
    DisplayRenderer& renderer_;
};

}  // namespace

// Adjoining clips share no pixel and leave none out, because a centre on the common edge belongs
// to the right one alone. x 0.5 with width 1 gives ceil(0) = 0 and ceil(1) = 1, so just pixel 0,
// whose centre lies in [0.5, 1.5). A clip that is not finite lets nothing through.
SDL_Rect clipToPixels(const Rectangle& clip) {
    if (!std::isfinite(clip.x) || !std::isfinite(clip.y) || !std::isfinite(clip.width) || !std::isfinite(clip.height))
        return SDL_Rect{0, 0, 0, 0};
    // Pixel i is inside when its centre i + 0.5 lies in [left, right).
    const double x0 = std::ceil(clip.x - 0.5), y0 = std::ceil(clip.y - 0.5);
    const double x1 = std::ceil(clip.right() - 0.5), y1 = std::ceil(clip.bottom() - 0.5);
    constexpr double lim = 1 << 24;
    SDL_Rect r;
    r.x = static_cast<int>(std::clamp(x0, -lim, lim));
    r.y = static_cast<int>(std::clamp(y0, -lim, lim));
    // Measured from the clamped left edge; an inverted clip would give a negative width, which
    // becomes 0.
    r.w = std::max(0, static_cast<int>(std::clamp(x1, -lim, lim)) - r.x);
    r.h = std::max(0, static_cast<int>(std::clamp(y1, -lim, lim)) - r.y);
    return r;
}

// What a frame draws onto the stage, gathered by a walk before anything is drawn: the quads and
// the filtered objects in drawing order, grouped into items (the quads one object gives in a row,
// or one filtered object), each with what its pixels depend on and the pixels it may touch.
// Pictures are made ready on the GPU on the way, since whether a picture can be drawn at all is
// part of what its quads draw.
class DisplayRenderer::FrameRecorder : public display::RenderSupport {
public:
    // Holds a plain pointer, and the object is rendered again when it is drawn, so the tree must
    // not change between the walk and the drawing.
    struct Filtered {
        display::DisplayObject* object = nullptr;
        display::RenderState state;
    };
    // items and drawn grow together, entry for entry; drawQuad relies on their last entries
    // belonging to each other.
    struct Item {
        std::size_t first = 0, count = 0;  // its quads, when it is not filtered
        int filtered = -1;                 // its entry in `filters`, or -1
        SDL_Rect bounds{0, 0, 0, 0};
    };

    explicit FrameRecorder(DisplayRenderer& renderer) : renderer_(renderer) {}

    // Must run before each walk. After a comparison, drawn holds an older frame's items, which
    // have to go before new ones are added.
    void start(double pixelScale) {
        quads.clear();
        filters.clear();
        items.clear();
        drawn.clear();
        pixelScale_ = pixelScale;
        depth_ = 0;
    }

    // A quad extends the last item when the same object drew that item; another object or a
    // filtered one in between opens a new item. Quads wholly outside their clip enter neither
    // items nor digests, so a change to them damages nothing.
    void drawQuad(const display::DrawQuad& quad) override {
        if (depth_ > 0) {
            // Inside a filtered object: part of its picture.
            mixQuad(inner_, quad);
            return;
        }
        const SDL_Rect bounds = quadBounds(quad);
        if (areaOf(bounds) == 0) return;
        if (items.empty() || items.back().filtered >= 0 || drawn.back().key != quad.object) {
            items.push_back(Item{quads.size(), 0, -1, SDL_Rect{0, 0, 0, 0}});
            drawn.push_back(DrawnItem{quad.object, 0, SDL_Rect{0, 0, 0, 0}});
            current_ = Hasher{};
        }
        mixQuad(current_, quad);
        quads.push_back(quad);
        Item& item = items.back();
        ++item.count;
        item.bounds = unite(item.bounds, bounds);
        // Copied after each quad, so the item is complete whenever the walk moves on to another
        // object.
        drawn.back().digest = current_.value;
        drawn.back().bounds = item.bounds;
    }

    // An object too large to filter gets bounds without limit, as its quads are not measured, and
    // so counts as reaching everywhere inside its clip.
    void drawFiltered(display::DisplayObject& object, const display::RenderState& state) override {
        if (depth_ > 0) {
            mixFiltered(inner_, object, state);
            return;
        }
        const FilterLayout layout = layoutFilter(object, state, pixelScale_);
        if (layout.mode == FilterLayout::Mode::Nothing) return;
        SDL_Rect bounds{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
        if (layout.mode == FilterLayout::Mode::Filtered) bounds = layout.cover();
        if (const std::optional<SDL_Rect> clip = clipPixels(state.clip)) bounds = intersect(bounds, *clip);
        if (areaOf(bounds) == 0) return;
        // Reset at the outermost filtered object alone; those nested in it add to the same hash.
        inner_ = Hasher{};
        mixFiltered(inner_, object, state);
        items.push_back(Item{0, 0, static_cast<int>(filters.size()), bounds});
        filters.push_back(Filtered{&object, state});
        drawn.push_back(DrawnItem{&object, inner_.value, bounds});
    }

    // A digest of the whole frame: its items in order.
    std::uint64_t digest() const {
        Hasher h;
        for (const DrawnItem& d : drawn) {
            h.mix(d.digest);
            h.mix(d.bounds);
        }
        return h.value;
    }

    std::vector<display::DrawQuad> quads;
    std::vector<Filtered> filters;
    std::vector<Item> items;
    std::vector<DrawnItem> drawn;  // one a item, for the damage tracker

private:
    void mixQuad(Hasher& h, const display::DrawQuad& quad) {
        for (const auto& v : quad.vertices) {
            h.mix(v.x);
            h.mix(v.y);
            h.mix(v.u);
            h.mix(v.v);
            h.mix(v.color);
            h.mix(v.alpha);
        }
        if (quad.texture) {
            display::Texture& root = quad.texture->root();
            h.mix(root.serial());
            h.mix(root.version());
            // Whether the picture can be drawn now, and which GPU texture holds it: pixels that
            // arrive, or a texture the GPU side made anew, change what the quad draws.
            const GpuTexture* gpu = renderer_.gpuTexture(*quad.texture);
            h.mix(static_cast<const void*>(gpu));
            h.mix(gpu ? static_cast<const void*>(gpu->sdl()) : nullptr);
        } else {
            h.mix(std::uint64_t{0});
        }
        h.mixEnum(quad.smoothing);
        h.mixEnum(quad.blendMode);
        // Hashed in whole pixels, so a clip that moves too little to let other pixels through
        // causes no redraw.
        const std::optional<SDL_Rect> clip = clipPixels(quad.clip);
        h.mix(clip.has_value());
        if (clip) h.mix(*clip);
    }

    // h has to be inner_: the object's quads come back through drawQuad, which adds them to inner_
    // while depth_ is above 0. depth_ is a count and not a flag, since a filtered object may
    // contain others.
    void mixFiltered(Hasher& h, display::DisplayObject& object, const display::RenderState& state) {
        mixFilter(h, *object.filter());
        h.mix(state.alpha);
        h.mixEnum(state.blendMode);
        const std::optional<SDL_Rect> clip = clipPixels(state.clip);
        h.mix(clip.has_value());
        if (clip) h.mix(*clip);
        // The object's own quads, as drawn into the off-screen texture (in the target's space).
        ++depth_;
        object.render(*this, state);
        --depth_;
    }

    DisplayRenderer& renderer_;
    double pixelScale_ = 1;
    int depth_ = 0;
    Hasher current_;
    Hasher inner_;
};

DisplayRenderer::DisplayRenderer(Renderer& renderer)
    : renderer_(renderer), recorder_(std::make_unique<FrameRecorder>(*this)) {}

DisplayRenderer::~DisplayRenderer() {
    // Another backend may have been registered since. This one is taken out because it refers to
    // the object being destroyed; a different one is left in place.
    if (backend_ && display::RenderTexture::backend() == backend_) display::RenderTexture::backend(nullptr);
}

void DisplayRenderer::serveRenderTextures() {
    // One Backend is kept over repeated calls, so that the destructor can recognise it.
    if (!backend_) backend_ = std::make_shared<Backend>(*this);
    display::RenderTexture::backend(backend_);
}

// Calls object.render directly, so the object's own visibility, alpha, blend mode and filter are
// applied here. It draws over what the target already holds, without clearing it. pixelScale_,
// damageClip_ and the render target are put back at the end, so that drawing under way around it
// goes on undisturbed.
void DisplayRenderer::drawToTexture(display::Texture& target, display::DisplayObject& object, const Matrix& matrix,
                                    double alpha) {
    GpuTexture* gpu = gpuTarget(target);
    if (!gpu || !object.visible()) return;
    display::RenderState state;
    const double scale = target.root().scale();
    // From the texture's own units to its pixels: at scale 2, a point at 10 lands on 20.
    state.matrix = matrix.then(Matrix::scaling(scale, scale));
    state.alpha = std::clamp(alpha, 0.0, 1.0) * std::clamp(object.alpha(), 0.0, 1.0);
    state.blendMode = object.blendMode() == display::BlendMode::Auto ? display::BlendMode::Normal : object.blendMode();
    if (state.alpha <= 0) return;
    const double outerScale = pixelScale_;
    pixelScale_ = scale;
    // Another target: the stage's damage clip has no say in it.
    const std::optional<SDL_Rect> damage = std::exchange(damageClip_, std::nullopt);
    renderer_.pushTarget(*gpu);
    if (object.filter())
        drawFiltered(object, state);
    else
        object.render(*this, state);
    renderer_.popTarget();
    damageClip_ = damage;
    pixelScale_ = outerScale;
}

// A target that has no GPU texture yet gets a cleared one from gpuTarget and reads as transparent.
// An empty result means that the texture is disposed or has no size.
Pixels DisplayRenderer::readTexture(display::Texture& target) {
    GpuTexture* gpu = gpuTarget(target);
    if (!gpu) return {};
    renderer_.pushTarget(*gpu);
    Pixels px = renderer_.readPixels();
    renderer_.popTarget();
    return px;
}

void DisplayRenderer::clearTexture(display::Texture& target, std::uint32_t straightArgb) {
    GpuTexture* gpu = gpuTarget(target);
    if (!gpu) return;
    renderer_.pushTarget(*gpu);
    // The target holds premultiplied colours, while the caller gives a straight one.
    renderer_.clear(display::Texture::premultiply(straightArgb));
    renderer_.popTarget();
}

StageFit DisplayRenderer::stageFit(const display::Stage& stage) const {
    int w = 0, h = 0;
    renderer_.outputSize(w, h);
    return fitStage(stage.stageWidth(), stage.stageHeight(), w, h);
}

namespace {

// Damaged rectangles closer than this many wasted pixels are drawn as one, and a frame draws at
// most this many (each one draws again the quads that reach into it).
constexpr std::int64_t kDamageSlack = 64 * 64;
constexpr std::size_t kMaxDamageRects = 8;

// Takes stage coordinates to output pixels: at scale 2 and offset 10, x 5 lands on 20. The
// viewport as clip keeps what sticks out of the stage off the bars beside it.
display::RenderState stageState(const StageFit& fit) {
    display::RenderState base;
    base.matrix = Matrix(fit.scale, 0, 0, fit.scale, fit.offsetX, fit.offsetY);
    base.clip = Rectangle(fit.viewport.x, fit.viewport.y, fit.viewport.w, fit.viewport.h);
    return base;
}

bool sameFit(const StageFit& a, const StageFit& b) {
    // Compared exactly, since a small difference in scale or offset can already move pixels, and a
    // false alarm costs just one whole redraw.
    return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.viewport.x == b.viewport.x &&
           a.viewport.y == b.viewport.y && a.viewport.w == b.viewport.w && a.viewport.h == b.viewport.h;
}

}  // namespace

using platform::core::nanosSince;

// Returns false when damage tracking found nothing to draw or the output has no size; the output
// is then left as it was and finishFrame does not run. Without tracking, the whole stage is drawn
// on each call and the result is true.
bool DisplayRenderer::renderStage(display::Stage& stage) {
    const auto t0 = std::chrono::steady_clock::now();
    const StageFit fit = stageFit(stage);
    if (damageTracking_) {
        const bool drawn = drawDamage(stage, fit);
        stats_.renderNs += nanosSince(t0);
        return drawn;
    }
    drawWholeStage(stage, fit);
    int w = 0, h = 0;
    renderer_.outputSize(w, h);
    stats_.pixelsDrawn += static_cast<std::uint64_t>(std::max(0, w)) * static_cast<std::uint64_t>(std::max(0, h));
    ++stats_.damageRects;
    finishFrame();
    stats_.renderNs += nanosSince(t0);
    return true;
}

void DisplayRenderer::drawWholeStage(display::Stage& stage, const StageFit& fit) {
    // Covers the whole output, which leaves the bars around the viewport black.
    renderer_.clear(0xFF000000);
    if (fit.viewport.w <= 0 || fit.viewport.h <= 0) return;
    renderer_.fillRect(fit.viewport, 0xFF000000 | stage.color());
    // Set before the walk, since drawFiltered reads it to size blurs and shadow offsets.
    pixelScale_ = fit.scale;
    display::RenderSupport::renderChild(stage, *this, stageState(fit));
}

// Records the frame, finds what differs, draws that part into canvas_ and copies the canvas to the
// output. The canvas is needed because SDL does not promise that the output keeps its pixels after
// it has been presented. When no damage is found, the canvas already holds the right picture.
bool DisplayRenderer::drawDamage(display::Stage& stage, const StageFit& fit) {
    int w = 0, h = 0;
    renderer_.outputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    const bool hasViewport = fit.viewport.w > 0 && fit.viewport.h > 0;
    // The canvas cannot be patched when it is missing, stale or of another size. A new layout or
    // stage colour also asks for a whole redraw, as it changes pixels that no item accounts for.
    const bool whole = !canvasValid_ || !canvas_ || canvas_->width() != w || canvas_->height() != h ||
                       !sameFit(fit, canvasFit_) || stage.color() != canvasColor_;
    pixelScale_ = fit.scale;
    recorder_->start(fit.scale);
    if (hasViewport) display::RenderSupport::renderChild(stage, *recorder_, stageState(fit));
    damage_.clear();
    // Runs for a whole redraw too, because the tracker must take over this frame's items for the
    // next comparison. The swap touches drawn alone; quads, filters and items stay ready for
    // drawRecorded.
    tracker_.compare(recorder_->drawn, damage_);
    if (whole) {
        damage_.assign(1, SDL_Rect{0, 0, w, h});
    } else {
        // Nothing is drawn outside the viewport, so damage there is cut off. Rectangles left empty
        // are dropped by mergeDamage, which also makes the rest free of overlaps, so the loop
        // below draws no pixel twice.
        for (SDL_Rect& r : damage_) r = intersect(r, fit.viewport);
        mergeDamage(damage_, kDamageSlack, kMaxDamageRects);
    }
    if (damage_.empty()) return false;

    if (!canvas_ || canvas_->width() != w || canvas_->height() != h)
        canvas_ = renderer_.createTexture(w, h, GpuTexture::Access::Target);
    renderer_.pushTarget(*canvas_);
    if (whole) {
        renderer_.clear(0xFF000000);
        if (hasViewport) {
            renderer_.fillRect(fit.viewport, 0xFF000000 | stage.color());
            drawRecorded(std::nullopt);
        }
    } else {
        for (const SDL_Rect& r : damage_) {
            // The stage's colour under the rectangle, then everything that reaches into it.
            renderer_.fillRect(r, 0xFF000000 | stage.color());
            // drawQuad and drawFiltered cut everything to this rectangle, which keeps the pixels
            // around it from being blended a second time.
            damageClip_ = r;
            drawRecorded(r);
        }
        damageClip_.reset();
    }
    renderer_.popTarget();
    // None replaces the output's pixels, so nothing left there shows through. The whole canvas is
    // copied, not just the damage.
    drawImageQuad(*canvas_, 0, 0, w, h, 1, BlendMode::None, std::nullopt);
    canvasValid_ = true;
    canvasFit_ = fit;
    canvasColor_ = stage.color();
    for (const SDL_Rect& r : damage_) stats_.pixelsDrawn += static_cast<std::uint64_t>(areaOf(r));
    stats_.damageRects += damage_.size();
    finishFrame();
    return true;
}

// With an area, items whose bounds miss it are skipped; the exact cut comes from damageClip_,
// which the caller sets to the same rectangle. Items keep their recorded order, on which blending
// depends.
void DisplayRenderer::drawRecorded(const std::optional<SDL_Rect>& area) {
    const FrameRecorder& frame = *recorder_;
    for (const FrameRecorder::Item& item : frame.items) {
        if (area && !overlaps(item.bounds, *area)) continue;
        if (item.filtered >= 0) {
            const FrameRecorder::Filtered& f = frame.filters[static_cast<std::size_t>(item.filtered)];
            drawFiltered(*f.object, f.state);
        } else {
            for (std::size_t q = item.first; q < item.first + item.count; ++q) drawQuad(frame.quads[q]);
        }
    }
}

void DisplayRenderer::damageTracking(bool on) {
    // Setting the current value again must not cost the canvas and a whole redraw.
    if (on == damageTracking_) return;
    damageTracking_ = on;
    invalidate();
    if (!on) canvas_.reset();
}

// With the canvas marked stale, the next tracked frame is drawn whole whatever the comparison
// finds. The tracker's items go with it, as they described that canvas.
void DisplayRenderer::invalidate() {
    canvasValid_ = false;
    tracker_.forget();
}

// Walks the tree without queueing quads and compares a fingerprint of the frame with that of the
// previous call. Each call replaces the fingerprint, so asking twice about an unchanged stage
// gives true the second time; the first call, and the first after captureStage, give false. The
// walk may upload pictures but leaves the tracker alone.
bool DisplayRenderer::sameAsLastFrame(display::Stage& stage) {
    const StageFit fit = stageFit(stage);
    recorder_->start(fit.scale);
    if (fit.viewport.w > 0 && fit.viewport.h > 0)
        display::RenderSupport::renderChild(stage, *recorder_, stageState(fit));
    Hasher digest;
    digest.mix(recorder_->digest());
    // The layout and the stage's colour show even where no item is drawn, so the items' digest
    // does not cover them.
    digest.mix(fit.viewport);
    digest.mix(fit.scale);
    digest.mix(stage.color());
    const bool same = haveDigest_ && digest.value == lastDigest_;
    lastDigest_ = digest.value;
    haveDigest_ = true;
    return same;
}

Pixels DisplayRenderer::captureStage(display::Stage& stage) {
    // The output now shows this frame, whatever the last fingerprint was of.
    haveDigest_ = false;
    // Without this, tracking could find no change and skip the drawing, and the output would hold
    // no fresh frame to read.
    invalidate();
    renderStage(stage);
    Pixels px = renderer_.readPixels();
    // Erase, for one, lowers the target's alpha; the captured picture is made opaque whatever was
    // left there.
    for (std::uint32_t& p : px.argb) p |= 0xFF000000;
    return px;
}

Pixels DisplayRenderer::lastFrame() {
    Pixels px;
    // A current canvas is preferred, since it still holds the frame after the output has been
    // presented.
    if (damageTracking_ && canvas_ && canvasValid_) {
        renderer_.pushTarget(*canvas_);
        px = renderer_.readPixels();
        renderer_.popTarget();
    } else {
        px = renderer_.readPixels();
    }
    for (std::uint32_t& p : px.argb) p |= 0xFF000000;
    return px;
}

std::vector<std::uint8_t> DisplayRenderer::captureFrame(display::Stage& stage) { return encodePng(captureStage(stage)); }

void DisplayRenderer::renderTree(display::DisplayObject& root, const Matrix& matrix, double pixelScale) {
    // A scale of 0 or less would undo blur radii and shadow offsets, so 1 takes its place.
    // finishFrame is not called here: quads may wait in the batch, and pooled textures do not age.
    pixelScale_ = pixelScale > 0 ? pixelScale : 1;
    display::RenderSupport::renderTree(root, *this, matrix);
}

void DisplayRenderer::finishFrame() {
    // The flush comes first, because queued quads still point to the SDL textures that the next
    // steps may free.
    renderer_.batcher().flush();
    frameStatics_.clear();
    for (auto it = pool_.begin(); it != pool_.end();) {
        // takeTarget sets the count to 0, so it reaches 1 at the end of the frame that used the
        // texture and 61 sixty frames later, when the entry is erased.
        if (!it->second.inUse && ++it->second.unusedFrames > kPoolKeepFrames)
            it = pool_.erase(it);
        else
            ++it;
    }
}

// Finds or makes the GPU copy of the root texture. The root owns it through its native handle, so
// the pointer returned is borrowed and lasts until that handle is replaced. Null means that
// nothing can be drawn now: the texture is disposed, has no pixels or too few of them. The call
// may flush the batch and release the CPU pixels.
GpuTexture* DisplayRenderer::gpuTexture(display::Texture& texture) {
    display::Texture& root = texture.root();
    if (root.disposed()) return nullptr;
    if (root.isRenderTarget()) return gpuTarget(root);
    auto* gpu = static_cast<GpuTexture*>(root.nativeHandle().get());
    const bool usable = gpu && gpu->alive() && gpu->renderer() == renderer_.sdl();
    // Up to date on the GPU: drawn from there, whether or not the CPU still holds a copy.
    if (usable && root.nativeVersion() == root.version()) return gpu;
    if (!root.hasPixels()) return nullptr;
    const auto t0 = std::chrono::steady_clock::now();
    // Asked before pixels() is called below, so that a picture not yet in memory is counted;
    // makeNs times that first call apart from the upload.
    if (!root.pixelsInMemory()) ++stats_.madeAtUpload;
    const int w = root.pixelWidth(), h = root.pixelHeight();
    // The upload takes w * h pixels from the buffer, so a shorter one must not get through.
    const bool complete = w > 0 && h > 0 && root.pixels().size() >= static_cast<std::size_t>(w) * h;
    stats_.makeNs += nanosSince(t0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!complete) return nullptr;
    // Quads waiting in the batch draw the pixels they were queued with.
    if (gpu) renderer_.batcher().flush();
    ++stats_.uploads;
    stats_.uploadedBytes += static_cast<std::uint64_t>(w) * h * 4;
    if (usable && gpu->width() == w && gpu->height() == h && !gpu->isTarget()) {
        gpu->replace(root.pixels().data(), w);
        // The same handle is stored with the new version; otherwise the next call would upload the
        // same pixels again.
        root.nativeHandle(root.nativeHandle(), root.version());
    } else {
        std::shared_ptr<GpuTexture> made = renderer_.createTexture(w, h);
        made->upload(root.pixels().data(), w);
        // Taken before the move, which leaves made empty. Storing the new handle lets go of the
        // old one, a further reason for the flush above.
        gpu = made.get();
        root.nativeHandle(std::move(made), root.version());
    }
    // Comes last, since the upload reads these pixels. Later calls find the version current and
    // return before they ask for them.
    if (releaseUploaded_) root.releasePixels();
    stats_.uploadNs += nanosSince(t1);
    return gpu;
}

// The queue holds weak references, so a texture dropped before its turn is not kept alive and is
// passed over.
void DisplayRenderer::uploadAhead(const std::shared_ptr<display::Texture>& texture) {
    if (texture) uploadQueue_.push_back(texture);
}

// Queues a parent's picture before its children's. A texture shared by several images is queued
// several times, which costs little, as uploadQueued skips those already current.
void DisplayRenderer::uploadAheadOf(const display::DisplayObject& root, bool self) {
    // The root's own visibility and alpha are left aside: it is about to be shown.
    if (!self && (!root.visible() || root.alpha() <= 0)) return;
    if (const auto* image = dynamic_cast<const display::Image*>(&root)) uploadAhead(image->texture());
    if (const auto* image = dynamic_cast<const display::Scale9Image*>(&root)) uploadAhead(image->texture());
    if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&root))
        for (const auto& child : container->children())
            if (child) uploadAheadOf(*child, false);
}

// Uploads from the front until the next texture would exceed the budget, and returns the bytes
// uploaded. The first upload of a call may exceed it, or a texture larger than the budget would
// block the queue for good: with a budget of 1000000, one of 512 by 512 (1048576 bytes) still goes
// and the next waits. A budget of 0 uploads nothing.
std::uint64_t DisplayRenderer::uploadQueued(std::uint64_t budgetBytes) {
    const std::uint64_t before = stats_.uploadedBytes;
    bool any = false;
    while (!uploadQueue_.empty()) {
        const std::shared_ptr<display::Texture> texture = uploadQueue_.front().lock();
        if (texture && !texture->root().disposed() && !texture->root().isRenderTarget()) {
            display::Texture& root = texture->root();
            auto* gpu = static_cast<GpuTexture*>(root.nativeHandle().get());
            const bool current = gpu && gpu->alive() && gpu->renderer() == renderer_.sdl() && root.nativeVersion() == root.version();
            if (!current) {
                const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(0, root.pixelWidth())) *
                                            static_cast<std::uint64_t>(std::max(0, root.pixelHeight())) * 4;
                // Within the budget, or the first of the call.
                if (any && stats_.uploadedBytes - before + bytes > budgetBytes) break;
                if (!any && budgetBytes == 0) break;
                // An entry leaves the queue even if this gives no GPU texture; drawQuad asks again
                // when the picture is drawn.
                gpuTexture(root);
                any = true;
            }
        }
        uploadQueue_.pop_front();
    }
    return stats_.uploadedBytes - before;
}

// Returns the root's render target, or makes one when the handle is empty, dead, of another SDL
// renderer or not a target. A target made anew starts transparent; what was drawn into the old one
// is not brought back.
GpuTexture* DisplayRenderer::gpuTarget(display::Texture& texture) {
    display::Texture& root = texture.root();
    if (root.disposed()) return nullptr;
    auto* gpu = static_cast<GpuTexture*>(root.nativeHandle().get());
    if (gpu && gpu->alive() && gpu->renderer() == renderer_.sdl() && gpu->isTarget()) return gpu;
    const int w = root.pixelWidth(), h = root.pixelHeight();
    if (w <= 0 || h <= 0) return nullptr;
    std::shared_ptr<GpuTexture> made = renderer_.createTexture(w, h, GpuTexture::Access::Target);
    renderer_.pushTarget(*made);
    // The content of a new SDL target texture is undefined until it is cleared.
    renderer_.clear(0);
    renderer_.popTarget();
    gpu = made.get();
    root.nativeHandle(std::move(made), root.version());
    return gpu;
}

void DisplayRenderer::drawQuad(const display::DrawQuad& quad) {
    BatchState state;
    if (quad.clip) {
        const SDL_Rect r = clipToPixels(*quad.clip);
        // Returning before gpuTexture means that a quad with nothing to show causes no upload.
        if (r.w <= 0 || r.h <= 0) return;
        state.clip = r;
    }
    if (damageClip_) {
        state.clip = state.clip ? intersect(*state.clip, *damageClip_) : *damageClip_;
        if (state.clip->w <= 0 || state.clip->h <= 0) return;
    }
    if (quad.texture) {
        GpuTexture* gpu = gpuTexture(*quad.texture);
        // The quad is left out for now. mixQuad hashes the absent GPU texture, so the object
        // counts as changed once there is one.
        if (!gpu) return;
        state.texture = gpu->sdl();
        state.smoothing = quad.smoothing != display::TextureSmoothing::None &&
                          !texelPerPixel(quad, gpu->width(), gpu->height());
    }
    state.blend = blendOf(quad.blendMode);
    QuadVertices v;
    for (int i = 0; i < 4; ++i) {
        const display::QuadVertex& q = quad.vertices[static_cast<std::size_t>(i)];
        const double a = std::clamp(q.alpha, 0.0, 1.0);
        v.v[i].position = SDL_FPoint{static_cast<float>(q.x), static_cast<float>(q.y)};
        // Colour is premultiplied here, as the blend factors expect: 0xFF8000 at alpha 0.5 gives
        // red 128, green 64, blue 0 and alpha 128.
        v.v[i].color = SDL_Color{byteOf(((q.color >> 16) & 0xFF) / 255.0 * a), byteOf(((q.color >> 8) & 0xFF) / 255.0 * a),
                                 byteOf((q.color & 0xFF) / 255.0 * a), byteOf(a)};
        v.v[i].tex_coord = SDL_FPoint{texCoord(q.u), texCoord(q.v)};
    }
    renderer_.batcher().add(state, v);
}

// Reuses a free texture of exactly this size or adds one. It may hold an older picture, so the
// caller must clear it, and must reset inUse when done. The mark keeps a nested filtered object
// from getting the texture its parent is being drawn into.
GpuTexture& DisplayRenderer::takeTarget(int width, int height) {
    auto range = pool_.equal_range({width, height});
    for (auto it = range.first; it != range.second; ++it) {
        if (!it->second.inUse) {
            it->second.inUse = true;
            it->second.unusedFrames = 0;
            return *it->second.texture;
        }
    }
    PoolEntry entry;
    entry.texture = renderer_.createTexture(width, height, GpuTexture::Access::Target);
    entry.inUse = true;
    return *pool_.emplace(std::make_pair(width, height), std::move(entry))->second.texture;
}

// The texture stays in frameStatics_ until finishFrame, because a queued quad refers to it by its
// SDL pointer alone.
GpuTexture& DisplayRenderer::staticFrom(const Pixels& pixels) {
    frameStatics_.push_back(renderer_.createTexture(pixels.width, pixels.height));
    frameStatics_.back()->upload(pixels.argb.data(), pixels.width);
    return *frameStatics_.back();
}

// damageClip_ is not applied here, so the caller must pass a clip that already includes it.
void DisplayRenderer::drawImageQuad(GpuTexture& texture, double x, double y, double w, double h, double alpha,
                                    BlendMode blend, const std::optional<SDL_Rect>& clip) {
    // A premultiplied picture is faded by scaling colour and alpha alike, hence one value for all
    // four channels.
    const Uint8 k = byteOf(alpha);
    const SDL_Color c{k, k, k, k};
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    const float x1 = static_cast<float>(x + w), y1 = static_cast<float>(y + h);
    QuadVertices q{{{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}}};
    BatchState state;
    state.texture = texture.sdl();
    state.blend = blend;
    // The callers draw one texel to a pixel at whole positions, where filtering would cost time
    // and change nothing.
    state.smoothing = false;
    state.clip = clip;
    renderer_.batcher().add(state, q);
}

// Renders the object off-screen, blurs on the CPU where the filter asks for it, and queues the
// result; for a shadow or glow the coloured shape goes first and the object over it. The whole
// picture is made even when a damage rectangle shows part of it, as a blur draws on pixels outside
// the clip.
void DisplayRenderer::drawFiltered(display::DisplayObject& object, const display::RenderState& state) {
    const FilterLayout l = layoutFilter(object, state, pixelScale_);
    if (l.mode == FilterLayout::Mode::Nothing) return;
    if (l.mode == FilterLayout::Mode::Unfiltered) {
        object.render(*this, state);
        return;
    }
    std::optional<SDL_Rect> clip = clipPixels(state.clip);
    // Worked out before damageClip_ is set aside, and applied to the finished pictures alone.
    if (damageClip_) clip = clip ? intersect(*clip, *damageClip_) : *damageClip_;
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    const int x0 = l.x0, y0 = l.y0, w = l.w, h = l.h;

    // The object alone, at full alpha, in an off-screen texture over its bounds (where the
    // damage clip has no say).
    const std::optional<SDL_Rect> damage = std::exchange(damageClip_, std::nullopt);
    GpuTexture& picture = takeTarget(w, h);
    renderer_.pushTarget(picture);
    renderer_.clear(0);
    display::RenderState inner;
    // Moves the corner x0, y0 to 0, 0. Alpha, blend mode and clip are left at their defaults and
    // applied once, when the picture is drawn to the target; passing them on here would apply them
    // twice.
    inner.matrix = state.matrix.then(Matrix::translation(-x0, -y0));
    object.render(*this, inner);
    GpuTexture* drawn = &picture;
    if (l.kind == display::FragmentFilter::Kind::Blur && l.radius > 0) {
        // Has to come before popTarget, since readPixels reads the current target.
        Pixels px = renderer_.readPixels();
        boxBlur(px, l.radius);
        drawn = &staticFrom(px);
    }
    renderer_.popTarget();

    const BlendMode blend = blendOf(state.blendMode);
    GpuTexture* silhouetteTarget = nullptr;
    if (l.kind != display::FragmentFilter::Kind::Blur) {
        // A one-colour copy of the shape: the target holds the colour with alpha 0, and the
        // silhouette blend keeps it scaled by the picture's alpha.
        GpuTexture& silhouette = takeTarget(w, h);
        renderer_.pushTarget(silhouette);
        // With red 0xFF0000, a picture alpha of 0.5 leaves red 128 and alpha 128, which is already
        // premultiplied.
        renderer_.clear(l.color & 0xFFFFFF);
        drawImageQuad(picture, 0, 0, w, h, 1, BlendMode::Silhouette, std::nullopt);
        silhouetteTarget = &silhouette;
        GpuTexture* shape = &silhouette;
        if (l.radius > 0) {
            Pixels px = renderer_.readPixels();
            boxBlur(px, l.radius);
            shape = &staticFrom(px);
        }
        renderer_.popTarget();
        // Queued before the object, so that it lies beneath. For a glow the offset is 0.
        drawImageQuad(*shape, x0 + l.dx, y0 + l.dy, w, h, state.alpha * std::clamp(l.effectAlpha, 0.0, 1.0), blend,
                      clip);
    }
    drawImageQuad(*drawn, x0, y0, w, h, state.alpha, blend, clip);
    // The early returns above come before the clip is set aside, so this is the one place that
    // must restore it.
    damageClip_ = damage;
    // The quads queued above draw before anything renders into these textures again: switching
    // the target flushes the batch.
    for (auto& [size, entry] : pool_) {
        if (entry.texture.get() == &picture || entry.texture.get() == silhouetteTarget) entry.inUse = false;
    }
}

}  // namespace platform::render
