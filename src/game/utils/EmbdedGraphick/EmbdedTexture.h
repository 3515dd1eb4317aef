#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/canvas/BitmapData.h"
#include "platform/display/Texture.h"

namespace zelvo {

// Textures of the pictures built into the app (EmbdedGraphic), made once per name and kept for
// the run: images that show one must not dispose of the texture.
class EmbdedTexture {
public:
    // The texture of the built-in picture of that name: the cached one, else a new one that is
    // cached. None for a name that names no built-in picture (nothing is cached then).
    static std::shared_ptr<platform::display::Texture> imgTextureFromName(const std::string& name);
    // A new texture of the bitmap's pixels; not cached.
    static std::shared_ptr<platform::display::Texture> imgTextureFromBitmap(platform::canvas::BitmapData bitmap);

private:
    static std::map<std::string, std::shared_ptr<platform::display::Texture>>& sTextures();
};

}  // namespace zelvo
