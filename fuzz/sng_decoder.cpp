// SNG animation files: the decoder on arbitrary bytes, and the animator on whatever it accepts.
// The first byte picks the form of the rest: even, the rest is the file as it came (raw
// DEFLATE); odd, the rest is the inflated layout, deflated here first, so that the header and
// record checks are reached without the fuzzer having to build a DEFLATE stream. Every input must
// call back exactly once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/sng/SngWriter.h"
#include "platform/core/Runtime.h"
#include "platform/media/ImageDecoder.h"
#include "sng/SNGAnimator.h"
#include "sng/SNGDecoder.h"
#include "utils/DebugTrace.h"

namespace {

struct World {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::media::ImageDecoder decoder{rt, 1};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* world = [] {
        zelvo::DebugTrace::sink([](const std::string&) {});
        return new World();
    }();
    if (size == 0) return 0;
    std::vector<std::uint8_t> file = data[0] % 2 ? zelvo::test::deflateRaw(std::vector<std::uint8_t>(data + 1, data + size))
                                                 : std::vector<std::uint8_t>(data + 1, data + size);
    int calls = 0;
    std::shared_ptr<zelvo::SNGObject> decoded;
    {
        zelvo::SNGDecoder decoder;
        decoder.decode(file, [&](std::shared_ptr<zelvo::SNGObject> object, const std::string&) {
            ++calls;
            decoded = std::move(object);
        });
        world->rt.waitFor([&] { return calls > 0; }, 20000);
        world->rt.runPosted();
    }
    if (calls != 1) __builtin_trap();
    if (decoded) {
        zelvo::SNGAnimator animator(decoded);
        animator.updateTextures();
        if (animator.textures().size() != decoded->totalFrames) __builtin_trap();
    }
    return 0;
}
