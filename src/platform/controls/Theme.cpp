/*
 * Gives controls a default look by filling in the skins, formats, paddings and scroll bar
 * factories they lack. The style methods check what a control already has, then ask the picture
 * methods for textures, which go through picture() and its cache by name. Textures are painted as
 * shapes at a small fixed size and wrapped in a new Scale9Image for each skin, so one bitmap
 * serves controls of many sizes. The installed theme lives in one static pointer shared by both
 * current() overloads, and a default is made on the first request if none was set.
 */
#include "platform/controls/Theme.h"

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/controls/Button.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Scale9Image.h"

namespace platform::controls {

namespace {
// Null means that no theme is installed; the reading current() then makes the default.
std::shared_ptr<Theme>& installed() {
    static std::shared_ptr<Theme> theme;
    return theme;
}

// A rounded box with a border: the border colour first, then the face inside it.
void roundedBox(canvas::Shape& s, int w, int h, double radius, double border, std::uint32_t borderColor,
                std::uint32_t top, std::uint32_t bottom) {
    auto& g = s.graphics();
    g.beginFill(borderColor);
    g.drawRoundRect(0, 0, w, h, radius * 2);
    g.endFill();
    // The quarter turn makes the gradient run from top to bottom instead of across.
    g.beginGradientFill(canvas::GradientType::Linear, {top, bottom}, {1, 1}, {0, 255},
                        canvas::gradientBox(w, h, 3.14159265358979323846 / 2));
    // The inner radius shrinks by the border so that both arcs share a centre and the border keeps
    // its thickness round the corner: radius 6 and border 1 give 5. A border thicker than the
    // radius gives square inner corners, not a negative radius.
    g.drawRoundRect(border, border, w - 2 * border, h - 2 * border, std::max(0.0, radius - border) * 2);
    g.endFill();
}

constexpr int BUTTON_SIZE = 40;
// Cuts the 40 pixels into 8 + 24 + 8 both ways. The outer 8 must cover the largest corner radius
// drawn for this grid, 6, or the curve would be stretched with the middle.
const display::Rectangle BUTTON_GRID{8, 8, 24, 24};
constexpr int BAR_SIZE = 16;
const display::Rectangle BAR_GRID{4, 4, 8, 8};
constexpr double BAR_WIDTH = 8;
}  // namespace

Theme::Theme() = default;
Theme::~Theme() = default;

// The reference holds only while this theme stays installed, unless someone else owns it too.
// After current(nullptr) the next call builds a new default with an empty picture cache.
Theme& Theme::current() {
    auto& theme = installed();
    if (!theme) theme = std::make_shared<Theme>();
    return *theme;
}

void Theme::current(std::shared_ptr<Theme> theme) { installed() = std::move(theme); }

// Virtual, and read by the label, button, input and row styles, so one override changes the text
// of them all.
canvas::TextFormat Theme::textFormat() const {
    canvas::TextFormat f;
    f.font = canvas::Fonts::ARIAL;
    f.size = 14;
    f.color = TEXT;
    return f;
}

// The name alone is the key: on a hit the size and `paint` are ignored, so different pictures need
// different names. `paint` runs before this returns and is not kept, which lets callers capture
// locals by reference. If it throws, the slot stays null and the next call tries again.
std::shared_ptr<display::Texture> Theme::picture(const std::string& name, int width, int height,
                                                 const std::function<void(canvas::Shape&)>& paint) {
    auto& slot = pictures_[name];
    if (!slot) {
        canvas::Shape shape;
        paint(shape);
        canvas::BitmapData bitmap(width, height);
        bitmap.draw(shape);
        slot = canvas::toTexture(std::move(bitmap));
    }
    return slot;
}

std::shared_ptr<DisplayObject> Theme::nineSlice(const std::shared_ptr<display::Texture>& texture,
                                                const display::Rectangle& grid) const {
    return std::make_shared<display::Scale9Image>(texture, grid);
}

// An unknown state gets the "up" look, cached under its own name.
std::shared_ptr<display::Texture> Theme::buttonPicture(const std::string& state) {
    return picture("button-" + state, BUTTON_SIZE, BUTTON_SIZE, [&](canvas::Shape& s) {
        if (state == "hover")
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 6, 1, BUTTON_BORDER, BUTTON_HOVER_TOP, BUTTON_HOVER_BOTTOM);
        else if (state == "down")
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 6, 1, BUTTON_BORDER, BUTTON_DOWN_TOP, BUTTON_DOWN_BOTTOM);
        else if (state == "disabled")
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 6, 1, DISABLED_BORDER, DISABLED_TOP, DISABLED_BOTTOM);
        else
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 6, 1, BUTTON_BORDER, BUTTON_TOP, BUTTON_BOTTOM);
    });
}

std::shared_ptr<display::Texture> Theme::inputPicture(const std::string& state) {
    return picture("input-" + state, BUTTON_SIZE, BUTTON_SIZE, [&](canvas::Shape& s) {
        if (state == "focused")
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 4, 2, FOCUS_BORDER, 0xFFFFFF, 0xFFFFFF);
        else if (state == "disabled")
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 4, 1, 0xC4C4C4, 0xEBEBEB, 0xEBEBEB);
        else
            roundedBox(s, BUTTON_SIZE, BUTTON_SIZE, 4, 1, INPUT_BORDER, 0xFFFFFF, 0xFFFFFF);
    });
}

// Any part but "thumb" gets the track colour.
std::shared_ptr<display::Texture> Theme::barPicture(const std::string& part) {
    const std::uint32_t color = part == "thumb" ? THUMB : TRACK;
    return picture("bar-" + part, BAR_SIZE, BAR_SIZE, [&](canvas::Shape& s) {
        auto& g = s.graphics();
        g.beginFill(color);
        g.drawRoundRect(0, 0, BAR_SIZE, BAR_SIZE, 8);
        g.endFill();
    });
}

std::shared_ptr<display::Texture> Theme::rowPicture() {
    return picture("row", BUTTON_SIZE, BUTTON_SIZE, [](canvas::Shape& s) {
        auto& g = s.graphics();
        g.beginFill(ROW);
        // The face fills the upper 39 pixels and the rule takes the last one.
        g.drawRect(0, 0, BUTTON_SIZE, BUTTON_SIZE - 1);
        g.endFill();
        g.beginFill(ROW_RULE);
        g.drawRect(0, BUTTON_SIZE - 1, BUTTON_SIZE, 1);
        g.endFill();
    });
}

void Theme::styleLabel(Label& label) {
    if (!label.hasTextFormat()) label.textFormat(textFormat());
}

// The Up skin decides for the whole set: a button that brings its own gets no theme skins for the
// other states and no padding, so the two looks never mix. The label format is judged separately.
void Theme::styleButton(Button& button) {
    if (!button.skin(ButtonState::Up)) {
        button.skin(ButtonState::Up, nineSlice(buttonPicture("up"), BUTTON_GRID));
        if (!button.skin(ButtonState::Hover)) button.skin(ButtonState::Hover, nineSlice(buttonPicture("hover"), BUTTON_GRID));
        if (!button.skin(ButtonState::Down)) button.skin(ButtonState::Down, nineSlice(buttonPicture("down"), BUTTON_GRID));
        if (!button.skin(ButtonState::Disabled))
            button.skin(ButtonState::Disabled, nineSlice(buttonPicture("disabled"), BUTTON_GRID));
        // One side already set keeps both as they are.
        if (button.paddingLeft() == 0 && button.paddingRight() == 0) {
            button.paddingLeft(14);
            button.paddingRight(14);
        }
    }
    if (!button.hasLabelFormat()) {
        canvas::TextFormat f = textFormat();
        f.color = 0xFFFFFF;
        f.bold = true;
        button.defaultLabelFormat(f);
        // Reuses the format above, so disabled text stays bold and differs only in colour.
        f.color = DISABLED_TEXT;
        button.labelFormat(ButtonState::Disabled, f);
    }
}

void Theme::styleTextInput(TextInput& input) {
    if (!input.backgroundSkin()) {
        input.backgroundSkin(nineSlice(inputPicture("normal"), BUTTON_GRID));
        if (!input.backgroundFocusedSkin()) input.backgroundFocusedSkin(nineSlice(inputPicture("focused"), BUTTON_GRID));
        if (!input.backgroundDisabledSkin())
            input.backgroundDisabledSkin(nineSlice(inputPicture("disabled"), BUTTON_GRID));
        input.paddingTop(4);
        input.paddingBottom(4);
        input.paddingLeft(8);
        input.paddingRight(8);
    }
    // The text formats are filled in even when the input brought its own background.
    if (!input.hasTextFormat()) input.textFormat(textFormat());
    if (!input.hasPromptFormat()) {
        // Starts from a blank format, not from textFormat(), and sets only the colour and the
        // italics.
        canvas::TextFormat f;
        f.color = PROMPT;
        f.italic = true;
        input.promptFormat(f);
    }
}

// The call is virtual, so a subclass that overrides styleTextInput changes text areas as well.
void Theme::styleTextArea(TextArea& area) { styleTextInput(area); }

// Static, so the factories of styleScrollBar can call it without holding a theme. That is also why
// it builds its images directly and not through nineSlice().
std::shared_ptr<Button> Theme::makeBarPart(const std::shared_ptr<display::Texture>& texture) {
    auto b = std::make_shared<Button>();
    // The same picture in every state: pressing a bar's parts does not change their look.
    for (ButtonState s : {ButtonState::Up, ButtonState::Down, ButtonState::Hover, ButtonState::Disabled})
        b->skin(s, std::make_shared<display::Scale9Image>(texture, BAR_GRID));
    b->width(BAR_WIDTH);
    b->height(BAR_WIDTH);
    return b;
}

void Theme::styleScrollBar(ScrollBar& bar) {
    // The factories hold the pictures, not the theme, so they stay safe if the theme is replaced.
    auto thumb = barPicture("thumb"), track = barPicture("track");
    if (!bar.thumbFactory()) bar.thumbFactory([thumb] { return makeBarPart(thumb); });
    if (!bar.minimumTrackFactory()) bar.minimumTrackFactory([track] { return makeBarPart(track); });
    if (!bar.maximumTrackFactory()) bar.maximumTrackFactory([track] { return makeBarPart(track); });
}

// Only the direction is set here; the look of the bars comes from styleScrollBar.
void Theme::styleScrollContainer(ScrollContainer& container) {
    if (!container.verticalScrollBarFactory())
        container.verticalScrollBarFactory([] { return std::make_shared<ScrollBar>(Direction::Vertical); });
    if (!container.horizontalScrollBarFactory())
        container.horizontalScrollBarFactory([] { return std::make_shared<ScrollBar>(Direction::Horizontal); });
}

void Theme::styleItemRenderer(DefaultListItemRenderer& renderer) {
    // The grid leaves 40 - 1 - 37 = 2 fixed pixels at the bottom, so the one-pixel rule keeps its
    // height however tall the row is.
    if (!renderer.backgroundSkin()) renderer.backgroundSkin(nineSlice(rowPicture(), display::Rectangle{1, 1, 38, 37}));
    if (!renderer.label()->hasTextFormat()) renderer.label()->textFormat(textFormat());
    // Zero counts as unset, and each side is judged alone, unlike in styleButton.
    if (renderer.paddingLeft() == 0) renderer.paddingLeft(12);
    if (renderer.paddingRight() == 0) renderer.paddingRight(12);
}

}  // namespace platform::controls
