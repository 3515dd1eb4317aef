#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sng/SNGObject.h"

namespace zelvo {

// Reads an SNG animation file: one raw DEFLATE stream that inflates to a big-endian header
// (version, totalFrames, defaultFps, width, height), the base picture (length and bytes), the
// changing region's offset (xOffset, yOffset) and frame records (length and bytes) up to the end.
//
// The file comes from the network, so it is checked whole before anything is decoded or
// allocated for it: the inflated size is limited, every length must fit in what is left, and the
// header's sizes must stay under the caps below. A refused file calls back (none, "File not
// compatible") or, for another version than 2, (none, "Version not compatible"), both before
// `decode` returns. Otherwise the pictures go to the current image decoder (the base one beside
// the frames, the frames one at a time in file order) and the callback comes once, after
// `decode` has returned: (object, "") when every picture decoded, or (none, the decoder's text)
// after the trace line "Error load: <id> <text>" for the first picture it refused.
//
// A decoder serves one file at a time; destroying it drops what is still decoding, and its
// callback is then never called.
class SNGDecoder {
public:
    using Callback = std::function<void(std::shared_ptr<SNGObject> object, const std::string& message)>;

    static constexpr const char* FILE_NOT_COMPATIBLE = "File not compatible";
    static constexpr const char* VERSION_NOT_COMPATIBLE = "Version not compatible";
    static constexpr std::uint32_t VERSION = 2;

    // Caps far above the game's animations (a few dozen frames of under 100 x 100 pixels).
    static constexpr std::size_t MAX_INFLATED_BYTES = std::size_t(16) << 20;
    static constexpr std::uint32_t MAX_CANVAS_SIDE = 1024;
    // The frame pictures an animation makes (totalFrames canvases, 4 bytes a pixel), and the
    // decoded frame records together.
    static constexpr std::uint64_t MAX_FRAME_BYTES = std::uint64_t(64) << 20;
    // Frames of the animation and frame records of the file; each frame becomes a texture.
    static constexpr std::uint32_t MAX_FRAMES = 1024;

    SNGDecoder() = default;
    ~SNGDecoder();
    SNGDecoder(const SNGDecoder&) = delete;
    SNGDecoder& operator=(const SNGDecoder&) = delete;

    // Inflates `source` in place (it holds the inflated data afterwards; a buffer that did not
    // inflate is left as it was) and decodes it; see the class comment for the callback.
    void decode(std::vector<std::uint8_t>& source, Callback callback);

private:
    struct Decoding;
    std::shared_ptr<Decoding> decoding_;
};

}  // namespace zelvo
