#include "ui/components/images/PixelMaskDisplayObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/display/GpuContext.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Texture.h"

namespace zelvo {

using platform::display::BlendMode;
using platform::display::DisplayObject;
using platform::display::DrawQuad;
using platform::display::Image;
using platform::display::Matrix;
using platform::display::Rectangle;
using platform::display::RenderState;
using platform::display::RenderSupport;
using platform::display::RenderTexture;

namespace {

// Render textures larger than this on a side are not made: the picture's resolution drops.
constexpr double kMaxSide = 4096;
// Lets a coordinate that is a whole number but for rounding count as one.
constexpr double kWhole = 1e-6;

int pixelsOf(double points, double scale) { return std::max(1, static_cast<int>(std::ceil(points * scale - kWhole))); }

// A render texture of exactly `w` x `h` pixels: its size in points is a hair below, so that
// rounding it up to whole pixels gives them.
std::shared_ptr<RenderTexture> texture(int w, int h, double scale) {
    return RenderTexture::create((w - 1e-3) / scale, (h - 1e-3) / scale, true, scale);
}

// Everything a drawing walk hands over that decides its pixels, as numbers.
class Fingerprint : public RenderSupport {
public:
    std::vector<double> values;

    void drawQuad(const DrawQuad& quad) override {
        for (const auto& v : quad.vertices) values.insert(values.end(), {v.x, v.y, v.u, v.v, double(v.color), v.alpha});
        if (quad.texture) {
            const auto& root = quad.texture->root();
            values.insert(values.end(), {double(root.serial()), double(root.version()), root.disposed() ? 1.0 : 0.0});
        } else {
            values.push_back(0);
        }
        values.push_back(static_cast<int>(quad.smoothing));
        values.push_back(static_cast<int>(quad.blendMode));
        if (quad.clip) values.insert(values.end(), {quad.clip->x, quad.clip->y, quad.clip->width, quad.clip->height});
    }
    void drawFiltered(DisplayObject& object, const RenderState& state) override {
        // The filter object itself: its settings are fixed once it is given to an object.
        values.push_back(double(reinterpret_cast<std::uintptr_t>(object.filter().get())));
        object.render(*this, state);
    }
};

}  // namespace

PixelMaskDisplayObject::~PixelMaskDisplayObject() = default;

void PixelMaskDisplayObject::pixelMask(std::shared_ptr<DisplayObject> mask) {
    mask_ = std::move(mask);
    stale_ = true;
    if (!mask_) freeTextures();
}

void PixelMaskDisplayObject::inverted(bool on) {
    if (inverted_ == on) return;
    inverted_ = on;
    stale_ = true;
}

Rectangle PixelMaskDisplayObject::area(const Matrix& m, double& scale) const {
    scale = 0;
    Rectangle r = DisplayObjectContainer::getBounds(this);
    // Masked, only the content under the mask can show; inverted, all of it outside the mask.
    if (!inverted_) r = r.intersection(mask_->transformationMatrix().transformRect(mask_->getBounds(mask_.get())));
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return {};
    const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(s > 0) || !std::isfinite(s)) return {};
    const double side = std::max(r.width, r.height);
    if (side * s > kMaxSide) {
        scale = kMaxSide / side;
        return r;
    }
    scale = s;
    // On an unturned, evenly scaled target the area's edges go onto whole target pixels, so that
    // the picture's pixels lie one on one on the target's.
    if (m.b == 0 && m.c == 0 && m.a == m.d) {
        const double x0 = std::floor(m.a * r.x + m.tx + kWhole), y0 = std::floor(m.d * r.y + m.ty + kWhole);
        const double x1 = std::ceil(m.a * r.right() + m.tx - kWhole), y1 = std::ceil(m.d * r.bottom() + m.ty - kWhole);
        r = Rectangle{(x0 - m.tx) / m.a, (y0 - m.ty) / m.d, (x1 - x0) / m.a, (y1 - y0) / m.d};
    }
    return r;
}

void PixelMaskDisplayObject::makeTextures(const Rectangle& r, double scale) {
    freeTextures();
    const int w = pixelsOf(r.width, scale), h = pixelsOf(r.height, scale);
    content_ = texture(w, h, scale);
    maskPixels_ = texture(w, h, scale);
    picture_ = std::make_shared<Image>(content_);
    maskPicture_ = std::make_shared<Image>(maskPixels_);
    maskPicture_->blendMode(BlendMode::Erase);
    scale_ = scale;
    contextGeneration_ = platform::display::GpuContext::generation();
    stale_ = true;
}

void PixelMaskDisplayObject::freeTextures() {
    for (auto* t : {&content_, &maskPixels_}) {
        if (*t) (*t)->dispose();
        t->reset();
    }
    picture_.reset();
    maskPicture_.reset();
    drawn_.clear();
    stale_ = true;
}

std::vector<double> PixelMaskDisplayObject::fingerprint(const Matrix& toTexture) {
    Fingerprint f;
    RenderState base;
    base.matrix = toTexture;
    const auto content = children();
    for (const auto& child : content) RenderSupport::renderChild(*child, f, base);
    // Between the children's quads and the mask's.
    f.values.push_back(std::numeric_limits<double>::lowest());
    RenderSupport::renderChild(*mask_, f, base);
    f.values.push_back(inverted_ ? 1 : 0);
    return std::move(f.values);
}

void PixelMaskDisplayObject::redraw(const Matrix& toTexture) {
    content_->clear();
    const auto content = children();
    for (const auto& child : content)
        if (child->hasVisibleArea()) content_->draw(*child, child->transformationMatrix().then(toTexture));
    // The mask's alpha M, or, for the plain mask, 1 - M: an opaque texture with the mask erased
    // from it. Erasing one shape after another leaves the product of their complements, which
    // is what is left of an opaque texture under the shapes drawn as usual.
    if (inverted_) {
        maskPixels_->clear();
    } else {
        maskPixels_->clear(0xFFFFFFFF);
    }
    if (mask_->hasVisibleArea()) {
        const BlendMode own = mask_->blendMode();
        if (!inverted_) mask_->blendMode(BlendMode::Erase);
        maskPixels_->draw(*mask_, mask_->transformationMatrix().then(toTexture));
        mask_->blendMode(own);
    }
    // Erasing by that alpha keeps the content by M (or by 1 - M).
    content_->draw(*maskPicture_, Matrix{});
}

void PixelMaskDisplayObject::render(RenderSupport& support, const RenderState& state) {
    if (!mask_ || disposed()) {
        DisplayObjectContainer::render(support, state);
        return;
    }
    double scale = 0;
    const Rectangle r = area(state.matrix, scale);
    if (r.isEmpty() || !(scale > 0)) return;
    if (!content_ || scale != scale_ || contextGeneration_ != platform::display::GpuContext::generation() ||
        content_->pixelWidth() != pixelsOf(r.width, scale) || content_->pixelHeight() != pixelsOf(r.height, scale))
        makeTextures(r, scale);
    // In points here; the textures take their own scale when drawn into.
    const Matrix toTexture = Matrix::translation(-r.x, -r.y);
    std::vector<double> now = fingerprint(toTexture.then(Matrix::scaling(scale, scale)));
    if (stale_ || now != drawn_) {
        redraw(toTexture);
        drawn_ = std::move(now);
        stale_ = false;
    }
    picture_->x(r.x);
    picture_->y(r.y);
    RenderState shown = state;
    if (clipRect()) {
        const Rectangle clip = state.matrix.transformRect(*clipRect());
        shown.clip = state.clip ? state.clip->intersection(clip) : clip;
        if (shown.clip->isEmpty()) return;
    }
    RenderSupport::renderChild(*picture_, support, shown);
}

void PixelMaskDisplayObject::dispose() {
    if (disposed()) return;
    freeTextures();
    mask_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace zelvo
