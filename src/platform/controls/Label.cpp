#include "platform/controls/Label.h"

#include <utility>

#include "platform/controls/Theme.h"

namespace platform::controls {

Label::Label() { touchable(false); }
Label::~Label() = default;

void Label::text(std::string v) {
    if (text_ == v) return;
    text_ = std::move(v);
    invalidate();
}

void Label::textFormat(canvas::TextFormat f) {
    format_ = std::move(f);
    hasFormat_ = true;
    invalidate();
}

void Label::isHTML(bool on) {
    if (html_ == on) return;
    html_ = on;
    invalidate();
}

void Label::wordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    invalidate();
}

void Label::textRendererFactory(TextRendererFactory f) {
    factory_ = std::move(f);
    invalidate();
}

void Label::initialize() {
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
