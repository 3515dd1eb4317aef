/*
 * Stacks the heading and the fitted rules text, then flattens the two together as the last step of
 * `init`.
 */
#include "gameViews/tournament/windows/tournaments/live/RulesBlockComponent.h"

#include "platform/canvas/Fonts.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::TextFieldAutoSize;

void RulesBlockComponent::init(const pj::Json& source) {
    heading_ = std::make_shared<GpuTextField>(TEXT_WIDTH, HEADING_HEIGHT, "Rules", platform::canvas::Fonts::TITLE, 26, LIGHT_BROWN, true);
    heading_->hAlign(TextAlign::Left);
    heading_->touchable(false);
    addChild(heading_);
    // A record that is not an object reads as empty rules, so the block still appears with its
    // heading alone.
    const std::string rules = source.is_object() ? pj::readText(source, "rules", "") : "";
    // Set once the field is formatted, cut to its lines.
    text_ = std::make_shared<GpuTextField>(TEXT_WIDTH, 10, "", platform::canvas::Fonts::ARIAL, 15, LIGHT_BROWN);
    text_->isHtmlText(true);
    text_->hAlign(TextAlign::Left);
    text_->vAlign(platform::canvas::VerticalAlign::Top);
    text_->autoSize(TextFieldAutoSize::Vertical);
    // The limit is 500 - 32 - 5 = 463, which leaves room for the heading and the gap within the
    // 500 px.
    StringUtils::fitText(text_.get(), rules, MAX_TEXT_HEIGHT);
    text_->touchable(false);
    text_->y(heading_->height() + TEXT_GAP);
    addChild(text_);
    // Comes last, when both fields have their text and place.
    flatten();
}

void RulesBlockComponent::dispose() {
    heading_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
