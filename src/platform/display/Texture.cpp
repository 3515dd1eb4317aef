/*
 * Keeps pictures as trees of textures: a root owns the pixel data, and a region finds it by
 * walking up its parents, so a call on a region reads or changes what every region of that root
 * shares. Roots are built through initRoot, while a region stores just a parent and its geometry.
 * Pixels can be given at once, made later by a source, or dropped after an upload. A version
 * number ties the CPU pixels to the renderer's handle: setPixels raises it itself, while edits
 * through mutablePixels need a pixelsChanged call afterwards.
 */
#include "platform/display/Texture.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace platform::display {

namespace {
// Shared by roots that lost their pixels, so `pixels()` can always answer by reference.
const std::vector<std::uint32_t> kNoPixels;

// Texture's constructor is protected, which std::make_shared cannot reach; this type adds nothing
// but a public one.
struct MakeShared : Texture {};

// Starts at 1, so 0, the default in RootData, is no root's number; atomic, so roots created on
// different threads still get distinct ones.
std::atomic<std::uint64_t> gNextSerial{1};
}  // namespace

Texture::~Texture() = default;

void Texture::initRoot(Texture& t, double widthPoints, double heightPoints, double scale) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) throw std::invalid_argument("texture scale must be positive");
    t.data_ = std::make_unique<RootData>();
    t.data_->serial = gNextSerial++;
    t.data_->scale = scale;
    // Rounds up to whole pixels, and the region is then derived from those: 10.3 points at scale 2
    // are 20.6, so 21 pixels and a width of 10.5 points.
    t.data_->width = static_cast<int>(std::ceil(widthPoints * scale));
    t.data_->height = static_cast<int>(std::ceil(heightPoints * scale));
    t.region_ = Rectangle{0, 0, t.data_->width / scale, t.data_->height / scale};
}

std::shared_ptr<Texture> Texture::sizedRoot(int width, int height, double scale) {
    if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
    std::shared_ptr<Texture> t = std::make_shared<MakeShared>();
    initRoot(*t, width / scale, height / scale, scale);
    // Dividing by the scale and multiplying again in initRoot may land just above a whole number,
    // which ceil would turn into one pixel too many, so the exact counts are put back.
    t->data_->width = width;
    t->data_->height = height;
    t->region_ = Rectangle{0, 0, width / scale, height / scale};
    return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint32_t> pixels, double scale) {
    // A negative size skips this test, as its cast would give a huge count; sizedRoot refuses it
    // instead.
    if (width >= 0 && height >= 0 && pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("texture pixels do not match its size");
    auto t = sizedRoot(width, height, scale);
    t->data_->pixels = std::move(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::fromSource(int width, int height, PixelSource makePixels, double scale) {
    auto t = sizedRoot(width, height, scale);
    t->data_->source = std::move(makePixels);
    return t;
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb, double scale) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)),
                                  premultiply(argb));
    return fromPixels(width, height, std::move(px), scale);
}

std::shared_ptr<Texture> Texture::empty(double width, double height, double scale) {
    if (!(width >= 0) || !(height >= 0)) throw std::invalid_argument("texture size must not be negative");
    std::shared_ptr<Texture> t = std::make_shared<MakeShared>();
    initRoot(*t, width, height, scale);
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool rotated) {
    if (!parent) throw std::invalid_argument("sub-texture without a parent");
    std::shared_ptr<Texture> t = std::make_shared<MakeShared>();
    t->parent_ = std::move(parent);
    t->region_ = region;
    t->frame_ = frame;
    t->rotated_ = rotated;
    return t;
}

std::uint32_t Texture::premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Adding 127 rounds to the nearest value: 101 at alpha 128 gives (12928 + 127) / 255 = 51,
    // where plain division gives 50.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    std::uint32_t r = mul((argb >> 16) & 0xff), g = mul((argb >> 8) & 0xff), b = mul(argb & 0xff);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

void Texture::premultiply(std::vector<std::uint32_t>& argb) {
    for (auto& p : argb) p = premultiply(p);
}

double Texture::width() const { return frame_ ? frame_->width : contentWidth(); }
double Texture::height() const { return frame_ ? frame_->height : contentHeight(); }

Rectangle Texture::contentRect() const {
    if (!frame_) return {0, 0, contentWidth(), contentHeight()};
    return {-frame_->x, -frame_->y, contentWidth(), contentHeight()};
}

Texture& Texture::root() {
    Texture* t = this;
    while (t->parent_) t = t->parent_.get();
    return *t;
}

const Texture& Texture::root() const {
    const Texture* t = this;
    while (t->parent_) t = t->parent_.get();
    return *t;
}

double Texture::scale() const { return root().data_->scale; }

// Climbs one parent at a time. For a region (10, 20, 30, 40) in a 100 x 100 root, (0, 0) maps to
// (0.1, 0.2), or to (0.4, 0.2) when rotated.
Point Texture::rootTexCoords(double u, double v) const {
    if (!parent_) return {u, v};
    // Within the stored region: a rotated region holds the picture turned a quarter clockwise,
    // so the picture's top-left corner sits at the region's top-right.
    double ru = rotated_ ? 1.0 - v : u;
    double rv = rotated_ ? u : v;
    double pw = parent_->contentWidth(), ph = parent_->contentHeight();
    if (pw <= 0 || ph <= 0) return {0, 0};
    return parent_->rootTexCoords((region_.x + ru * region_.width) / pw, (region_.y + rv * region_.height) / ph);
}

int Texture::pixelWidth() const { return root().data_->width; }
int Texture::pixelHeight() const { return root().data_->height; }
// Does not run the source, so pixels() can still come back empty after a true answer, when the
// source returns the wrong count.
bool Texture::hasPixels() const {
    const RootData& d = *root().data_;
    return !d.pixels.empty() || (d.source && d.width > 0 && d.height > 0);
}
bool Texture::pixelsInMemory() const { return !root().data_->pixels.empty(); }
const std::vector<std::uint32_t>& Texture::pixels() const {
    const Texture& r = root();
    if (r.disposed_) return kNoPixels;
    r.makePixels();
    return r.data_->pixels;
}

void Texture::makePixels() const {
    RootData& d = *data_;
    if (!d.pixels.empty() || !d.source || d.width <= 0 || d.height <= 0) return;
    std::vector<std::uint32_t> made = d.source();
    // A wrong count leaves the source in place, so the next read runs it again. Success does not
    // raise the version either: a handle uploaded earlier still counts as current.
    if (made.size() != static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height)) return;
    d.pixels = std::move(made);
    d.released = false;
}

void Texture::setPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    if (pixels.size() != static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)))
        throw std::invalid_argument("texture pixels do not match its size");
    RootData& d = *root().data_;
    d.width = width;
    d.height = height;
    d.pixels = std::move(pixels);
    d.source = nullptr;  // the pixels given replace the source's
    d.released = false;
    if (isRoot()) region_ = Rectangle{0, 0, width / d.scale, height / d.scale};
    ++d.version;
}

std::vector<std::uint32_t>& Texture::mutablePixels() {
    Texture& r = root();
    // Must come before the source is dropped, or pixels not in memory could no longer be made.
    r.makePixels();
    r.data_->source = nullptr;  // changed in place: the source no longer makes these pixels
    return r.data_->pixels;
}
void Texture::pixelsChanged() { ++root().data_->version; }
std::uint64_t Texture::version() const { return root().data_->version; }
std::uint64_t Texture::serial() const { return root().data_->serial; }
bool Texture::isRenderTarget() const { return root().data_->renderTarget; }

void Texture::releasePixels() {
    RootData& d = *root().data_;
    // A handle made from an older version does not hold the newest pixels, so the CPU copy has to
    // stay until the next upload.
    if (d.keepPixels || d.pixels.empty() || !d.native || d.nativeVersion != d.version) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint32_t>().swap(d.pixels);
    d.released = true;
}
bool Texture::keepPixels() const { return root().data_->keepPixels; }
void Texture::keepPixels(bool keep) { root().data_->keepPixels = keep; }
bool Texture::pixelsReleased() const { return root().data_->released; }

const std::shared_ptr<void>& Texture::nativeHandle() const { return root().data_->native; }
std::uint64_t Texture::nativeVersion() const { return root().data_->nativeVersion; }
void Texture::nativeHandle(std::shared_ptr<void> handle, std::uint64_t version) {
    RootData& d = *root().data_;
    d.native = std::move(handle);
    d.nativeVersion = version;
}

void Texture::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (data_) {
        data_->pixels.clear();
        data_->pixels.shrink_to_fit();
        // Otherwise hasPixels would go on answering true, and whatever the source captured would
        // stay alive.
        data_->source = nullptr;
        data_->native.reset();
        data_->nativeVersion = 0;
    }
}

}  // namespace platform::display
