#include "utils/EmbdedGraphick/EmbdedGraphic.h"

#include <map>

#include "core/assets/GameAssets.h"
#include "platform/media/LocalFiles.h"
#include "utils/DebugTrace.h"

namespace zelvo {

const std::vector<std::uint8_t>* EmbdedGraphic::embeddedFile(const std::string& file) {
    // Keyed by the full path, so that a test that points the application directory elsewhere
    // reads its own files.
    static std::map<std::string, std::vector<std::uint8_t>> files;
    const std::string path = GameAssets::applicationDirectory() + "/" + file;
    if (auto it = files.find(path); it != files.end()) return &it->second;
    // Read as every local file is: a regular file within the size limit.
    auto bytes = platform::media::readFile(path);
    if (!bytes.ok()) return nullptr;
    return &files.emplace(path, std::move(bytes.value())).first->second;
}

std::optional<platform::canvas::BitmapData> EmbdedGraphic::embeddedPicture(const std::string& file) {
    const std::vector<std::uint8_t>* bytes = embeddedFile(file);
    std::optional<platform::canvas::BitmapData> picture;
    if (bytes) picture = platform::canvas::BitmapData::decodePNG(*bytes);
    if (!picture) DebugTrace::write("Built-in picture \"" + file + "\" cannot be read");
    return picture;
}

std::shared_ptr<platform::canvas::BitmapData> EmbdedGraphic::bitmap(const std::string& name) const {
    if (name != MAIN_BACK) {
        DebugTrace::write("No built-in picture named \"" + name + "\"");
        return nullptr;
    }
    auto picture = embeddedPicture(sMainBack);
    if (!picture) return nullptr;
    return std::make_shared<platform::canvas::BitmapData>(std::move(*picture));
}

}  // namespace zelvo
