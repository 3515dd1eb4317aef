#pragma once
// SNG files for tests: a header, a base picture, the region's offset and frame records, written
// in the file's big-endian layout and deflated raw; and PNG pictures of given pixels.

#include <cstdint>
#include <vector>

#include "platform/canvas/BitmapData.h"
#include "platform/media/MediaTestSupport.h"

namespace zelvo::test {

inline void putBE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t(v >> shift));
}

inline std::vector<std::uint8_t> deflateRaw(const std::vector<std::uint8_t>& data) { return media_test::rawDeflate(data); }

// A PNG of w x h pixels of one colour (0xAARRGGBB, straight alpha), with `spot` pixels of another
// colour at the top-left corner (spotW x spotH of them).
inline std::vector<std::uint8_t> picture(int w, int h, std::uint32_t argb, int spotW = 0, int spotH = 0,
                                         std::uint32_t spotArgb = 0) {
    platform::canvas::BitmapData bitmap(w, h, true, argb);
    for (int y = 0; y < spotH && y < h; ++y)
        for (int x = 0; x < spotW && x < w; ++x) bitmap.setPixel32(x, y, spotArgb);
    return bitmap.encodePNG();
}

struct SngFile {
    std::uint32_t version = 2, totalFrames = 0, defaultFps = 12, width = 0, height = 0, xOffset = 0, yOffset = 0;
    std::vector<std::uint8_t> base;
    std::vector<std::vector<std::uint8_t>> records;

    // The inflated layout.
    std::vector<std::uint8_t> layout() const {
        std::vector<std::uint8_t> out;
        for (auto v : {version, totalFrames, defaultFps, width, height}) putBE32(out, v);
        putBE32(out, std::uint32_t(base.size()));
        out.insert(out.end(), base.begin(), base.end());
        putBE32(out, xOffset);
        putBE32(out, yOffset);
        for (const auto& r : records) {
            putBE32(out, std::uint32_t(r.size()));
            out.insert(out.end(), r.begin(), r.end());
        }
        return out;
    }
    std::vector<std::uint8_t> bytes() const { return deflateRaw(layout()); }
};

}  // namespace zelvo::test
