/*
 * Covers the stage with square tiles of one atlas texture and adds more as the stage grows,
 * leaving those already placed where they are. initClass has to run first, since resizeContent
 * returns at once until then; each later call fills the grid cells that have no tile yet.
 */
#include "gameViews/GameTextureBack.h"

#include <cmath>

#include "core/assets/GameAssets.h"
#include "platform/display/Image.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
std::string keyOf(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }
}  // namespace

GameTextureBack::GameTextureBack() { touchable(false); }

void GameTextureBack::initClass() {
    ready_ = true;
    resizeContent();
}

bool GameTextureBack::hasTile(int column, int row) const { return tiles_.count(keyOf(column, row)) > 0; }

void GameTextureBack::resizeContent() {
    if (!ready_) return;
    // Rounded up, so that a partly covered cell still gets a tile: a stage 2.5 tiles wide takes 3
    // columns.
    const int columns = static_cast<int>(std::ceil(InterfaceVars::STAGE_WIDTH / static_cast<double>(TILE_SIZE)));
    const int rows = static_cast<int>(std::ceil(InterfaceVars::STAGE_HEIGHT / static_cast<double>(TILE_SIZE)));
    std::shared_ptr<platform::display::Texture> tile;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const std::string key = keyOf(column, row);
            if (tiles_.count(key)) continue;
            if (!tile) tile = GameAssets::getInstance().getTextureFromAtlas(TILE_ATLAS, TILE_FRAME);
            // Without the texture no key is recorded, so the next resize tries the same cells
            // again.
            if (!tile) return;
            auto image = std::make_shared<platform::display::Image>(tile);
            image->x(TILE_SIZE * column);
            image->y(TILE_SIZE * row);
            image->touchable(false);
            addChild(image);
            tiles_[key] = image;
        }
    }
}

}  // namespace zelvo
