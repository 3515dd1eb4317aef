/*
 * Adds shadows, glows and blurs to a picture that is already drawn. The work has two halves:
 * extent() tells how much room the result needs, and apply() then filters a picture of that size
 * without enlarging it. Both read the same blur sizes and quality, so a change to how far one
 * spreads must be matched in the other, or edges get cut off. The glow uses the shadow's routine
 * with no offset.
 */
#include "platform/canvas/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::canvas {
namespace {

Rectangle grown(const Rectangle& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// How far a box blur of `blur` pixels, `passes` times, can spread a pixel.
double blurReach(double blur, int passes) { return blur > 1 ? std::ceil(blur * std::max(passes, 1) / 2) + 1 : 0; }

// The shape's shadow: the alpha of `image`, blurred, times strength (capped at 1) and alpha,
// in one colour, moved by (dx, dy), beneath the image.
void shadowUnder(BitmapData& image, std::uint32_t color, double alpha, double blurX, double blurY, double strength,
                 int quality, double dx, double dy) {
    BitmapData shadow(image.width(), image.height());
    const std::uint32_t* src = image.data();
    std::uint32_t* dst = shadow.data();
    std::size_t n = image.pixels().size();
    for (std::size_t i = 0; i < n; ++i) dst[i] = src[i] & 0xFF000000u;  // alpha only, black
    shadow.boxBlur(blurX, blurY, std::max(quality, 1));
    double factor = std::max(0.0, strength);
    double a = std::clamp(alpha, 0.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        // The cap comes after the blur and before alpha, so strength hardens the soft edge but
        // cannot exceed alpha. Coverage 128 with strength 2 and alpha 0.5 gives min(1, 1.004) *
        // 0.5, stored as 128.
        double v = std::min(1.0, (dst[i] >> 24) / 255.0 * factor) * a;
        auto alpha8 = std::uint32_t(std::lround(v * 255));
        dst[i] = premultiply((alpha8 << 24) | (color & 0xFFFFFF));
    }
    // A fresh picture is needed because the shadow must be drawn first, under the image.
    BitmapData result(image.width(), image.height());
    result.drawBitmap(shadow, Matrix::translation(dx, dy));
    result.drawBitmap(image);
    image = std::move(result);
}

}  // namespace

DropShadowFilter DropShadowFilter::fromRadians(double distance, double angleRadians, std::uint32_t color,
                                               double alpha, double blur, int quality) {
    return DropShadowFilter(distance, angleRadians * 180.0 / std::numbers::pi, color, alpha, blur, blur, 1,
                            quality);
}

double DropShadowFilter::offsetX() const { return distance * std::cos(angle * std::numbers::pi / 180.0); }
double DropShadowFilter::offsetY() const { return distance * std::sin(angle * std::numbers::pi / 180.0); }

Rectangle DropShadowFilter::extent(const Rectangle& content) const {
    Rectangle moved{content.x + offsetX(), content.y + offsetY(), content.width, content.height};
    // The extra pixel leaves room for offsets that are not whole pixels. Blur 4 at quality 1
    // reaches 3, so the moved box grows by 4 on each side.
    return content.unite(grown(moved, blurReach(blurX, quality) + 1, blurReach(blurY, quality) + 1));
}

void DropShadowFilter::apply(BitmapData& image) const {
    shadowUnder(image, color, alpha, blurX, blurY, strength, quality, offsetX(), offsetY());
}

Rectangle GlowFilter::extent(const Rectangle& content) const {
    return grown(content, blurReach(blurX, quality), blurReach(blurY, quality));
}

void GlowFilter::apply(BitmapData& image) const {
    shadowUnder(image, color, alpha, blurX, blurY, strength, quality, 0, 0);
}

Rectangle BlurFilter::extent(const Rectangle& content) const {
    return grown(content, blurReach(blurX, quality), blurReach(blurY, quality));
}

void BlurFilter::apply(BitmapData& image) const { image.boxBlur(blurX, blurY, std::max(quality, 1)); }

}  // namespace platform::canvas
