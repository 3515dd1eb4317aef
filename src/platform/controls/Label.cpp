/*
 * Passes the label's settings to a text renderer, which does the measuring and drawing. Setters
 * only store and invalidate; configureRenderer() copies everything over in both measure() and
 * draw(), since measure() is skipped when width and height are both explicit.
 */
#include "platform/controls/Label.h"

#include <utility>

#include "platform/controls/Theme.h"

namespace platform::controls {

Label::Label() { touchable(false); }
Label::~Label() = default;

void Label::text(std::string v) { set(text_, v); }

void Label::textFormat(canvas::TextFormat f) {
    format_ = std::move(f);
    hasFormat_ = true;
    invalidate();
}

void Label::isHTML(bool on) { set(html_, on); }

void Label::wordWrap(bool on) { set(wordWrap_, on); }

void Label::textRendererFactory(TextRendererFactory f) {
    factory_ = std::move(f);
    invalidate();
}

void Label::initialize() {
    // The theme goes first, so a factory it sets is still used; one set after this call has no
    // effect.
    Theme::current().styleLabel(*this);
    renderer_ = factory_ ? factory_() : nullptr;
    if (!renderer_) renderer_ = std::make_shared<TextFieldTextRenderer>();
    addChild(renderer_);
}

void Label::configureRenderer() {
    renderer_->text(text_);
    renderer_->textFormat(format_);
    renderer_->isHTML(html_);
    renderer_->wordWrap(wordWrap_);
    renderer_->maxWidth(explicitWidth());
}

Point Label::measure() {
    configureRenderer();
    return renderer_->measureText(explicitWidth());
}

void Label::draw() {
    configureRenderer();
    renderer_->setSize(actualWidth(), actualHeight());
    renderer_->validate();
}

}  // namespace platform::controls
