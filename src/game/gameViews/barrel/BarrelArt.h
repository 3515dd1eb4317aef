#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace zelvo {

// Where the slot machine takes its pictures from: the machine's back and cover, the drum icons
// and the win lines, by frame name, and the symbol movies, by the name their frames begin with
// (movies come stopped; their icon plays them). Either may give none, and the part then shows
// nothing. By default the pictures are those of the atlases loaded at start (the texture
// registry's); a test installs art of its own, and an empty record restores the default.
class BarrelArt {
public:
    struct Source {
        std::function<std::shared_ptr<platform::display::Image>(const std::string& frame)> picture;
        std::function<std::shared_ptr<platform::display::MovieClip>(const std::string& prefix)> movie;
    };

    BarrelArt() = delete;
    static void install(Source source);

    static std::shared_ptr<platform::display::Image> picture(const std::string& frame);
    static std::shared_ptr<platform::display::MovieClip> movie(const std::string& prefix);

    // Frame names of the machine's pictures.
    static constexpr const char* GAME_BARREL = "game_barrel.png";
    static constexpr const char* GAME_BARREL_COVER = "game_barel_cover.png";
    // "game_winline_01.png" to "game_winline_17.png".
    static std::string winLine(int line);
};

}  // namespace zelvo
