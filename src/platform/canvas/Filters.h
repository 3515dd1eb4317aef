#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/Geometry.h"

namespace platform::canvas {

// A filter on a native drawing: applied in pixels of the picture the drawing lands in, after
// the drawing's content is rendered.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    // The area the filtered result may cover, given the area of the content.
    virtual Rectangle extent(const Rectangle& content) const = 0;
    // Filters a picture in place; the picture has room for the extent around the content.
    virtual void apply(BitmapData& image) const = 0;
};

// A copy of the drawing's shape in one colour beneath it, moved by `distance` pixels at `angle`
// (distance * cos(angle) to the right, distance * sin(angle) down) and box-blurred by
// blurX x blurY (0 or 1: sharp) `quality` times; its alpha is the shape's alpha times
// `strength` (at most 1) times `alpha`.
//
// The angle is in degrees, as the native text renderer's label shadows take it; callers that
// hold radians (the display framework's filters) use `fromRadians`.
class DropShadowFilter : public BitmapFilter {
public:
    double distance = 4;
    double angle = 45;  // degrees
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;

    DropShadowFilter() = default;
    DropShadowFilter(double distance, double angleDegrees, std::uint32_t color = 0, double alpha = 1,
                     double blurX = 4, double blurY = 4, double strength = 1, int quality = 1)
        : distance(distance), angle(angleDegrees), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
          strength(strength), quality(quality) {}
    static DropShadowFilter fromRadians(double distance, double angleRadians, std::uint32_t color = 0,
                                        double alpha = 1, double blur = 0, int quality = 1);

    // The shadow's offset in pixels.
    double offsetX() const;
    double offsetY() const;

    Rectangle extent(const Rectangle& content) const override;
    void apply(BitmapData& image) const override;
};

// A blurred copy of the drawing's shape in one colour around it (a drop shadow at distance 0).
class GlowFilter : public BitmapFilter {
public:
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    GlowFilter() = default;
    GlowFilter(std::uint32_t color, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
               int quality = 1)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality) {}

    Rectangle extent(const Rectangle& content) const override;
    void apply(BitmapData& image) const override;
};

// A box blur of the drawing itself.
class BlurFilter : public BitmapFilter {
public:
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    BlurFilter() = default;
    BlurFilter(double blurX, double blurY, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}

    Rectangle extent(const Rectangle& content) const override;
    void apply(BitmapData& image) const override;
};

}  // namespace platform::canvas
