/*
 * Adds one text field per state to the base button view and keeps it in step with the picture and
 * label. showState lets the base class act first, then builds the state's field on demand and
 * gives it the same alpha. The setters store a value and call updateTexts, which restyles the
 * fields built so far, so a setting made before a state is shown is picked up when its field is
 * created.
 */
#include "ui/components/buttons/vButtonWithTwoFonts.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::VerticalAlign;

namespace {
// An unknown name falls back to Center, which agrees with the default "center".
TextAlign hAlignOf(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "right") return TextAlign::Right;
    return TextAlign::Center;
}
VerticalAlign vAlignOf(const std::string& name) {
    if (name == "center" || name == "middle") return VerticalAlign::Center;
    if (name == "bottom") return VerticalAlign::Bottom;
    return VerticalAlign::Top;
}
}  // namespace

void vButtonWithTwoFonts::showState(int state, double alpha) {
    vButton::showState(state, alpha);
    // A state without a picture gets no second text, so its slot in seconds_ stays null and the
    // other methods must test for that.
    if (!picture(state)) return;
    if (!seconds_[state]) {
        auto field = std::make_shared<GpuTextField>(30, 50, secondText_);
        field->touchable(false);
        field->autoScale(true);
        field->batchable(true);
        // Right above the state's label.
        const int at = label(state) ? getChildIndex(label(state).get()) + 1 : numChildren();
        // With the label at child index 5 the field goes in at 6; without a label it goes on top
        // of all children.
        seconds_[state] = addChildAt(field, at);
        updateSecondText(*field, state);
    }
    seconds_[state]->alpha(alpha);
}

void vButtonWithTwoFonts::updateTexts() {
    for (int s = 0; s < STATE_COUNT; ++s)
        if (seconds_[s]) updateSecondText(*seconds_[s], s);
    vButton::updateTexts();
}

void vButtonWithTwoFonts::updateSecondText(GpuTextField& field, int state) {
    field.text(secondText_);
    // A state with no colour of its own leaves the field's colour as it is.
    if (auto color = colorOf(secondColor_, state)) field.color(*color);
    field.x(secondX_);
    field.y(secondY_);
    field.width(secondWidth_);
    field.fontName(secondName_);
    field.fontSize(secondSize_);
    field.bold(secondBold_);
    field.vAlign(vAlignOf(secondValign_));
    field.hAlign(hAlignOf(secondHalign_));
    if (auto it = secondFilters_.find(stateName(state)); it != secondFilters_.end()) field.filter(it->second);
}

// Every text setting stores its value and restyles what exists.
#define ZELVO_SETTING(setter, type, field) \
    void vButtonWithTwoFonts::setter(type v) {          \
        field = v;                      \
        updateTexts();                  \
    }
ZELVO_SETTING(secondText, const std::string&, secondText_)
ZELVO_SETTING(fontSecondColor, const TextStatesForButton&, secondColor_)
ZELVO_SETTING(fontSecondX, double, secondX_)
ZELVO_SETTING(fontSecondY, double, secondY_)
ZELVO_SETTING(fontSecondWidth, double, secondWidth_)
ZELVO_SETTING(fontSecondSize, double, secondSize_)
ZELVO_SETTING(fontSecondName, const std::string&, secondName_)
ZELVO_SETTING(fontSecondHalign, const std::string&, secondHalign_)
ZELVO_SETTING(fontSecondValign, const std::string&, secondValign_)
ZELVO_SETTING(fontSecondFilters, FilterMap, secondFilters_)
ZELVO_SETTING(fontSecondBold, bool, secondBold_)
#undef ZELVO_SETTING

void vButtonWithTwoFonts::dispose() {
    // This drops only the references held here; a setting changed afterwards finds no field to
    // restyle.
    for (auto& s : seconds_) s.reset();
    vButton::dispose();
}

}  // namespace zelvo
