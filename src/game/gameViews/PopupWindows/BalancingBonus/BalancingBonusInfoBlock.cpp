/*
 * Builds one line of text out of three separate fields, since the number has its own font and
 * style. initClass makes the fields, measures the text drawn in each, places them side by side and
 * then flattens the block. It reads the bonuses once, so a later spin answer does not change a
 * block already built.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusInfoBlock.h"

#include <string>

#include "platform/canvas/Fonts.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
std::shared_ptr<GpuTextField> line(double width, double height, const std::string& text, const std::string& font,
                                   const TextStyle& style, double y) {
    auto field = std::make_shared<GpuTextField>(width, height, text, font);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->touchable(false);
    field->y(y);
    return field;
}
}  // namespace

void BalancingBonusInfoBlock::initClass() {
    touchable(false);
    // The cast makes the addition 64-bit. Either bonus may be 0, and the sum is still the number
    // shown.
    const std::int64_t spins = static_cast<std::int64_t>(MainServerVars::bankrupt_bonus()) + MainServerVars::balance_bonus();
    first_ = line(200, 40, YOU_GOT, platform::canvas::Fonts::ARIAL, InterfaceVars::BALANCE_BONUS1, 15);
    number_ = line(200, 80, std::to_string(spins), platform::canvas::Fonts::TITLE, InterfaceVars::BALANCE_BONUS2, -4);
    last_ = line(200, 40, FREE_SPINS, platform::canvas::Fonts::ARIAL, InterfaceVars::BALANCE_BONUS1, 15);
    // The drawn text is measured, not the 200-pixel field, so the gaps hold for a number of any
    // length. The style must already be set, because it decides these widths.
    const double w1 = first_->textBounds().width;
    const double w2 = number_->textBounds().width;
    const double w3 = last_->textBounds().width;
    const double h = (w1 + w2 + w3 + GAP) / 2;
    first_->x(-h);
    number_->x(w1 - h + GAP);
    last_->x(w1 + w2 - h + 2 * GAP);
    addChild(first_);
    addChild(number_);
    addChild(last_);
    flatten();
}

void BalancingBonusInfoBlock::dispose() {
    first_.reset();
    number_.reset();
    last_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
