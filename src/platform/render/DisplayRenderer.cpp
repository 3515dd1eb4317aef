#include "platform/render/DisplayRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/DisplayObject.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace platform::render {

namespace {

using display::Matrix;
using display::Rectangle;

// Off-screen textures larger than this on a side are not made; the object is drawn unfiltered.
constexpr int kMaxFilterSide = 4096;
constexpr double kFarAway = 1 << 24;
// Frames an off-screen texture of the filter pool may stay unused before it is freed.
constexpr int kPoolKeepFrames = 60;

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

Uint8 byteOf(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0)); }

float texCoord(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }

bool nearWhole(double v) { return std::abs(v - std::round(v)) < 1e-4; }

// Whether the quad shows its texels one to a pixel, unscaled, unturned and on whole pixels: every
// pixel's centre then falls on a texel's centre, where bilinear filtering gives that texel alone.
// Such a quad is sampled without filtering, which the rasteriser does at a fraction of the cost
// for the same picture.
bool texelPerPixel(const display::DrawQuad& quad, int textureWidth, int textureHeight) {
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
    if (radius <= 0 || px.width <= 0 || px.height <= 0) return;
    std::vector<std::uint32_t> tmp(px.argb.size());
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

// A fingerprint of what a frame would draw: every quad's corners, colours, texture (its serial
// and version), smoothing, blend mode and clip, and every filter's settings, in drawing order.
// Walking the tree for it costs no drawing and no upload.
class FrameDigest : public display::RenderSupport {
public:
    std::uint64_t value = 1469598103934665603ull;

    template <class T>
    void mix(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
    void mixClip(const std::optional<Rectangle>& clip) {
        mix(clip.has_value());
        if (clip) {
            mix(clip->x);
            mix(clip->y);
            mix(clip->width);
            mix(clip->height);
        }
    }

    void drawQuad(const display::DrawQuad& quad) override {
        for (const auto& v : quad.vertices) {
            mix(v.x);
            mix(v.y);
            mix(v.u);
            mix(v.v);
            mix(v.color);
            mix(v.alpha);
        }
        if (quad.texture) {
            const display::Texture& root = quad.texture->root();
            mix(root.serial());
            mix(root.version());
            mix(root.disposed());
        } else {
            mix(std::uint64_t{0});
        }
        mix(quad.smoothing);
        mix(quad.blendMode);
        mixClip(quad.clip);
    }

    void drawFiltered(display::DisplayObject& object, const display::RenderState& state) override {
        const display::FragmentFilter& filter = *object.filter();
        mix(filter.kind());
        mix(filter.resolution());
        switch (filter.kind()) {
            case display::FragmentFilter::Kind::DropShadow: {
                const auto& f = static_cast<const display::DropShadowFilter&>(filter);
                for (double d : {f.distance, f.angle, f.alpha, f.blur}) mix(d);
                mix(f.color);
                break;
            }
            case display::FragmentFilter::Kind::Glow: {
                const auto& f = static_cast<const display::GlowFilter&>(filter);
                for (double d : {f.alpha, f.blur}) mix(d);
                mix(f.color);
                break;
            }
            case display::FragmentFilter::Kind::Blur: {
                const auto& f = static_cast<const display::BlurFilter&>(filter);
                for (double d : {f.blurX, f.blurY}) mix(d);
                break;
            }
        }
        mix(state.alpha);
        mix(state.blendMode);
        mixClip(state.clip);
        // The filtered object's own quads, in the off-screen texture's space as drawn.
        object.render(*this, state);
    }
};

// Hands the display layer's render texture calls to a DisplayRenderer.
class Backend : public display::RenderTextureBackend {
public:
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
    r.w = std::max(0, static_cast<int>(std::clamp(x1, -lim, lim)) - r.x);
    r.h = std::max(0, static_cast<int>(std::clamp(y1, -lim, lim)) - r.y);
    return r;
}

DisplayRenderer::DisplayRenderer(Renderer& renderer) : renderer_(renderer) {}

DisplayRenderer::~DisplayRenderer() {
    if (backend_ && display::RenderTexture::backend() == backend_) display::RenderTexture::backend(nullptr);
}

void DisplayRenderer::serveRenderTextures() {
    if (!backend_) backend_ = std::make_shared<Backend>(*this);
    display::RenderTexture::backend(backend_);
}

void DisplayRenderer::drawToTexture(display::Texture& target, display::DisplayObject& object, const Matrix& matrix,
                                    double alpha) {
    GpuTexture* gpu = gpuTarget(target);
    if (!gpu || !object.visible()) return;
    display::RenderState state;
    const double scale = target.root().scale();
    state.matrix = matrix.then(Matrix::scaling(scale, scale));
    state.alpha = std::clamp(alpha, 0.0, 1.0) * std::clamp(object.alpha(), 0.0, 1.0);
    state.blendMode = object.blendMode() == display::BlendMode::Auto ? display::BlendMode::Normal : object.blendMode();
    if (state.alpha <= 0) return;
    const double outerScale = pixelScale_;
    pixelScale_ = scale;
    renderer_.pushTarget(*gpu);
    if (object.filter())
        drawFiltered(object, state);
    else
        object.render(*this, state);
    renderer_.popTarget();
    pixelScale_ = outerScale;
}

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
    renderer_.clear(display::Texture::premultiply(straightArgb));
    renderer_.popTarget();
}

StageFit DisplayRenderer::stageFit(const display::Stage& stage) const {
    int w = 0, h = 0;
    renderer_.outputSize(w, h);
    return fitStage(stage.stageWidth(), stage.stageHeight(), w, h);
}

void DisplayRenderer::renderStage(display::Stage& stage) {
    const StageFit fit = stageFit(stage);
    renderer_.clear(0xFF000000);
    if (fit.viewport.w <= 0 || fit.viewport.h <= 0) return;
    renderer_.fillRect(fit.viewport, 0xFF000000 | stage.color());
    pixelScale_ = fit.scale;
    display::RenderState base;
    base.matrix = Matrix(fit.scale, 0, 0, fit.scale, fit.offsetX, fit.offsetY);
    base.clip = Rectangle(fit.viewport.x, fit.viewport.y, fit.viewport.w, fit.viewport.h);
    display::RenderSupport::renderChild(stage, *this, base);
    finishFrame();
}

bool DisplayRenderer::sameAsLastFrame(display::Stage& stage) {
    const StageFit fit = stageFit(stage);
    FrameDigest digest;
    digest.mix(fit.viewport.x);
    digest.mix(fit.viewport.y);
    digest.mix(fit.viewport.w);
    digest.mix(fit.viewport.h);
    digest.mix(fit.scale);
    digest.mix(stage.color());
    if (fit.viewport.w > 0 && fit.viewport.h > 0) {
        display::RenderState base;
        base.matrix = Matrix(fit.scale, 0, 0, fit.scale, fit.offsetX, fit.offsetY);
        base.clip = Rectangle(fit.viewport.x, fit.viewport.y, fit.viewport.w, fit.viewport.h);
        display::RenderSupport::renderChild(stage, digest, base);
    }
    const bool same = haveDigest_ && digest.value == lastDigest_;
    lastDigest_ = digest.value;
    haveDigest_ = true;
    return same;
}

Pixels DisplayRenderer::captureStage(display::Stage& stage) {
    // The output now shows this frame, whatever the last fingerprint was of.
    haveDigest_ = false;
    renderStage(stage);
    Pixels px = renderer_.readPixels();
    for (std::uint32_t& p : px.argb) p |= 0xFF000000;
    return px;
}

std::vector<std::uint8_t> DisplayRenderer::captureFrame(display::Stage& stage) { return encodePng(captureStage(stage)); }

void DisplayRenderer::renderTree(display::DisplayObject& root, const Matrix& matrix, double pixelScale) {
    pixelScale_ = pixelScale > 0 ? pixelScale : 1;
    display::RenderSupport::renderTree(root, *this, matrix);
}

void DisplayRenderer::finishFrame() {
    renderer_.batcher().flush();
    frameStatics_.clear();
    for (auto it = pool_.begin(); it != pool_.end();) {
        if (!it->second.inUse && ++it->second.unusedFrames > kPoolKeepFrames)
            it = pool_.erase(it);
        else
            ++it;
    }
}

GpuTexture* DisplayRenderer::gpuTexture(display::Texture& texture) {
    display::Texture& root = texture.root();
    if (root.disposed()) return nullptr;
    if (root.isRenderTarget()) return gpuTarget(root);
    auto* gpu = static_cast<GpuTexture*>(root.nativeHandle().get());
    const bool usable = gpu && gpu->alive() && gpu->renderer() == renderer_.sdl();
    // Up to date on the GPU: drawn from there, whether or not the CPU still holds a copy.
    if (usable && root.nativeVersion() == root.version()) return gpu;
    if (!root.hasPixels()) return nullptr;
    if (!root.pixelsInMemory()) ++stats_.madeAtUpload;
    const int w = root.pixelWidth(), h = root.pixelHeight();
    if (w <= 0 || h <= 0 || root.pixels().size() < static_cast<std::size_t>(w) * h) return nullptr;
    // Quads waiting in the batch draw the pixels they were queued with.
    if (gpu) renderer_.batcher().flush();
    ++stats_.uploads;
    stats_.uploadedBytes += static_cast<std::uint64_t>(w) * h * 4;
    if (usable && gpu->width() == w && gpu->height() == h && !gpu->isTarget()) {
        gpu->replace(root.pixels().data(), w);
        root.nativeHandle(root.nativeHandle(), root.version());
    } else {
        std::shared_ptr<GpuTexture> made = renderer_.createTexture(w, h);
        made->upload(root.pixels().data(), w);
        gpu = made.get();
        root.nativeHandle(std::move(made), root.version());
    }
    if (releaseUploaded_) root.releasePixels();
    return gpu;
}

GpuTexture* DisplayRenderer::gpuTarget(display::Texture& texture) {
    display::Texture& root = texture.root();
    if (root.disposed()) return nullptr;
    auto* gpu = static_cast<GpuTexture*>(root.nativeHandle().get());
    if (gpu && gpu->alive() && gpu->renderer() == renderer_.sdl() && gpu->isTarget()) return gpu;
    const int w = root.pixelWidth(), h = root.pixelHeight();
    if (w <= 0 || h <= 0) return nullptr;
    std::shared_ptr<GpuTexture> made = renderer_.createTexture(w, h, GpuTexture::Access::Target);
    renderer_.pushTarget(*made);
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
        if (r.w <= 0 || r.h <= 0) return;
        state.clip = r;
    }
    if (quad.texture) {
        GpuTexture* gpu = gpuTexture(*quad.texture);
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
        v.v[i].color = SDL_Color{byteOf(((q.color >> 16) & 0xFF) / 255.0 * a), byteOf(((q.color >> 8) & 0xFF) / 255.0 * a),
                                 byteOf((q.color & 0xFF) / 255.0 * a), byteOf(a)};
        v.v[i].tex_coord = SDL_FPoint{texCoord(q.u), texCoord(q.v)};
    }
    renderer_.batcher().add(state, v);
}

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

GpuTexture& DisplayRenderer::staticFrom(const Pixels& pixels) {
    frameStatics_.push_back(renderer_.createTexture(pixels.width, pixels.height));
    frameStatics_.back()->upload(pixels.argb.data(), pixels.width);
    return *frameStatics_.back();
}

void DisplayRenderer::drawImageQuad(GpuTexture& texture, double x, double y, double w, double h, double alpha,
                                    BlendMode blend, const std::optional<SDL_Rect>& clip) {
    const Uint8 k = byteOf(alpha);
    const SDL_Color c{k, k, k, k};
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    const float x1 = static_cast<float>(x + w), y1 = static_cast<float>(y + h);
    QuadVertices q{{{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}}};
    BatchState state;
    state.texture = texture.sdl();
    state.blend = blend;
    state.smoothing = false;
    state.clip = clip;
    renderer_.batcher().add(state, q);
}

void DisplayRenderer::drawFiltered(display::DisplayObject& object, const display::RenderState& state) {
    const display::FragmentFilter& filter = *object.filter();
    double blur = 0, distance = 0, angle = 0, effectAlpha = 1;
    std::uint32_t color = 0;
    switch (filter.kind()) {
        case display::FragmentFilter::Kind::DropShadow: {
            const auto& f = static_cast<const display::DropShadowFilter&>(filter);
            blur = f.blur;
            distance = f.distance;
            angle = f.angle;
            color = f.color;
            effectAlpha = f.alpha;
            break;
        }
        case display::FragmentFilter::Kind::Glow: {
            const auto& f = static_cast<const display::GlowFilter&>(filter);
            blur = f.blur;
            color = f.color;
            effectAlpha = f.alpha;
            break;
        }
        case display::FragmentFilter::Kind::Blur: {
            const auto& f = static_cast<const display::BlurFilter&>(filter);
            blur = std::max(f.blurX, f.blurY);
            break;
        }
    }
    const int radius = blur > 0 ? std::max(1, static_cast<int>(std::lround(blur * pixelScale_ / 2))) : 0;
    const int pad = 3 * radius;
    const int dx = static_cast<int>(std::lround(distance * std::cos(angle) * pixelScale_));
    const int dy = static_cast<int>(std::lround(distance * std::sin(angle) * pixelScale_));

    const Rectangle box = state.matrix.transformRect(object.getBounds(&object));
    if (!(box.width > 0 && box.height > 0) || !std::isfinite(box.x) || !std::isfinite(box.y) ||
        !std::isfinite(box.width) || !std::isfinite(box.height))
        return;
    // Far outside any target: nothing of it can show.
    if (std::abs(box.x) > kFarAway || std::abs(box.y) > kFarAway) return;
    if (box.width > kMaxFilterSide || box.height > kMaxFilterSide) {
        object.render(*this, state);
        return;
    }
    int x0 = static_cast<int>(std::floor(box.x)) - pad, y0 = static_cast<int>(std::floor(box.y)) - pad;
    int x1 = static_cast<int>(std::ceil(box.right())) + pad, y1 = static_cast<int>(std::ceil(box.bottom())) + pad;
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    if (w > kMaxFilterSide || h > kMaxFilterSide) {
        object.render(*this, state);
        return;
    }
    std::optional<SDL_Rect> clip;
    if (state.clip) {
        clip = clipToPixels(*state.clip);
        if (clip->w <= 0 || clip->h <= 0) return;
    }

    // The object alone, at full alpha, in an off-screen texture over its bounds.
    GpuTexture& picture = takeTarget(w, h);
    renderer_.pushTarget(picture);
    renderer_.clear(0);
    display::RenderState inner;
    inner.matrix = state.matrix.then(Matrix::translation(-x0, -y0));
    object.render(*this, inner);
    GpuTexture* drawn = &picture;
    if (filter.kind() == display::FragmentFilter::Kind::Blur && radius > 0) {
        Pixels px = renderer_.readPixels();
        boxBlur(px, radius);
        drawn = &staticFrom(px);
    }
    renderer_.popTarget();

    const BlendMode blend = blendOf(state.blendMode);
    GpuTexture* silhouetteTarget = nullptr;
    if (filter.kind() != display::FragmentFilter::Kind::Blur) {
        // A one-colour copy of the shape: the target holds the colour with alpha 0, and the
        // silhouette blend keeps it scaled by the picture's alpha.
        GpuTexture& silhouette = takeTarget(w, h);
        renderer_.pushTarget(silhouette);
        renderer_.clear(color & 0xFFFFFF);
        drawImageQuad(picture, 0, 0, w, h, 1, BlendMode::Silhouette, std::nullopt);
        silhouetteTarget = &silhouette;
        GpuTexture* shape = &silhouette;
        if (radius > 0) {
            Pixels px = renderer_.readPixels();
            boxBlur(px, radius);
            shape = &staticFrom(px);
        }
        renderer_.popTarget();
        drawImageQuad(*shape, x0 + dx, y0 + dy, w, h, state.alpha * std::clamp(effectAlpha, 0.0, 1.0), blend, clip);
    }
    drawImageQuad(*drawn, x0, y0, w, h, state.alpha, blend, clip);
    // The quads queued above draw before anything renders into these textures again: switching
    // the target flushes the batch.
    for (auto& [size, entry] : pool_) {
        if (entry.texture.get() == &picture || entry.texture.get() == silhouetteTarget) entry.inUse = false;
    }
}

}  // namespace platform::render
