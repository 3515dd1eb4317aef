#include "gameViews/barrel/BarrelArt.h"

#include <cstdio>
#include <exception>

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

namespace {

BarrelArt::Source& installed() {
    static BarrelArt::Source source;
    return source;
}

// The atlas (as the texture registry names it) that holds a frame of the machine.
std::string atlasOf(const std::string& frame) {
    if (frame == BarrelArt::GAME_BARREL || frame == BarrelArt::GAME_BARREL_COVER) return "mAtlasBacks";
    if (frame.rfind("game_winline_", 0) == 0) return "mBurrelLines";
    return "mAtlasBarrelIcon";
}

// The atlases loaded at start, through the texture registry.
std::shared_ptr<platform::display::Image> registryPicture(const std::string& frame) {
    try {
        return MainTextureUI::createImgByName(TextureEntry{frame, atlasOf(frame), std::nullopt});
    } catch (const std::exception&) {
        return nullptr;  // the atlases are not loaded
    }
}

std::shared_ptr<platform::display::MovieClip> registryMovie(const std::string& prefix) {
    try {
        return MainTextureUI().movieClip(TextureEntry{prefix, "mAtlasBarrelIcon", std::nullopt});
    } catch (const std::exception&) {
        return nullptr;  // the atlas or its frames are missing
    }
}

}  // namespace

void BarrelArt::install(Source source) { installed() = std::move(source); }

std::shared_ptr<platform::display::Image> BarrelArt::picture(const std::string& frame) {
    return installed().picture ? installed().picture(frame) : registryPicture(frame);
}

std::shared_ptr<platform::display::MovieClip> BarrelArt::movie(const std::string& prefix) {
    return installed().movie ? installed().movie(prefix) : registryMovie(prefix);
}

std::string BarrelArt::winLine(int line) {
    char name[32];
    std::snprintf(name, sizeof name, "game_winline_%02d.png", line);
    return name;
}

}  // namespace zelvo
