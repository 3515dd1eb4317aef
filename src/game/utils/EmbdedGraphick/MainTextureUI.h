#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Texture.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// The catalogue of named pictures of the packaged atlases. Screens pass an entry to a factory
// and get a new image, nine-slice image or clip (theirs to remove and dispose) or the shared
// texture (the atlas keeper's). The factories work once GameAssets has announced
// "game_assets_initialized"; nothing is cached here.
class MainTextureUI {
  public:
#define ZELVO_ENTRY(key, frame, atlas) static const TextureEntry key;
#define ZELVO_SCALED_ENTRY(key, frame, atlas, x, y, w, h) static const TextureEntry key;
#include "utils/EmbdedGraphick/MainTextureUIEntries.inc"
#undef ZELVO_ENTRY
#undef ZELVO_SCALED_ENTRY

    // The win-line pictures: element i is win line i + 1 ("game_winline_01.png" ...).
    static const std::vector<TextureEntry> BARREL_LINES;
    // The stones of the bonus wheel by number 0 to 7 ("reelbonus_stone01.png" ...).
    static const std::map<int, TextureEntry> ZELVO_REEL_RUBY;

    // A new image of the entry's frame, or nullptr when its atlas or frame is missing.
    static std::shared_ptr<platform::display::Image> createImgByName(const TextureEntry& entry);
    // A new nine-slice image of the frame cut by the entry's rectangle, or nullptr.
    static std::shared_ptr<platform::display::Scale9Image> Scale9ImageByName(const TextureEntry& entry);
    // The frame's shared texture, or nullptr.
    static std::shared_ptr<platform::display::Texture> textureByName(const TextureEntry& entry);
    // A new clip of every frame whose name begins with the entry's name, in name order, at 20
    // frames per second. Throws std::runtime_error when the atlas or the frames are missing.
    std::shared_ptr<platform::display::MovieClip> movieClip(const TextureEntry& entry) const;
    // Does nothing: the atlases are made by GameAssets.
    void createTextureAtlas() {}

    // The atlas file name of a logical atlas id; throws std::invalid_argument
    // ("Cannot find Atlas name: " and the id) for an id outside the table.
    static const std::string& getAtlasName(const std::string& name);

    // Every single entry with its key, in declaration order (the tools and tests go through it).
    static const std::vector<std::pair<std::string, const TextureEntry*>>& entries();
};

}  // namespace zelvo
