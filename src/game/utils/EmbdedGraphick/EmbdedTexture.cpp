#include "utils/EmbdedGraphick/EmbdedTexture.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "core/assets/GameAssets.h"
#include "platform/canvas/BitmapData.h"
#include "platform/canvas/TextureBridge.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"

namespace zelvo {

namespace {
const std::map<std::string, std::string>& files() {
    static const std::map<std::string, std::string> table{{EmbdedGraphic::MAIN_BACK, "embedded/game_main_bg.png"}};
    return table;
}
}  // namespace

std::shared_ptr<platform::display::Texture> EmbdedTexture::imgTextureFromName(const std::string& name) {
    static std::map<std::string, std::shared_ptr<platform::display::Texture>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto file = files().find(name);
    if (file == files().end()) return nullptr;
    std::ifstream in(GameAssets::applicationDirectory() + "/" + file->second, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bitmap = platform::canvas::BitmapData::decodePNG(bytes);
    if (!bitmap) return nullptr;
    auto texture = platform::canvas::toTexture(std::move(*bitmap));
    cache[name] = texture;
    return texture;
}

}  // namespace zelvo
