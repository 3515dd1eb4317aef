/*
 * Lays out one scene of controls on the given stage and then sends real input to it. The helpers
 * set an object's position, add it to its parent and hand it back, so the constructor can keep the
 * controls in its fields. Pointer, focus and selection calls come last, because a pointer call
 * acts on what already lies at its coordinates. Those coordinates follow from the positions above
 * them, so moving a button means moving its pointer call.
 */
#include "ControlGallery.h"

#include <any>
#include <string>
#include <vector>

#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Quad.h"

using namespace platform;
using namespace platform::controls;

namespace {

// Returns the object as its own type T, so callers can go on setting it up. The position is set
// first because the move in the last line empties `object`.
template <class T>
std::shared_ptr<T> place(display::DisplayObjectContainer& parent, std::shared_ptr<T> object, double x, double y) {
    object->x(x);
    object->y(y);
    return parent.addChild(std::move(object));
}

std::shared_ptr<Label> caption(display::Stage& stage, const std::string& text, double x, double y) {
    auto l = std::make_shared<Label>();
    l->text(text);
    canvas::TextFormat f;
    f.font = canvas::Fonts::ARIAL;
    f.size = 12;
    f.color = 0x666666;
    l->textFormat(f);
    return place(stage, l, x, y);
}

// Each button is 160 x 44, so columns 180 apart leave 20 between them, and a button at (400, 72)
// has its centre at (480, 94).
std::shared_ptr<Button> button(display::Stage& stage, const std::string& text, double x, double y) {
    auto b = std::make_shared<Button>();
    b->label(text);
    b->setSize(160, 44);
    b->useHandCursor(true);
    return place(stage, b, x, y);
}

std::shared_ptr<TextInput> input(display::Stage& stage, double x, double y) {
    auto i = std::make_shared<TextInput>();
    i->setSize(220, 36);
    i->prompt("Search friends");
    return place(stage, i, x, y);
}

}  // namespace

ControlGallery::ControlGallery(display::Stage& stage) {
    stage.color(0xF4F1EC);
    auto title = std::make_shared<Label>();
    title->text("Control gallery");
    canvas::TextFormat tf;
    tf.font = canvas::Fonts::ARIAL;
    tf.size = 22;
    tf.bold = true;
    tf.color = 0x333333;
    title->textFormat(tf);
    place(stage, title, 40, 14);

    // Buttons in their four states, and one with an icon and a label of two lines.
    caption(stage, "Button: up, hover, down, disabled, icon", 40, 52);
    up = button(stage, "Up", 40, 72);
    hover = button(stage, "Hover", 220, 72);
    down = button(stage, "Down", 400, 72);
    disabled = button(stage, "Disabled", 580, 72);
    disabled->isEnabled(false);
    withIcon = button(stage, "BUY\r1 day", 760, 72);
    withIcon->horizontalAlign(HorizontalAlign::Left);
    withIcon->icon(ButtonState::Up, std::make_shared<display::Quad>(24, 24, 0xFFC83D));
    withIcon->gap(10);

    // Labels: plain, HTML, wrapped in a fixed width.
    caption(stage, "Label: plain, HTML, word wrap", 40, 136);
    plain = place(stage, std::make_shared<Label>(), 40, 156);
    plain->text("A plain label");
    html = place(stage, std::make_shared<Label>(), 220, 156);
    html->isHTML(true);
    html->text("<b>Bold</b> and <font color='#C0392B'>red</font> <i>HTML</i>");
    wrapped = place(stage, std::make_shared<Label>(), 480, 156);
    wrapped->wordWrap(true);
    wrapped->width(260);
    wrapped->text("A longer label that wraps its words at the width it was given, over two lines.");

    // Text inputs: the prompt, some text, the focus with a selection, disabled.
    caption(stage, "TextInput: prompt, text, focused with selection, disabled", 40, 214);
    prompt = input(stage, 40, 234);
    filled = input(stage, 280, 234);
    filled->text("Anna Karenina");
    focused = input(stage, 520, 234);
    focused->text("Hello world");
    disabledInput = input(stage, 760, 234);
    disabledInput->text("Not editable");
    disabledInput->isEnabled(false);

    caption(stage, "TextArea", 40, 290);
    area = place(stage, std::make_shared<TextArea>(), 40, 310);
    area->setSize(300, 120);
    area->text("Dear friend,\nthank you for the silver! Here is a longer line that wraps inside the area.\n\nSee you");

    // A scroll container over rows of a layout group, scrolled part way, bars touchable.
    caption(stage, "ScrollContainer", 380, 290);
    scroller = place(stage, std::make_shared<ScrollContainer>(), 380, 310);
    scroller->setSize(300, 200);
    scroller->interactionMode(ScrollInteractionMode::TouchAndScrollBars);
    auto rowsGroup = std::make_shared<LayoutGroup>();
    auto vertical = std::make_shared<VerticalLayout>();
    vertical->gap(6);
    vertical->padding(8);
    rowsGroup->layout(vertical);
    // The rows make 8 + 12 x 40 + 11 x 6 + 8 = 562 px of content for a view of 200, so the 120 set
    // below lands part way and cuts through the third row.
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<display::Quad>(270, 40, i % 2 ? 0x9BC4E8 : 0x5B9BE0);
        rowsGroup->addChild(row);
    }
    scroller->content(rowsGroup);
    scroller->verticalScrollPosition(120);

    // A virtualised list of a thousand rows, scrolled to row ten.
    caption(stage, "List (1,000 rows)", 720, 290);
    list = place(stage, std::make_shared<List>(), 720, 310);
    list->setSize(340, 200);
    std::vector<std::any> items;
    for (int i = 0; i < 1000; ++i) items.emplace_back("Friend number " + std::to_string(i + 1));
    list->dataProvider(std::make_shared<ListCollection>(std::move(items)));
    // With rows 40 high, 400 puts index 10, "Friend number 11", exactly at the top of the view.
    // GalleryTest expects that, so a new row height needs a new value here.
    list->verticalScrollPosition(400);

    // Tiles of a tiled rows layout.
    caption(stage, "TiledRowsLayout", 40, 530);
    tiles = place(stage, std::make_shared<LayoutGroup>(), 40, 550);
    auto tiled = std::make_shared<TiledRowsLayout>();
    tiled->gap(8);
    tiled->requestedColumnCount(6);
    tiles->layout(tiled);
    // Twelve tiles in six columns make two rows, 6 x 48 + 5 x 8 = 328 wide; the darker colour
    // falls on columns 0 and 3 of both.
    for (int i = 0; i < 12; ++i) tiles->addChild(std::make_shared<display::Quad>(48, 48, i % 3 == 0 ? 0xE67E22 : 0xF5B041));

    // The states: a finger held on "Down", the mouse over "Hover", the focus with a selection.
    stage.pointerDown(480, 94, 7, false);
    stage.pointerMove(300, 94);
    focused->setFocus();
    // Characters 6 up to, but not including, 11 of "Hello world" are "world".
    focused->selectRange(6, 11);
}
