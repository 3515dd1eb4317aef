// Atlas XML: the regions and frames of a texture atlas read from an arbitrary document, and every
// texture of it cut from the atlas texture.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace pd = platform::display;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    (void)pd::TextureAtlas::imagePathOf(xml);
    static const auto texture = pd::Texture::empty(256, 256);
    pd::TextureAtlas atlas(texture, xml);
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
