#include "gameViews/tournament/windows/tournaments/live/RulesBlockComponent.h"

#include "platform/canvas/Fonts.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::TextFieldAutoSize;

void RulesBlockComponent::init(const pj::Json& source) {
    heading_ = std::make_shared<GpuTextField>(TEXT_WIDTH, 32, "Rules", platform::canvas::Fonts::TITLE, 26, LIGHT_BROWN, true);
    heading_->hAlign(TextAlign::Left);
    heading_->touchable(false);
    addChild(heading_);
    const std::string rules = source.is_object() ? pj::readText(source, "rules", "") : "";
    text_ = std::make_shared<GpuTextField>(TEXT_WIDTH, 10, rules, platform::canvas::Fonts::ARIAL, 15, LIGHT_BROWN);
    text_->isHtmlText(true);
    text_->hAlign(TextAlign::Left);
    text_->vAlign(platform::canvas::VerticalAlign::Top);
    text_->autoSize(TextFieldAutoSize::Vertical);
    text_->touchable(false);
    text_->y(heading_->height() + 5);
    addChild(text_);
    flatten();
}

void RulesBlockComponent::dispose() {
    heading_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
