#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/Bitmap.h"

namespace zelvo {

// One decoded SNG animation: the header's numbers, the base picture and the frame pictures in
// file order (record k is frame k + 1).
struct SNGObject {
    std::uint32_t version = 2;
    std::uint32_t totalFrames = 0;
    std::uint32_t defaultFps = 20;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t xOffset = 0;
    std::uint32_t yOffset = 0;
    std::shared_ptr<const platform::media::Bitmap> firstData;
    std::vector<std::shared_ptr<const platform::media::Bitmap>> sheetItems;
};

}  // namespace zelvo
