/*
 * Builds the caption and value fields through one helper and fills the value later through `win`.
 * The fields and the view itself take no touches.
 */
#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"

#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
std::shared_ptr<platform::canvas::GpuTextField> field(const std::string& text, const TextStyle& style, bool bold) {
    auto f = std::make_shared<platform::canvas::GpuTextField>(WinDisplayView::FIELD_WIDTH, WinDisplayView::FIELD_HEIGHT,
                                                              text, InterfaceVars::MAIN_FONT, 16, 0, bold);
    InterfaceVars::setTextFieldStyle(*f, style);
    f->touchable(false);
    return f;
}
}  // namespace

WinDisplayView::WinDisplayView(const std::string& caption, const TextStyle& captionStyle, const TextStyle& valueStyle) {
    touchable(false);
    caption_ = addChild(field(caption, captionStyle, false));
    value_ = addChild(field("0", valueStyle, true));
    // Each box is 80 wide, so the two overlap from x 40 to 80; only the text inside them keeps
    // caption and value apart.
    value_->x(VALUE_X);
}

void WinDisplayView::win(int n) {
    value_->text(std::to_string(n));
    // The text is replaced even when hidden, so no old number is left in the field.
    value_->visible(n != 0);
}

}  // namespace zelvo
