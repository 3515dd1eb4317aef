#pragma once

#include <string>
#include <vector>

namespace zelvo {

// The packaged atlases by file base name, and the order they load in at start-up.
class AssetTextureEnums {
  public:
    struct Record {
        std::string name;
        std::string file;  // what the loader reads; equal to name
    };

    static constexpr const char* BACKS = "atlasBacks_286";
    static constexpr const char* SMALL = "small_320";
    static constexpr const char* ZELVO_REEL = "zelvoReel_301";
    static constexpr const char* BARREL_ICONS = "barrel_icons_295";
    static constexpr const char* PANELS = "PanelsBacks_308";
    static constexpr const char* LABELS = "labels_263";
    static constexpr const char* BUTTONS = "buttons_012";
    static constexpr const char* BARREL_LINES = "barrel_lines_1";
    static constexpr const char* TUTORIAL = "tutorial_001";
    static constexpr const char* ICONS = "icons_006";
    static constexpr const char* MOBILE = "mobile";
    static constexpr const char* TOURNAMENTS_BACKGROUND = "tournament_background_v001";
    static constexpr const char* TOURNAMENTS_BUTTONS = "tournament_buttons_v003";
    static constexpr const char* TOURNAMENTS_SMALL = "tournaments_small_v002";

    // The ten main atlases and "mobile", appended when the class is first used.
    static const std::vector<Record>& files();
    // The three tournament atlases, loaded after the others.
    static const std::vector<Record>& files_tournaments();
};

}  // namespace zelvo
