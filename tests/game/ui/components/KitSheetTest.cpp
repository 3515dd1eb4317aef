// A sheet of the kit's touch half over the generated art, for a person to look at: the four text
// controls with text, focused, disabled and empty with a prompt (the search field with its
// icon), and the check boxes and radios in both states. Set ZELVO_KIT_SHEET to a file name to
// keep the picture. Each row is drawn on a stage of its own, since a stage focuses one control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "ui/components/EmptyTextField.h"
#include "ui/components/checkbox/CheckBox.h"
#include "ui/components/input/CustomTextArea.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/input/StyledInput.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "ui/components/radiobutton/RadioButtonGreen.h"

namespace zelvo::test {
namespace {

using platform::controls::TextInput;
using platform::display::DisplayObject;
using platform::display::Stage;
using platform::render::Pixels;

constexpr int NAME_W = 190, CELL_W = 490, GAP = 14, HEAD_H = 26, WIDTH = NAME_W + 4 * CELL_W;
constexpr std::uint32_t BACKGROUND = 0x2a3038;

std::shared_ptr<platform::canvas::GpuTextField> label(double w, double h, const std::string& text) {
    auto t = std::make_shared<platform::canvas::GpuTextField>(w, h, text, "Arial", 13, 0xe8e0d0);
    t->hAlign(platform::canvas::TextAlign::Left);
    return t;
}

// One row: its name and up to four cells, drawn headless; the cells' places are kept for checks.
struct Row {
    Pixels shot;
    std::vector<platform::display::Rectangle> cells;
};

Row drawRow(const std::string& name, const std::vector<std::shared_ptr<DisplayObject>>& cells, double height,
            const std::function<void(Stage&)>& before = nullptr) {
    const int h = int(height) + GAP;
    platform::render::Renderer renderer(
        platform::render::RendererOptions{platform::render::TargetKind::Headless, WIDTH, h});
    platform::render::DisplayRenderer display(renderer);
    Stage stage(WIDTH, h, BACKGROUND);
    auto title = stage.addChild(label(NAME_W - 8, height, name));
    title->x(6);
    title->y(GAP / 2);
    Row row;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        auto& cell = cells[c];
        stage.addChild(cell);
        cell->x(NAME_W + double(c) * CELL_W + 10);
        cell->y(GAP / 2 + (height - cell->height()) / 2);
        row.cells.push_back(cell->getBounds(&stage));
    }
    if (before) before(stage);
    row.shot = display.captureStage(stage);
    for (auto& cell : cells) cell->removeFromParent(true);
    return row;
}

// The four looks of one control: with text, focused (caret after the text), disabled, empty with
// a prompt.
template <class T>
Row controlRow(const std::string& name, const std::function<std::shared_ptr<T>()>& make, double w, double h,
               const std::string& text, const std::string& prompt) {
    std::vector<std::shared_ptr<DisplayObject>> cells;
    std::shared_ptr<T> focused;
    for (int look = 0; look < 4; ++look) {
        auto input = make();
        input->setSize(w, h);
        if (look < 3) input->text(text);
        if (look == 1) focused = input;
        if (look == 2) input->isEnabled(false);
        if (look == 3) input->prompt(prompt);
        input->validate();
        cells.push_back(input);
    }
    return drawRow(name, cells, h, [focused](Stage&) {
        focused->setFocus();
        focused->selectRange(focused->length(), focused->length());
    });
}

class KitSheet : public GeneratedArt {};

TEST_F(KitSheet, TouchHalfTextControlsAndBoxes) {
    std::vector<Row> rows;
    {
        std::vector<std::shared_ptr<DisplayObject>> heads;
        for (const char* h : {"with text", "focused", "disabled", "empty, with a prompt"}) heads.push_back(label(CELL_W, 20, h));
        rows.push_back(drawRow("", heads, HEAD_H));
    }
    rows.push_back(controlRow<CustomTextInput>("CustomTextInput 470 x 44", [] { return std::make_shared<CustomTextInput>(); },
                                               470, 44, "Anna Ivanova", "Search friends"));
    rows.push_back(controlRow<EmptyTextField>("EmptyTextField 470 x 44", [] { return std::make_shared<EmptyTextField>(); },
                                              470, 44, "Kit Tester", "Nickname"));
    rows.push_back(controlRow<CustomTextArea>("CustomTextArea 390 x 200", [] { return std::make_shared<CustomTextArea>(); },
                                              390, 200,
                                              "Thanks for the game! The drums turn smoothly and the storm is great fun.\n"
                                              "Please add more chakras.",
                                              "Your feedback"));
    rows.push_back(controlRow<StyledInput>("StyledInput(12) 145 x 26", [] { return std::make_shared<StyledInput>(12); },
                                           145, 26, "Hello, partner!", "Message"));
    std::vector<std::shared_ptr<DisplayObject>> boxes;
    std::vector<std::string> boxNames;
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<CheckBox>()>>> kinds = {
        {"CheckBox", [] { return std::make_shared<CheckBox>(); }},
        {"CheckBoxGreen", [] { return std::make_shared<CheckBoxGreen>(); }},
        {"RadioButtonGreen", [] { return std::make_shared<RadioButtonGreen>(); }},
    };
    // Each cell: a kind unchecked, then checked, with its name beside it.
    for (const auto& [name, make] : kinds) {
        auto cell = std::make_shared<platform::display::Sprite>();
        for (int checked = 0; checked < 2; ++checked) {
            auto box = cell->addChild(make());
            box->checked(checked == 1);
            box->x(checked * 50);
        }
        auto n = cell->addChild(label(300, 30, name + ": unchecked, checked"));
        n->x(110);
        boxes.push_back(cell);
    }
    rows.push_back(drawRow("check boxes and radios", boxes, 30));

    Pixels sheet;
    sheet.width = WIDTH;
    for (const auto& r : rows) sheet.height += r.shot.height;
    sheet.argb.reserve(std::size_t(sheet.width) * std::size_t(sheet.height));
    for (const auto& r : rows) sheet.argb.insert(sheet.argb.end(), r.shot.argb.begin(), r.shot.argb.end());
    if (const char* out = std::getenv("ZELVO_KIT_SHEET")) platform::render::savePng(sheet, out);

    // Every cell is drawn; the focused cell differs from the one with text (the caret); the two
    // states of each box differ.
    auto pixels = [](const Row& r, const platform::display::Rectangle& b) {
        std::vector<std::uint32_t> px;
        for (int y = int(b.y); y < int(b.bottom()) && y < r.shot.height; ++y)
            for (int x = int(b.x); x < int(b.right()) && x < r.shot.width; ++x) px.push_back(r.shot.at(x, y));
        return px;
    };
    auto drawn = [](const std::vector<std::uint32_t>& px) {
        int n = 0;
        for (auto p : px) n += (p & 0xffffff) != BACKGROUND;
        return n;
    };
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].cells.size(), 4u);
        for (const auto& b : rows[i].cells) EXPECT_GT(drawn(pixels(rows[i], b)), 100);
        EXPECT_NE(pixels(rows[i], rows[i].cells[0]), pixels(rows[i], rows[i].cells[1]));
        EXPECT_NE(pixels(rows[i], rows[i].cells[0]), pixels(rows[i], rows[i].cells[3]));
    }
    const Row& boxRow = rows.back();
    for (const auto& b : boxRow.cells) {
        const platform::display::Rectangle unchecked{b.x, b.y, 30, 30}, checked{b.x + 50, b.y, 30, 30};
        EXPECT_GT(drawn(pixels(boxRow, unchecked)), 100);
        EXPECT_NE(pixels(boxRow, unchecked), pixels(boxRow, checked));
    }
}

}  // namespace
}  // namespace zelvo::test
