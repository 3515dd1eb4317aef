/*
 * Holds a picture as premultiplied pixels and fills, draws, blurs and converts it. Colours are
 * converted from straight to premultiplied on the way in and back on the way out, so the stored
 * pixels can be handed to cairo as they are. Drawing wraps the pixel vector in a temporary cairo
 * surface instead of copying it, which is why each drawing method flushes that surface before it
 * returns. PNG reading and writing go through cairo's stream callbacks over byte vectors.
 */
#include "platform/canvas/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Render.h"

namespace platform::canvas {

std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // Adding 127 rounds to the nearest value: for 0x80FF0000 the red is (255 * 128 + 127) / 255 =
    // 128, which gives 0x80800000.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) |
           mul(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    // Also keeps the division below from dividing by zero.
    if (a == 0) return 0;
    // The cap matters for a channel larger than its alpha: 200 at alpha 100 would come out as 510
    // and run into the neighbouring channel.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    // The sides are tested first, so the product stays at or below 8192 * 8192. A picture of 8192
    // x 2048 has exactly MAX_PIXELS and is accepted; one more row is refused.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE || long(width) * height > MAX_PIXELS)
        throw std::invalid_argument("BitmapData: size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is out of range");
    // Alpha is forced before premultiplying, so the colour is kept at full strength: a fill of 0
    // becomes opaque black.
    if (!transparent) fillColor |= 0xFF000000u;
    pixels_.assign(std::size_t(width) * std::size_t(height), premultiply(fillColor));
}

BitmapData BitmapData::fromPremultiplied(int width, int height, std::vector<std::uint32_t> pixels, bool transparent) {
    // Starts at 0 x 0 so that no buffer is filled only to be replaced. The constructor has
    // therefore not checked the real size, and the test below has to.
    BitmapData out(0, 0, transparent);
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE || long(width) * height > MAX_PIXELS ||
        pixels.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("BitmapData: pixels do not match the size");
    out.width_ = width;
    out.height_ = height;
    out.pixels_ = std::move(pixels);
    if (!transparent)
        for (auto& p : out.pixels_) p |= 0xFF000000u;
    return out;
}

std::uint32_t BitmapData::premultipliedAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * width_ + x];
}

// Low alpha loses colour for good: 0x01804020 is stored as 0x01010000 and reads back as
// 0x01FF0000.
std::uint32_t BitmapData::getPixel32(int x, int y) const { return unpremultiply(premultipliedAt(x, y)); }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[std::size_t(y) * width_ + x] = premultiply(argb);
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    std::uint32_t v = premultiply(argb);
    // Both edges are rounded down, so a rectangle from 1.5 to 3.5 fills columns 1 and 2.
    int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    int x1 = std::min(width_, int(std::floor(r.right()))), y1 = std::min(height_, int(std::floor(r.bottom())));
    for (int y = y0; y < y1; ++y)
        std::fill(pixels_.begin() + std::ptrdiff_t(y) * width_ + x0,
                  pixels_.begin() + std::ptrdiff_t(y) * width_ + x1, v);
}

void BitmapData::draw(const DisplayNode& source, const Matrix& m, bool smoothing) {
    if (empty()) return;
    // The surface borrows pixels_, so the drawing lands in this bitmap directly.
    auto surface = detail::surfaceFor(*this);
    detail::CairoPtr cr(cairo_create(surface.get()));
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr.get(), &cm);
    cairo_set_antialias(cr.get(), smoothing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    detail::renderContent(cr.get(), source);
    cr.reset();
    cairo_surface_flush(surface.get());
    // The surface has an alpha channel even for an opaque bitmap, and content may lower it; this
    // restores alpha 0xFF in each pixel.
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
}

void BitmapData::drawBitmap(const BitmapData& source, const Matrix& m, double alpha, bool smoothing) {
    // Written as a negated comparison so that a NaN alpha also draws nothing.
    if (empty() || source.empty() || !(alpha > 0)) return;
    auto surface = detail::surfaceFor(*this);
    auto src = detail::surfaceFor(const_cast<BitmapData&>(source));  // read only
    detail::CairoPtr cr(cairo_create(surface.get()));
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr.get(), &cm);
    cairo_set_source_surface(cr.get(), src.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Cairo composites over what is there by default, which leaves full alpha at full, so no alpha
    // repair is needed as in draw.
    cairo_paint_with_alpha(cr.get(), std::min(1.0, alpha));
    cr.reset();
    cairo_surface_flush(surface.get());
}

namespace {

// One pass of a box blur of width `w` along rows (`horizontal`) or columns, on premultiplied
// channels, with transparent pixels beyond the edges.
void blurPass(std::vector<std::uint32_t>& px, int width, int height, int w, bool horizontal) {
    int lines = horizontal ? height : width;
    int len = horizontal ? width : height;
    std::ptrdiff_t step = horizontal ? 1 : width;
    // An even width leans to the higher indices: for w = 4 before is 1, and the window is one
    // pixel back, the pixel itself and two ahead.
    int before = (w - 1) / 2;  // the window covers [i - before, i - before + w)
    // The results are written over the source, so each line is read from a copy; otherwise the
    // window would take in values already blurred.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(len));
    for (int l = 0; l < lines; ++l) {
        std::uint32_t* base = px.data() + (horizontal ? std::ptrdiff_t(l) * width : l);
        for (int i = 0; i < len; ++i) line[i] = base[i * step];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= len) return;
            std::uint32_t v = line[i];
            for (int c = 0; c < 4; ++c) sum[c] += sign * int((v >> (c * 8)) & 0xFF);
        };
        // Fills the window with all but its last pixel. Each step below adds the pixel that enters
        // and, after writing, drops the one that leaves, so the cost per pixel does not grow with
        // w. A channel of 10, 20, 30 with w = 3 becomes 10, 20, 17: the last is (20 + 30 + 1) / 3,
        // as the missing neighbour counts as 0 but the divisor stays 3.
        for (int i = -before; i < -before + w - 1; ++i) add(i, 1);
        for (int i = 0; i < len; ++i) {
            add(i - before + w - 1, 1);
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= std::uint32_t((sum[c] + w / 2) / w) << (c * 8);
            base[i * step] = out;
            add(i - before, -1);
        }
    }
}

}  // namespace

void BitmapData::boxBlur(double blurX, double blurY, int passes) {
    // Widths are rounded first, so 1.4 leaves the axis alone and 1.5 blurs with a width of 2.
    int wx = int(std::lround(blurX)), wy = int(std::lround(blurY));
    for (int p = 0; p < passes; ++p) {
        if (wx > 1) blurPass(pixels_, width_, height_, wx, true);
        if (wy > 1) blurPass(pixels_, width_, height_, wy, false);
    }
}

namespace {

// Cairo delivers the file in pieces, so each call appends to what earlier calls left.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // pos never passes the size, so the unsigned subtraction cannot wrap. A truncated file ends
    // here as a read error, and decodePNG then returns nothing.
    if (r->bytes->size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::uint8_t> BitmapData::encodePNG() const {
    std::vector<std::uint8_t> out;
    if (empty()) return out;
    BitmapData copy = *this;  // cairo's writer takes a mutable surface
    auto surface = detail::surfaceFor(copy);
    detail::SurfacePtr rgb;
    cairo_surface_t* toWrite = surface.get();
    if (!transparent_) {
        // Presents the same memory as RGB24, which makes cairo write a PNG without an alpha
        // channel.
        rgb.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()),
                                                      CAIRO_FORMAT_RGB24, width_, height_, stride()));
        toWrite = rgb.get();
    }
    // A failed write may leave part of a file in out; clearing it makes an empty result the one
    // sign of failure, which writePNG relies on.
    if (cairo_surface_write_to_png_stream(toWrite, appendBytes, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

bool BitmapData::writePNG(const std::string& path) const {
    auto bytes = encodePNG();
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

std::optional<BitmapData> BitmapData::decodePNG(const std::vector<std::uint8_t>& bytes) {
    Reader reader{&bytes};
    detail::SurfacePtr s(cairo_image_surface_create_from_png_stream(readBytes, &reader));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_format_t format = cairo_image_surface_get_format(s.get());
    // The row copy below needs four bytes per pixel in this bitmap's own layout, so other cairo
    // formats are refused.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
    int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    // Tested before the bitmap is made, so an oversized file gives nothing instead of the
    // constructor's exception.
    if (w > MAX_SIDE || h > MAX_SIDE || long(w) * h > MAX_PIXELS) return std::nullopt;
    bool opaque = format == CAIRO_FORMAT_RGB24;
    BitmapData out(w, h, !opaque);
    cairo_surface_flush(s.get());
    const unsigned char* src = cairo_image_surface_get_data(s.get());
    int srcStride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        // Copied row by row because cairo's stride may be longer than the packed w * 4 bytes.
        std::memcpy(out.data() + std::size_t(y) * w, src + std::size_t(y) * srcStride, std::size_t(w) * 4);
        // The top byte of an RGB24 pixel is undefined in cairo and has to be set to full alpha.
        if (opaque)
            for (int x = 0; x < w; ++x) out.data()[std::size_t(y) * w + x] |= 0xFF000000u;
    }
    return out;
}

namespace detail {

// The surface does not own the pixels: the bitmap must outlive it, and its vector must not be
// reallocated or moved away meanwhile.
SurfacePtr surfaceFor(BitmapData& bitmap) {
    return SurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()),
                                                          CAIRO_FORMAT_ARGB32, bitmap.width(),
                                                          bitmap.height(), bitmap.stride()));
}

void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Takes a straight colour, since cairo premultiplies it itself; the top byte of rgb is
    // ignored.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

}  // namespace detail
}  // namespace platform::canvas
