#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"

namespace zelvo {

namespace {
std::shared_ptr<platform::canvas::GpuTextField> field(const std::string& text, std::uint32_t color, bool bold) {
    auto f = std::make_shared<platform::canvas::GpuTextField>(WinDisplayView::FIELD_WIDTH,
                                                              WinDisplayView::FIELD_HEIGHT, text, "Arial",
                                                              WinDisplayView::FONT_SIZE, color, bold);
    f->hAlign(platform::canvas::TextAlign::Left);
    f->vAlign(platform::canvas::VerticalAlign::Top);
    f->touchable(false);
    return f;
}
}  // namespace

WinDisplayView::WinDisplayView(const std::string& caption, std::uint32_t captionColor, std::uint32_t valueColor) {
    touchable(false);
    caption_ = addChild(field(caption, captionColor, false));
    value_ = addChild(field("0", valueColor, true));
    value_->x(FIELD_WIDTH / 2);
}

void WinDisplayView::win(int n) {
    value_->text(std::to_string(n));
    value_->visible(n != 0);
}

}  // namespace zelvo
