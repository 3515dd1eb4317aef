/*
 * Serves built-in sprite atlases by name from one map that lasts for the run. On a miss getTexture
 * picks a sheet, and build reads its picture and frame list through EmbdedGraphic and joins them
 * into an atlas. A failed build comes back as null and is not stored, so the next request tries
 * again.
 */
#include "utils/EmbdedGraphick/EmbdedMovie.h"

#include <stdexcept>

#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"
#include "utils/EmbdedGraphick/EmbdedTexture.h"

namespace zelvo {

// A function-local static is made on the first call, so it is ready even for a caller that runs
// during static initialisation.
std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>>& EmbdedMovie::atlases() {
    static std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>> kept;
    return kept;
}

std::shared_ptr<platform::display::TextureAtlas> EmbdedMovie::getTexture(const std::string& name) {
    if (auto it = atlases().find(name); it != atlases().end()) return it->second;
    EmbdedMovie movie;
    std::shared_ptr<platform::display::TextureAtlas> atlas;
    if (name == "silverCoins") atlas = movie.silverCoins();
    else if (name == "reel") atlas = movie.zelvoReelIconSmall();
    else atlas = movie.sandwatch();
    // A stored null would be found by the lookup above and returned for the rest of the run.
    if (atlas) atlases()[name] = atlas;
    return atlas;
}

std::shared_ptr<platform::display::TextureAtlas> EmbdedMovie::sandwatch() const {
    return build(SandwatchTexture, SandwatchXML);
}

std::shared_ptr<platform::display::TextureAtlas> EmbdedMovie::silverCoins() const {
    return build(SilverCoinsTexture, SilverCoinsXML);
}

std::shared_ptr<platform::display::TextureAtlas> EmbdedMovie::zelvoReelIconSmall() const {
    return build(ZelvoReeIconSmallTexture, ZelvoReeIconSmallXML);
}

std::shared_ptr<platform::display::TextureAtlas> EmbdedMovie::build(const char* picture, const char* description) {
    // Both files are asked for before either result is tested, so the frame list may be read and
    // kept even when the picture fails.
    auto pixels = EmbdedGraphic::embeddedPicture(picture);
    const std::vector<std::uint8_t>* xml = EmbdedGraphic::embeddedFile(description);
    if (!pixels) return nullptr;
    if (!xml) {
        DebugTrace::write(std::string("Built-in frame list \"") + description + "\" cannot be read");
        return nullptr;
    }
    try {
        return std::make_shared<platform::display::TextureAtlas>(EmbdedTexture::imgTextureFromBitmap(std::move(*pixels)),
                                                                 std::string(xml->begin(), xml->end()));
    } catch (const std::invalid_argument& e) {
        DebugTrace::write(std::string("Built-in frame list \"") + description + "\": " + e.what());
        return nullptr;
    }
}

}  // namespace zelvo
