// Atlas XML: the regions and frames of a texture atlas read from an arbitrary document (or the
// document refused with std::invalid_argument, as the atlas promises), and every texture of it cut
// from the atlas texture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace pd = platform::display;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    static const auto texture = pd::Texture::empty(256, 256);
    std::optional<pd::TextureAtlas> read;
    try {
        (void)pd::TextureAtlas::imagePathOf(xml);
        read.emplace(texture, xml);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const pd::TextureAtlas& atlas = *read;
    for (const auto& name : atlas.getNames()) {
        (void)atlas.getRegion(name);
        (void)atlas.getFrame(name);
        (void)atlas.getRotation(name);
        if (auto sub = atlas.getTexture(name)) {
            (void)sub->width();
            (void)sub->height();
        }
    }
    (void)atlas.getTextures();
    return 0;
}
