/*
 * Keeps one texture per name in a map; a miss takes pixels from EmbdedGraphic, converts them and
 * stores the result.
 */
#include "utils/EmbdedGraphick/EmbdedTexture.h"

#include "platform/canvas/TextureBridge.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"

namespace zelvo {

std::map<std::string, std::shared_ptr<platform::display::Texture>>& EmbdedTexture::sTextures() {
    static std::map<std::string, std::shared_ptr<platform::display::Texture>> textures;
    return textures;
}

std::shared_ptr<platform::display::Texture> EmbdedTexture::imgTextureFromName(const std::string& name) {
    if (auto it = sTextures().find(name); it != sTextures().end()) return it->second;
    auto bitmap = EmbdedGraphic().bitmap(name);
    // Leaving before the store keeps a failed name out of the map, so a later call decodes again.
    if (!bitmap) return nullptr;
    auto texture = imgTextureFromBitmap(std::move(*bitmap));
    sTextures()[name] = texture;
    return texture;
}

std::shared_ptr<platform::display::Texture> EmbdedTexture::imgTextureFromBitmap(platform::canvas::BitmapData bitmap) {
    return platform::canvas::toTexture(std::move(bitmap));
}

}  // namespace zelvo
