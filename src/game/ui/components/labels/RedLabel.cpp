/*
 * Stacks a centred number over a badge picture and rewrites the number whenever the counter is
 * set.
 */
#include "ui/components/labels/RedLabel.h"

#include <string>

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

RedLabel::RedLabel() {
    badge_ = MainTextureUI::createImgByName(MainTextureUI::RED_BADGE);
    // The badge goes in before the text so that the number draws over it; without a picture the
    // label is the number alone.
    if (badge_) {
        badge_->x(0);
        addChild(badge_);
    }
    text_ = std::make_shared<platform::canvas::GpuTextField>(25, 30, "0", "Arial", 13, 0xFFFFFF, true);
    text_->hAlign(platform::canvas::TextAlign::Center);
    text_->vAlign(platform::canvas::VerticalAlign::Top);
    text_->autoScale(false);
    text_->touchable(false);
    text_->x(5);
    text_->y(6);
    addChild(text_);
}

void RedLabel::counter(int value) {
    counter_ = value;
    text_->text(std::to_string(value));
}

}  // namespace zelvo
