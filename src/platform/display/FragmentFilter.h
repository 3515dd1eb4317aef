#pragma once

#include <cstdint>

namespace platform::display {

// A filter as a description: the renderer draws the filtered object through an off-screen
// texture and applies the effect. Nothing here touches pixels.
class FragmentFilter {
public:
    enum class Kind { DropShadow, Glow, Blur };

    virtual ~FragmentFilter() = default;
    virtual Kind kind() const = 0;

    // Pixels per point of the off-screen texture (1 = the object's own resolution).
    double resolution() const { return resolution_; }
    void resolution(double r) { resolution_ = r; }

private:
    double resolution_ = 1.0;
};

// A shadow of the object's shape: offset by `distance` along `angle` (radians, clockwise from the
// x axis), in `color` with `alpha`, blurred by `blur` points.
class DropShadowFilter : public FragmentFilter {
public:
    DropShadowFilter(double distance = 4.0, double angle = 0.785, std::uint32_t color = 0x000000, double alpha = 0.5,
                     double blur = 1.0, double resolution = 1.0)
        : distance(distance), angle(angle), color(color), alpha(alpha), blur(blur) {
        this->resolution(resolution);
    }
    Kind kind() const override { return Kind::DropShadow; }

    double distance;
    double angle;
    std::uint32_t color;
    double alpha;
    double blur;
};

// A halo in `color` around the object's shape.
class GlowFilter : public FragmentFilter {
public:
    GlowFilter(std::uint32_t color = 0xffff00, double alpha = 1.0, double blur = 1.0, double resolution = 1.0)
        : color(color), alpha(alpha), blur(blur) {
        this->resolution(resolution);
    }
    Kind kind() const override { return Kind::Glow; }

    std::uint32_t color;
    double alpha;
    double blur;
};

// A blur of the object by `blurX` and `blurY` points.
class BlurFilter : public FragmentFilter {
public:
    BlurFilter(double blurX = 1.0, double blurY = 1.0, double resolution = 1.0) : blurX(blurX), blurY(blurY) {
        this->resolution(resolution);
    }
    Kind kind() const override { return Kind::Blur; }

    double blurX;
    double blurY;
};

}  // namespace platform::display
