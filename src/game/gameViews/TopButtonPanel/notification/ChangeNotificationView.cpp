/*
 * Stacks the badge's parts as children, background first, so that the caption, arrows and number
 * draw over it. Vertical positions are fixed here; the horizontal place of the arrows and the
 * number is not set, because it depends on how wide the number turns out.
 */
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::TextFieldAutoSize;
using platform::canvas::VerticalAlign;

void ChangeNotificationView::init() {
    alpha(0);
    visible(false);
    // The picture is tested before it is added, so without one the badge simply lacks that part
    // and its getter returns null; the arrows below follow the same rule.
    if ((background_ = MainTextureUI::createImgByName(MainTextureUI::POSITION_CHANGE))) addChild(background_);

    caption_ = std::make_shared<GpuTextField>(CAPTION_WIDTH, 26, "YOUR DAILY\nPOSITION", "Arial", 10, 0xCEA382, true);
    caption_->hAlign(TextAlign::Center);
    caption_->vAlign(VerticalAlign::Top);
    caption_->y(9);
    addChild(caption_);

    if ((arrowTop_ = MainTextureUI::createImgByName(MainTextureUI::POSITION_ARROW_UP))) {
        arrowTop_->y(39);
        addChild(arrowTop_);
    }
    if ((arrowBotom_ = MainTextureUI::createImgByName(MainTextureUI::POSITION_ARROW_DOWN))) {
        arrowBotom_->y(39);
        addChild(arrowBotom_);
    }

    // The label is as wide as its number, so that arrow and number can be centred together.
    value_ = std::make_shared<GpuTextField>(1, 26, "", "Arial", 20, 0xFFCC00);
    value_->autoSize(TextFieldAutoSize::Horizontal);
    value_->hAlign(TextAlign::Left);
    value_->vAlign(VerticalAlign::Top);
    value_->y(37);
    addChild(value_);
}

}  // namespace zelvo
