#include "platform/controls/TextFieldTextRenderer.h"

#include <algorithm>
#include <utility>

namespace platform::controls {

using canvas::TextField;
using canvas::TextFormat;

void applyTextFormat(canvas::GpuTextField& field, const TextFormat& format) {
    TextFormat f = TextFormat::defaults().merged(format);
    field.fontName(*f.font);
    field.fontSize(*f.size);
    field.color(*f.color);
    field.bold(*f.bold);
    field.italic(*f.italic);
    field.underline(*f.underline);
    field.kerning(*f.kerning);
    field.leading(*f.leading);
    field.letterSpacing(*f.letterSpacing);
    field.hAlign(*f.align);
}

TextFieldTextRenderer::TextFieldTextRenderer() : field_(std::make_shared<canvas::GpuTextField>(0, 0)) {
    field_->vAlign(canvas::VerticalAlign::Top);
    field_->touchable(false);
    addChild(field_);
    touchable(false);
}

TextFieldTextRenderer::~TextFieldTextRenderer() = default;

void TextFieldTextRenderer::text(std::string v) { set(text_, v); }

void TextFieldTextRenderer::textFormat(TextFormat f) {
    if (format_ == f) return;
    format_ = std::move(f);
    invalidate();
}

void TextFieldTextRenderer::isHTML(bool on) { set(html_, on); }

void TextFieldTextRenderer::wordWrap(bool on) { set(wordWrap_, on); }

void TextFieldTextRenderer::nativeFilters(canvas::DisplayNode::Filters f) {
    filters_ = std::move(f);
    invalidate();
}

void TextFieldTextRenderer::maxWidth(double w) {
    if (sameSize(maxWidth_, w)) return;
    maxWidth_ = w;
    invalidate();
}

Point TextFieldTextRenderer::measureText(double maxWidth) {
    if (text_.empty()) return {0, 0};
    // Without word wrap a line is as long as its text, whatever the limit.
    const bool limited = wordWrap_ && std::isfinite(maxWidth) && maxWidth > 0;
    // The same format and order as the GPU field uses, so the measure matches what is drawn.
    measurer_.setTextFormat(TextFormat::defaults().merged(format_));
    if (html_)
        measurer_.htmlText(text_);
    else
        measurer_.text(text_);
    measurer_.wordWrap(limited);
    measurer_.width(limited ? maxWidth : 100000);
    measurer_.height(100000);
    // One pixel of slack, so that rounding never wraps the last word of a line that fits.
    double w = std::ceil(measurer_.textWidth()) + 2 * TextField::GUTTER + 1;
    double h = std::ceil(measurer_.textHeight()) + 2 * TextField::GUTTER;
    if (limited) w = std::min(w, maxWidth);
    return {w, h};
}

Point TextFieldTextRenderer::measure() {
    return measureText(std::isnan(explicitWidth()) ? maxWidth_ : explicitWidth());
}

void TextFieldTextRenderer::draw() {
    applyTextFormat(*field_, format_);
    field_->isHtmlText(html_);
    field_->text(text_);
    field_->nativeFilters(filters_);
    field_->width(actualWidth());
    field_->height(actualHeight());
}

}  // namespace platform::controls
