#pragma once

#include <memory>
#include <string>

#include "platform/display/Texture.h"

namespace zelvo {

// Textures of the pictures built into the app, made once per name and then answered from a cache.
// In its least form until the built-in pictures land: the main background, read from the
// application directory's "embedded/" folder.
class EmbdedTexture {
public:
    // The texture of a built-in picture, or none when the name or its file is unknown.
    static std::shared_ptr<platform::display::Texture> imgTextureFromName(const std::string& name);
};

}  // namespace zelvo
