#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// The tiled pattern that fills the whole stage behind the game screen. Tiles are only added, never
// removed, so each tile position is made once and kept across resizes.
class GameTextureBack : public platform::display::Sprite {
public:
    static constexpr int TILE_SIZE = 149;
    static constexpr const char* TILE_ATLAS = "atlasBacks_286";
    static constexpr const char* TILE_FRAME = "game_all_bg_pattern.png";

    GameTextureBack();
    void initClass();
    // Adds the tiles that the stage size needs and that are missing; nothing before `initClass`.
    void resizeContent();
    std::size_t tileCount() const { return tiles_.size(); }
    bool hasTile(int column, int row) const;

private:
    bool ready_ = false;
    std::map<std::string, std::shared_ptr<platform::display::DisplayObject>> tiles_;
};

}  // namespace zelvo
