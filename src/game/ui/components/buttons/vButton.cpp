/*
 * Holds one picture and one label per state and shows a state by setting the alpha of both.
 * Pictures are added first, and a label is made when its state is first shown. Text settings are
 * kept in fields, so updateText() can style labels made before or after a setting changes.
 */
#include "ui/components/buttons/vButton.h"

#include <charconv>

#include "platform/canvas/TextFormat.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/Image.h"

namespace zelvo {

using platform::canvas::TextAlign;
using platform::canvas::TextFormat;
using platform::controls::Label;
using platform::controls::TextFieldTextRenderer;
using platform::display::DisplayObject;
using platform::display::Image;

namespace {
TextAlign alignOf(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "right") return TextAlign::Right;
    if (name == "justify") return TextAlign::Justify;
    // Any other name, including an empty one, is centred.
    return TextAlign::Center;
}
}  // namespace

// These names are also the keys under which updateText() looks up a state's filter.
const char* vButton::stateName(int state) {
    static const char* names[] = {"up", "down", "over", "disabled", "choosen"};
    return state >= 0 && state < STATE_COUNT ? names[state] : "";
}

vButton::vButton() = default;

const std::string& vButton::valueOf(const TextStatesForButton& set, int state) {
    switch (state) {
        case UP: return set.up;
        case DOWN: return set.down;
        case OVER: return set.over;
        case DISABLED: return set.disabled;
        // Any number that is not one of the four cases above reads the choosen value.
        default: return set.choosen;
    }
}

// Reads a colour written in decimal, so "16711680" gives 0xFF0000. The whole string must be
// digits: "0xFF0000" stops at the x and gives no colour, as do an empty string and a number beyond
// 32 bits.
std::optional<std::uint32_t> vButton::colorOf(const TextStatesForButton& colors, int state) {
    const std::string& digits = valueOf(colors, state);
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Only the low 24 bits are kept, so "4294967295" becomes 0xFFFFFF.
    return value & 0xFFFFFFu;
}

void vButton::createStates(const TextureStatesForButton& states) {
    // The order must match the state numbers used as indexes into pictures_ and stateName().
    const std::shared_ptr<platform::display::Texture>* textures[] = {&states.up, &states.down, &states.over,
                                                                     &states.disabled, &states.choosen};
    for (int s = 0; s < STATE_COUNT; ++s) {
        // A missing texture leaves the state's current picture, if any, in place.
        if (!*textures[s]) continue;
        auto image = std::make_shared<Image>(*textures[s]);
        // An unset, zero or negative size leaves the picture at its own size.
        if (width_ && *width_ > 0) image->width(*width_);
        if (height_ && *height_ > 0) image->height(*height_);
        addPicture(s, image);
    }
    allHide();
    stateUp(1);
}

void vButton::addPicture(int state, std::shared_ptr<DisplayObject> picture) {
    // The old picture must leave the child list before the index below is counted, or the new one
    // could land in the wrong place.
    if (pictures_[state]) removeChild(pictures_[state].get(), true);
    pictures_[state] = picture;
    // Pictures lie below every label, in state order.
    int below = 0;
    // If up and down have pictures and over has none, the disabled picture goes in at index 2,
    // above those two and below any later picture or label.
    for (int s = 0; s < state; ++s) below += pictures_[s] != nullptr;
    addChildAt(std::move(picture), below);
}

// Hides by alpha 0 and not by the visible flag. As it goes through showState(), it also makes the
// missing label of each state that has a picture.
void vButton::allHide() {
    for (int s = 0; s < STATE_COUNT; ++s)
        if (pictures_[s]) showState(s, 0);
}

void vButton::showState(int state, double alpha) {
    if (auto& picture = pictures_[state]) {
        picture->visible(true);
        picture->alpha(alpha);
    } else {
        return;  // a state without a picture has no label either
    }
    if (!labels_[state]) {
        labels_[state] = addChild(makeLabel());
        // A new label takes the current settings here, so text set before the label existed is not
        // lost.
        updateText(*labels_[state], state);
    }
    labels_[state]->alpha(alpha);
}

std::shared_ptr<Label> vButton::makeLabel() {
    auto label = std::make_shared<Label>();
    // The width is replaced by updateText(), but the height of 50 stays, as no text setting here
    // changes it.
    label->setSize(30, 50);
    label->text(text_);
    // The label lies above the pictures, so it is kept from being a touch target itself.
    label->touchable(false);
    label->alpha(0);
    label->wordWrap(true);
    label->isHTML(false);
    label->textRendererFactory([] {
        auto renderer = std::make_shared<TextFieldTextRenderer>();
        TextFormat format;
        // This is only a starting format; updateText() gives the label its own format right after
        // it is made.
        format.font = "Arial";
        format.size = 12;
        format.align = TextAlign::Center;
        format.color = 0x000000;
        renderer->textFormat(format);
        renderer->embedFonts(false);
        renderer->wordWrap(true);
        return renderer;
    });
    return label;
}

void vButton::updateTexts() {
    for (int s = 0; s < STATE_COUNT; ++s)
        if (labels_[s]) updateText(*labels_[s], s);
}

void vButton::updateText(Label& label, int state) {
    label.text(text_);
    label.wordWrap(true);
    label.isHTML(false);
    TextFormat format;
    format.font = fontName_;
    format.size = fontSize_;
    format.bold = fontBold_;
    format.align = alignOf(fontHalign_);
    // Without a readable colour for this state, the format keeps its default one.
    if (auto color = colorOf(fontColor_, state)) format.color = *color;
    label.textFormat(format);
    // The decorative title font is embedded; "Arial" is the device's font.
    if (auto& renderer = label.textRenderer()) renderer->embedFonts(fontName_ != "Arial");
    label.x(fontX_);
    label.y(fontY_);
    label.width(fontWidth_);
    // A state with no entry in the map keeps the filter its label already has.
    if (auto it = fontFilters_.find(stateName(state)); it != fontFilters_.end()) label.filter(it->second);
}

// Every text setting stores its value and restyles what exists.
#define ZELVO_SETTING(setter, type, field) \
    void vButton::setter(type v) {          \
        field = v;                      \
        updateTexts();                  \
    }
ZELVO_SETTING(text, const std::string&, text_)
ZELVO_SETTING(fontColor, const TextStatesForButton&, fontColor_)
ZELVO_SETTING(fontX, double, fontX_)
ZELVO_SETTING(fontY, double, fontY_)
ZELVO_SETTING(fontWidth, double, fontWidth_)
ZELVO_SETTING(fontSize, double, fontSize_)
ZELVO_SETTING(fontName, const std::string&, fontName_)
ZELVO_SETTING(fontHalign, const std::string&, fontHalign_)
ZELVO_SETTING(fontValign, const std::string&, fontValign_)
ZELVO_SETTING(fontFilters, FilterMap, fontFilters_)
ZELVO_SETTING(fontBold, bool, fontBold_)
#undef ZELVO_SETTING

void vButton::dispose() {
    // Only the view's own references go here; the pictures and labels are still its children when
    // Sprite::dispose() runs.
    for (auto& p : pictures_) p.reset();
    for (auto& l : labels_) l.reset();
    Sprite::dispose();
}

}  // namespace zelvo
