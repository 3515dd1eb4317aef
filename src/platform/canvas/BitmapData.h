#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Geometry.h"

namespace platform::canvas {

class DisplayNode;

// A picture in memory: width x height pixels, each a 32-bit premultiplied ARGB value in native
// byte order (0xAARRGGBB as a number), rows packed without padding. This is cairo's ARGB32 and
// SDL's ARGB8888 layout, so the pixels go to a texture without conversion.
//
// Colours passed in and out through getPixel32/setPixel32/fillRect are straight (not
// premultiplied) 0xAARRGGBB; an opaque bitmap keeps every pixel at alpha 0xFF.
class BitmapData {
public:
    // The largest side and the most pixels accepted; larger pictures are refused with
    // std::invalid_argument (snapshots are cut to fit).
    static constexpr int MAX_SIDE = 8192;
    static constexpr long MAX_PIXELS = 16L * 1024 * 1024;

    BitmapData() = default;
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0);
    // A bitmap over premultiplied pixels (width * height of them), such as a frame read back
    // from the renderer.
    static BitmapData fromPremultiplied(int width, int height, std::vector<std::uint32_t> pixels,
                                        bool transparent = true);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    // Premultiplied pixels, row by row.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    // Gives the pixels away, leaving the bitmap empty (0 x 0).
    std::vector<std::uint32_t> takePixels() && {
        width_ = height_ = 0;
        return std::move(pixels_);
    }
    // Bytes per row (width * 4).
    int stride() const { return width_ * 4; }

    // Straight ARGB of one pixel; 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;
    // The premultiplied value as stored; 0 outside the picture.
    std::uint32_t premultipliedAt(int x, int y) const;
    // Sets one pixel from straight ARGB; outside the picture nothing happens.
    void setPixel32(int x, int y, std::uint32_t argb);
    // Replaces the pixels of a rectangle (cut to whole pixels and to the picture).
    void fillRect(const Rectangle& r, std::uint32_t argb);

    // Draws a native drawing into the picture: its content (graphics and children, with the
    // children's transforms and filters) through `matrix`, composited over what is there. As
    // with every native snapshot, the node's own position, scale, alpha and filters are not
    // applied; wrap it in a Sprite to have them.
    void draw(const DisplayNode& source, const Matrix& matrix = {}, bool smoothing = true);
    // Draws another picture through `matrix` with an overall alpha.
    void drawBitmap(const BitmapData& source, const Matrix& matrix = {}, double alpha = 1.0,
                    bool smoothing = true);

    // Box blur of `blurX` by `blurY` pixels (box widths; 1 or less leaves that axis alone),
    // applied `passes` times; pixels beyond the edges count as transparent.
    void boxBlur(double blurX, double blurY, int passes = 1);

    // The picture as a PNG file (straight RGBA, or RGB for an opaque bitmap).
    std::vector<std::uint8_t> encodePNG() const;
    bool writePNG(const std::string& path) const;
    // Reads a PNG file; nothing on malformed input.
    static std::optional<BitmapData> decodePNG(const std::vector<std::uint8_t>& bytes);

    bool operator==(const BitmapData& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<std::uint32_t> pixels_;
};

// Premultiplies a straight ARGB colour, and back (0 alpha gives 0).
std::uint32_t premultiply(std::uint32_t argb);
std::uint32_t unpremultiply(std::uint32_t premultipliedArgb);

}  // namespace platform::canvas
