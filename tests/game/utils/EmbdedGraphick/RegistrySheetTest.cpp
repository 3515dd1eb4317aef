// A sheet of every registry picture drawn headless by the renderer, for a person to look at:
// set ZELVO_REGISTRY_SHEET to a file name to keep it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

using namespace zelvo;

namespace {

// Adds nothing to the art fixture; it only gives the test its own suite name.
class Sheet : public zelvo::test::GeneratedArt {};

constexpr int COLUMNS = 20;
// The 82 pixels of picture leave 28 at the foot of a cell. The label starts 86 pixels down and is
// 22 high, so it ends 2 pixels above the next row.
constexpr int CELL_W = 120, CELL_H = 110, PICTURE_H = 82;
// Serves both as the stage colour and as the value that marks a pixel as not drawn, so the two
// uses have to stay the same.
constexpr std::uint32_t BACKGROUND = 0x2a3038;

struct Cell {
    std::string key;
    std::shared_ptr<platform::display::Texture> texture;
};

// Collects one labelled texture per picture: first the registry's entries, then the two indexed
// sets, whose labels are built from the index or key.
std::vector<Cell> cells() {
    // Registry keys to be opened as movie clips. Each is shown by its frame 0 alone, and the other
    // keys go through textureByName.
    static const std::set<std::string> clips = {"BARREL_ZELVO_RED", "BARREL_ZELVO_BLUE", "BARREL_BUDDA",
                                                "BARREL_LOTOS",     "BARREL_REEL",       "BARREL_BELL"};
    std::vector<Cell> out;
    for (const auto& [key, entry] : MainTextureUI::entries()) {
        auto texture = clips.count(key) ? MainTextureUI().movieClip(*entry)->getFrameTexture(0)
                                        : MainTextureUI::textureByName(*entry);
        out.push_back({key, texture});
    }
    for (std::size_t i = 0; i < MainTextureUI::BARREL_LINES.size(); ++i)
        out.push_back({"BARREL_LINES[" + std::to_string(i) + "]",
                       MainTextureUI::textureByName(MainTextureUI::BARREL_LINES[i])});
    for (const auto& [k, stone] : MainTextureUI::ZELVO_REEL_RUBY)
        out.push_back({"ZELVO_REEL_RUBY[" + std::to_string(k) + "]", MainTextureUI::textureByName(stone)});
    return out;
}

}  // namespace

// Lays the pictures out in a grid, renders the stage once, and then counts pixels cell by cell in
// that one shot.
TEST_F(Sheet, EveryRegistryPictureShowsOnTheSheet) {
    const auto all = cells();
    // Rounds up so that a part-filled last row gets its height: 40 pictures give 59 / 20 = 2 rows,
    // 41 give 60 / 20 = 3.
    const int rows = static_cast<int>((all.size() + COLUMNS - 1) / COLUMNS);
    const int width = COLUMNS * CELL_W, height = rows * CELL_H;
    platform::render::Renderer renderer(
        platform::render::RendererOptions{platform::render::TargetKind::Headless, width, height});
    platform::render::DisplayRenderer display(renderer);
    auto stage = std::make_shared<platform::display::Stage>(width, height, BACKGROUND);

    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& cell = all[i];
        // Stops the test here, because the texture is dereferenced for its size just below.
        ASSERT_NE(cell.texture, nullptr) << cell.key;
        // Cells fill row by row: index 23 is column 3 of row 1, so its corner is at 360, 110.
        const double x0 = double(i % COLUMNS) * CELL_W, y0 = double(i / COLUMNS) * CELL_H;
        auto image = stage->addChild(std::make_shared<platform::display::Image>(cell.texture));
        // Shrinks to fit but never enlarges: a 224 by 164 picture gets 0.5 from both limits. The
        // minimum of 3 pixels then works on each axis alone, so a 600 by 2 line is drawn about 112
        // wide and 3 high, out of proportion.
        const double scale =
            std::min({1.0, (CELL_W - 8) / cell.texture->width(), PICTURE_H / cell.texture->height()});
        // Thin lines keep at least 3 pixels across, so that they show.
        const double sx = std::max(scale, 3 / cell.texture->width()),
                     sy = std::max(scale, 3 / cell.texture->height());
        image->scaleX(sx);
        image->scaleY(sy);
        // Centres the scaled picture in its cell; one 112 pixels wide starts 4 pixels in.
        image->x(x0 + (CELL_W - cell.texture->width() * sx) / 2);
        image->y(y0 + 2 + (PICTURE_H - cell.texture->height() * sy) / 2);
        auto label = stage->addChild(std::make_shared<platform::canvas::GpuTextField>(
            CELL_W - 4, 22, cell.key, "Arial", 10, 0xe8e0d0));
        label->autoScale(true);
        label->x(x0 + 2);
        label->y(y0 + PICTURE_H + 4);
    }
    const auto shot = display.captureStage(*stage);
    ASSERT_EQ(shot.width, width);
    ASSERT_EQ(shot.height, height);

    // Every picture area holds pixels of its own, not only the sheet's background.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int x0 = int(i % COLUMNS) * CELL_W, y0 = int(i / COLUMNS) * CELL_H;
        int drawn = 0;
        // Scans the picture rows only, y0 + 2 to y0 + 83. The label begins at y0 + 86, so its text
        // cannot make an empty picture pass.
        for (int y = y0 + 2; y < y0 + 2 + PICTURE_H; ++y)
            for (int x = x0; x < x0 + CELL_W; ++x)
                if ((shot.at(x, y) & 0xffffff) != BACKGROUND) ++drawn;
        // A picture at the minimum size of 3 by 3 covers 9 pixels, just over this bound.
        EXPECT_GT(drawn, 8) << all[i].key;
    }
    // The pixel checks above do not end the test when they fail, so the sheet is still saved with
    // the empty cells on it.
    if (const char* out = std::getenv("ZELVO_REGISTRY_SHEET")) platform::render::savePng(shot, out);
}
