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
#include "ui/components/list/BaseScrollContainer.h"
#include "game/ui/components/list/ListKit.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "platform/display/Director.h"

namespace zelvo::test {
namespace {

using platform::controls::TextInput;
using platform::display::DisplayObject;
using platform::display::Stage;
using platform::render::Pixels;

// A 470 px control placed 10 px into its 490 px cell leaves 10 px before the next one. WIDTH comes
// to 190 + 4 * 490 = 2150 and is the same for all rows, which lets the sheet be put together by
// appending their pixels.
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
    // Bounds in the coordinates of the row's own stage, so they index this row's shot and not the
    // joined sheet.
    std::vector<platform::display::Rectangle> cells;
};

// Builds a renderer and a stage for this one row, places the cells, notes their bounds, runs
// `before`, then captures. The cells belong to the caller and are taken off the stage again before
// it goes out of scope.
Row drawRow(const std::string& name, const std::vector<std::shared_ptr<DisplayObject>>& cells, double height,
            const std::function<void(Stage&)>& before = nullptr) {
    // GAP is split in two, 7 px above the content and 7 below: a row 44 px high is drawn on a
    // stage of 58.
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
        // Cell 2 starts at 190 + 2 * 490 + 10 = 1180, in a control row as in the heading row, so
        // the headings stand over their columns.
        cell->x(NAME_W + double(c) * CELL_W + 10);
        // Centres a cell lower than the row: a 20 px heading in the 26 px heading row sits at 7 +
        // 3 = 10.
        cell->y(GAP / 2 + (height - cell->height()) / 2);
        row.cells.push_back(cell->getBounds(&stage));
    }
    // Runs once the cells are on the stage and before the capture, because focus belongs to a
    // stage and has to show in the picture.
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
        // Look 3 gets no text, which leaves its prompt to be seen.
        if (look < 3) input->text(text);
        if (look == 1) focused = input;
        if (look == 2) input->isEnabled(false);
        if (look == 3) input->prompt(prompt);
        // Done before drawRow, which reads the control's height to centre it and its bounds for
        // the later checks.
        input->validate();
        cells.push_back(input);
    }
    return drawRow(name, cells, h, [focused](Stage&) {
        focused->setFocus();
        // An empty range at the end puts the caret after the last character: (10, 10) for "Kit
        // Tester". No text is selected, so the caret is not hidden in a highlight.
        focused->selectRange(focused->length(), focused->length());
    });
}

class KitSheet : public GeneratedArt {};

TEST_F(KitSheet, TouchHalfTextControlsAndBoxes) {
    // Row order matters to the checks below: headings first, then the four control rows, and the
    // boxes last.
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
    // The green box and the radio are held as CheckBox too, so one loop can set the state of all
    // three kinds.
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
            // The unchecked box is at 0 and the checked one at 50. The checks at the end read 30
            // px squares at these same offsets, and the name at 110 stays clear of both.
            box->x(checked * 50);
        }
        auto n = cell->addChild(label(300, 30, name + ": unchecked, checked"));
        n->x(110);
        boxes.push_back(cell);
    }
    rows.push_back(drawRow("check boxes and radios", boxes, 30));

    Pixels sheet;
    sheet.width = WIDTH;
    // Counts up from the height of a fresh Pixels. The six rows come to 40 + 58 + 58 + 214 + 40 +
    // 44 = 454.
    for (const auto& r : rows) sheet.height += r.shot.height;
    sheet.argb.reserve(std::size_t(sheet.width) * std::size_t(sheet.height));
    // Pixels are stored line by line and the rows are equally wide, so appending one shot after
    // another stacks them from top to bottom.
    for (const auto& r : rows) sheet.argb.insert(sheet.argb.end(), r.shot.argb.begin(), r.shot.argb.end());
    if (const char* out = std::getenv("ZELVO_KIT_SHEET")) platform::render::savePng(sheet, out);

    // Every cell is drawn; the focused cell differs from the one with text (the caret); the two
    // states of each box differ.
    auto pixels = [](const Row& r, const platform::display::Rectangle& b) {
        // Cuts the rectangle to the shot's right and bottom edges. Lists from rectangles of equal
        // size have equal length, so comparing them compares pixels.
        std::vector<std::uint32_t> px;
        for (int y = int(b.y); y < int(b.bottom()) && y < r.shot.height; ++y)
            for (int x = int(b.x); x < int(b.right()) && x < r.shot.width; ++x) px.push_back(r.shot.at(x, y));
        return px;
    };
    // Counts pixels whose colour is not the background, leaving alpha out.
    auto drawn = [](const std::vector<std::uint32_t>& px) {
        int n = 0;
        for (auto p : px) n += (p & 0xffffff) != BACKGROUND;
        return n;
    };
    // Runs over rows 1 to 4. The headings have no looks to compare, and the box row has three
    // cells, not four.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].cells.size(), 4u);
        for (const auto& b : rows[i].cells) EXPECT_GT(drawn(pixels(rows[i], b)), 100);
        // The disabled look, cell 2, is checked for being drawn but not compared with the others.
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

// The list half: a vertical list of 300 rows scrolled to the middle with the game's scroll bar,
// a three-column picker filtered by "an" with a checked radio row, a multi-check picker with
// checked rows, and a scroll panel with long content, all at rest.
TEST_F(KitSheet, ListsAndScrollPanel) {
    constexpr int W = 1100, H = 724;
    platform::render::Renderer renderer(
        platform::render::RendererOptions{platform::render::TargetKind::Headless, W, H});
    platform::render::DisplayRenderer display(renderer);
    // The director is given the test's runtime, so advancing the clock further down also runs this
    // stage's frames.
    platform::display::Director director(*rt, W, H, BACKGROUND);
    Stage& stage = director.stage();
    auto caption = [&](double x, double y, const std::string& text) {
        auto t = stage.addChild(label(640, 20, text));
        t->x(x);
        t->y(y);
    };
    const std::vector<std::string> names = {
        "Anna Petrova", "Joan Miller", "Bob Stone", "Ivan Orlov", "Kim Lee", "Hannah Brandt", "Diana Ross",
        "Max Payne", "Oksana Bilyk", "Stan Marsh", "Lena Frank", "Roman Novak", "Andrea Sanchez", "Tom Hardy",
        "Ian Grant", "Sofia Alvarez-Montenegro", "Nina Hagen", "Jonathan Swift", "Eve Adams", "Danny Ocean"};
    std::vector<Json> friends;
    // Ids are the index plus one: names[5], Hannah Brandt, has id 6. The checked ids below count
    // the same way.
    for (std::size_t i = 0; i < names.size(); ++i) friends.push_back(Json{{"id", int(i) + 1}, {"name", names[i]}});

    caption(20, 10, "BaseList, 300 rows, in the middle");
    auto tall = makeList<PlainList>(rows(300), 300, 660);
    tall->x(20);
    tall->y(40);
    stage.addChild(tall);
    auto& container = *tall->scrollContainer();
    // With rows of 30 px the content is 9000 px, the furthest scroll 9000 - 660 = 8340, and the
    // middle 4170.
    container.verticalScrollPosition(container.maxVerticalScrollPosition() / 2);

    // Three columns of 200 px take 600 of the 610 px given to each picker.
    const Layout grid{Layout::Grid, 3, 200};
    caption(370, 10, "FilteredSingleCheckList, 3 columns, filter \"an\", a radio checked");
    auto radios = makeList<FilterRadioList>(friends, 610, 150, grid, 35, 200);
    radios->x(370);
    radios->y(40);
    stage.addChild(radios);
    radios->itemFilter("an");
    radios->setCheckedItem(6);  // Hannah Brandt

    caption(370, 215, "FilteredMultiCheckList, 3 columns, rows checked");
    auto multi = makeList<MultiList>(friends, 610, 150, grid, 35, 200);
    multi->x(370);
    multi->y(245);
    stage.addChild(multi);
    for (int id : {2, 4, 9, 13}) multi->setCheckedItem(id);

    caption(370, 420, "ScoreScrollPanel, long content");
    auto panel = std::make_shared<ScoreScrollPanel>();
    panel->initClass();
    panel->setSize(610, 270);
    panel->x(370);
    panel->y(450);
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "Line " + std::to_string(i) + " of the long content that the window lays out itself.\n";
    // The text field is 40 * 18 = 720 px high in a panel of 270, which leaves ample room for the
    // scroll to 120.
    auto body = std::make_shared<platform::canvas::GpuTextField>(580, 40 * 18, text, "Arial", 14, 0xe8e0d0);
    body->hAlign(platform::canvas::TextAlign::Left);
    body->vAlign(platform::canvas::VerticalAlign::Top);
    panel->content()->addChild(body);
    stage.addChild(panel);
    panel->verticalScrollPosition(120);

    // Lets the settling time pass and then some frames, so the capture shows the lists at rest and
    // not part way through a change.
    rt->advance(BaseScrollContainer::SETTLE_MS);
    frames(*rt, 6);
    const Pixels shot = display.captureStage(stage);
    if (const char* out = std::getenv("ZELVO_KIT_SHEET")) platform::render::savePng(shot, out);

    // The middle of the tall list is shown, within its range; the bars are on; the radio row
    // and the checked boxes are drawn on their backgrounds.
    auto& group = tall->group();
    // The row at the top of the view: 4170 / 30 = 139. It must be attached to the group, while the
    // next check allows at most 660 / 30 + 4 = 26 children, so most of the 300 rows must not be.
    const int middle = int(container.verticalScrollPosition()) / 30;
    EXPECT_EQ(group.getItemById(middle)->parent(), &group);
    EXPECT_LE(group.numChildren(), 660 / 30 + 4);
    const std::vector<platform::controls::ScrollContainer*> containers = {&container, radios->scrollContainer().get(),
                                                                           panel.get()};
    for (auto* c : containers) EXPECT_TRUE(c->verticalScrollBar());
    // Thirteen of the twenty names contain "an" when case is ignored. Anna Petrova matches by its
    // capital alone, so a match that minded case would give 12.
    EXPECT_EQ(radios->group().getCountItems(), 13);
    EXPECT_EQ(radios->getCheckedItem()->id(), 6);
    EXPECT_EQ(multi->getCheckedItems().size(), 4u);
    // Allows each colour channel to be off by 6 and ignores alpha.
    auto near = [](std::uint32_t px, std::uint32_t rgb) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((px >> shift) & 0xff) - int((rgb >> shift) & 0xff)) > 6) return false;
        return true;
    };
    // 190 px into the first 200 px cell and 3 px below its top, towards the right end and away
    // from the start of the name.
    EXPECT_TRUE(near(shot.at(370 + 190, 40 + 3), BaseCheckedItemRender::BACKGROUND_COLOR));
    // Column 2 of row 4, at y 245 + 140 + 3 = 388. The list ends at 395, so just the top 10 px of
    // this row are in view, and it must still be drawn.
    EXPECT_TRUE(near(shot.at(370 + 2 * 200 + 190, 245 + 35 * 4 + 3), BaseCheckedItemRender::BACKGROUND_COLOR))
        << "the last grid row in view is drawn";
    tall->removeFromParent(true);
    radios->removeFromParent(true);
    multi->removeFromParent(true);
    panel->removeFromParent(true);
}

}  // namespace
}  // namespace zelvo::test
